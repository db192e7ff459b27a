/*
 * Finds the active knot viewers from which a download came, and restarts loading in those that
 * still show its knot. A viewer has to pass both tests, origin and shown id; the others keep what
 * they have.
 */
#include "downloads/row/viewer_reload.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "player/viewer/load_3d_knot.h"

namespace tovrel {
namespace {

bool IsDownloadFromKnotViewer(const load_3dKnot& viewer, const Label* source, const SceneObject& downloader) {
    // Without the test for null, a download with no source label would match a viewer that has no
    // label either.
    return (source && source == viewer.KnotIdfordownload) ||
           (viewer.manualdownloadbutton && downloader.IsWithin(*viewer.manualdownloadbutton));
}

// The label counts only while assetbundleName is blank; with neither, the id is empty and matches
// no downloaded knot.
QString ShownKnotId(const load_3dKnot& viewer) {
    const QString loaded = viewer.assetbundleName.trimmed();
    return loaded.isEmpty() && viewer.KnotIdfordownload ? viewer.KnotIdfordownload->text.trimmed() : loaded;
}

}  // namespace

void ReloadKnotViewerIfShowing(const QString& knotId, const Label* sourceKnotIdText, const SceneObject& downloader) {
    for (load_3dKnot* viewer : Scene::FindAll<load_3dKnot>(Inactive::Skip)) {
        if (!IsDownloadFromKnotViewer(*viewer, sourceKnotIdText, downloader) || ShownKnotId(*viewer) != knotId)
            continue;
        Log::Info("[Manual Download] Reloading knot viewer for newly downloaded bundle: " + knotId);
        viewer->assetbundleName = knotId;
        viewer->StartLoadingKnot();
    }
}

}  // namespace tovrel
