#pragma once

#include "engine/render/model.h"
#include "engine/scene/routine.h"
#include "player/viewer/loading_page.h"

namespace tovrel {

/// Reads the model of a knot from its bundle file in the background, with its progress on `page` and its steps in the
/// breadcrumb log. Null, with an error logged, if the bundle does not open or holds no model.
Async<std::shared_ptr<const Model>> LoadKnotModel(QString knotId, QString path, LoadingPage page);

}  // namespace tovrel
