/*
 * Opens a bundle and then loads its model, polling each background operation once a frame so that
 * the page can show progress. The stages run in order, and each result is read only once its
 * operation is done.
 */
#include "player/viewer/model_loading.h"

#include "engine/base/log.h"
#include "engine/io/text.h"
#include "engine/render/model_bundle.h"
#include "frame/breadcrumb.h"

namespace tovrel {

Async<std::shared_ptr<const Model>> LoadKnotModel(QString knotId, QString path, LoadingPage page) {
    Breadcrumb::Drop("Bundle load start knot=" + knotId + " path=" + path);
    const auto opening = ModelBundle::Open(path);
    // An operation that is already done skips the loop, so no progress is shown and no frame
    // passes.
    while (!opening.IsDone()) {
        page.ShowBundleProgress(opening.Progress());
        co_await NextFrame();
    }
    const std::shared_ptr<ModelBundle> bundle = opening.Result();
    Breadcrumb::Drop("Bundle load end knot=" + knotId + " success=" + BoolText(bundle != nullptr));
    if (!bundle) {
        Log::Error("Failed to load bundle, trying fallback sprite. " + opening.Error());
        co_return nullptr;
    }

    Breadcrumb::Drop("Template load start knot=" + knotId);
    const auto loading = bundle->LoadModel();
    while (!loading.IsDone()) {
        page.ShowTemplateProgress(loading.Progress());
        co_await NextFrame();
    }
    const std::shared_ptr<const Model> model = loading.Result();
    Breadcrumb::Drop("Template load end knot=" + knotId + " success=" + BoolText(model != nullptr));
    // A null model is logged and returned below, so the caller treats it like a bundle that did
    // not open.
    if (!model) Log::Error("The bundle holds no model, trying fallback sprite. " + loading.Error());
    co_return model;
}

}  // namespace tovrel
