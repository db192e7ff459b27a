#pragma once

#include "app/catalogue/catalogue_pages.h"
#include "app/player/player_page.h"

namespace tovrel {

/// Makes the download button of every knot row work, and gives the list page its batch button and the tutorial.
void AddListDownloads(const CataloguePages& catalogue);

/// Makes the player's download button work; once the knot is downloaded, one that downloads it again takes its place.
/// `host` is always active, so the download goes on when the page is left.
void AddPlayerDownload(const Shell& shell, SceneObject& host, const PlayerPage& player, load_knotList& knotList);

}  // namespace tovrel
