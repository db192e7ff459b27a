/*
 * Loads a knot model in a background task that starts with the constructor, and hands it out
 * through Get().
 */
#include "settings/preview/preview_template.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "engine/render/model_bundle.h"

namespace tovrel {

PreviewTemplate::PreviewTemplate(const QString& resource)
    : loading_(RunTask([resource, path = ResourcePath(resource)] {
          // Thrown inside the task, so a missing resource is reported by Get() just like a damaged
          // one.
          if (!path) throw FileError("there is no resource '" + resource + "'", true);
          return ReadBundledModel(*path);
      })) {}

const std::shared_ptr<const Model>& PreviewTemplate::Get() {
    try {
        if (loading_.IsPending()) model_ = loading_.Take();
    } catch (const std::exception& error) {
        Log::Warning("[Settings] A rope preview stays empty: " + ErrorText(error));
    }
    return model_;
}

}  // namespace tovrel
