#pragma once

#include <optional>

#include "engine/scene/routine.h"
#include "model/knot_data.h"

namespace tovrel {

/// The catalogue from which the downloaded-3D page names its knots: the packaged edition, else the host's, else the
/// cache file. None, with the reason logged, when there is none of them.
Async<std::optional<KnotList>> LoadDownloadCatalogue(QString language);

}  // namespace tovrel
