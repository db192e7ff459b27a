#pragma once

#include "catalogue/load_knot_list.h"

namespace tovrel {

/// Fills one small card of a list's preview: its first label, "Imagew", "btn-id" and its learned mark.
void BindCustomListPreviewButton(SceneObject& card, const KnotData& storedKnot, load_knotList& catalogue);

}  // namespace tovrel
