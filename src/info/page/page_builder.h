#pragma once

#include <memory>

#include "model/knot_info_data.h"

namespace tovrel {

class load_knotinfo;

/// Fills the emptied page with the sections of `record`, all in this frame but for the pictures and the notes.
void BuildKnotInfoPage(load_knotinfo& page, const std::shared_ptr<const KnotInfoData>& record);

}  // namespace tovrel
