#pragma once

#include "app/catalogue/catalogue_pages.h"
#include "app/player/player_page.h"

namespace tovrel {

/// The favourites page with the lists in its side panel, and the recently viewed strip on the home page.
/// Its rows are copies of the catalogue's as they are now, so build it after whatever binds to those.
void BuildCollectionPages(const Shell& shell, const CataloguePages& catalogue, const PlayerPage& player);

}  // namespace tovrel
