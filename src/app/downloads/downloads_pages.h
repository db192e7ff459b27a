#pragma once

#include "app/catalogue/catalogue_pages.h"
#include "app/player/player_page.h"

namespace tovrel {

/// The download manager, the downloaded-3D page and the update notices, and the download buttons of the pages below.
void BuildDownloadsPages(const Shell& shell, const CataloguePages& catalogue, const PlayerPage& player);

}  // namespace tovrel
