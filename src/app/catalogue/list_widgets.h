#pragma once

#include <vector>

#include "app/kit/kit.h"
#include "catalogue/load_knot_list.h"

// For every page that lists knots.

namespace tovrel {

/// A scroller whose content takes knot rows, plain or from a KnotRowPool. It takes a column's spare room, and keeps
/// the page's side margins itself.
ScrollView& AddKnotScroll(SceneObject& parent, QString name, load_knotList& knotList);

/// One chip for each mode, named "btn-sort-" and the mode's key, in lines that wrap.
SortBar& AddSortBar(SceneObject& parent, QString name, const std::vector<KnotSortMode>& modes);
/// One more chip, captioned by a key of the page "sort".
Button& AddSortChip(SortBar& bar, const QString& key, KnotSortMode mode);
/// A round button that shows and hides `bar`, which starts hidden.
Button& AddSortToggle(SceneObject& parent, SortBar& bar);

}  // namespace tovrel
