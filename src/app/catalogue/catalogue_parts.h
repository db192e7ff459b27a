#pragma once

#include "app/catalogue/catalogue_pages.h"

// The steps of BuildCataloguePages.

namespace tovrel {

/// Also gives the catalogue the sprites that its rows show.
SceneObject& BuildRowTemplate(load_knotList& knotList);
CataloguePages BuildListPage(const Shell& shell, load_knotList& knotList);
void BuildHomeTiles(const Shell& shell, const CataloguePages& catalogue);
void BuildFinderPage(const Shell& shell, load_knotList& knotList);
void BuildAddToListDialog(const Shell& shell, load_knotList& knotList);

}  // namespace tovrel
