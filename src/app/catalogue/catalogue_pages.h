#pragma once

#include "app/frame/shell.h"
#include "catalogue/load_knot_list.h"

namespace tovrel {

/// What the floors above the catalogue build on.
struct CataloguePages {
    load_knotList& knotList;
    /// The template of every knot row. What is bound to its buttons here, all rows do.
    SceneObject& knotRow;
    SceneObject& listPage;
    /// A row at the end of the list page's heading, for round buttons.
    SceneObject& listActions;
};

/// The catalogue with its list page, home tiles, finder, add-to-list dialog and toast.
CataloguePages BuildCataloguePages(const Shell& shell);

}  // namespace tovrel
