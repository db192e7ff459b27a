#pragma once

#include "engine/ui/label.h"

namespace tovrel {

/// Has the knot viewer from which a download was started load the new model, if it still shows that knot. The download
/// is the viewer's when it took its id from the viewer's label, or when `downloader` is part of the viewer's button.
void ReloadKnotViewerIfShowing(const QString& knotId, const Label* sourceKnotIdText, const SceneObject& downloader);

}  // namespace tovrel
