#include "app/scene.h"

#include "app/catalogue/catalogue_pages.h"
#include "app/collections/collection_pages.h"
#include "app/downloads/downloads_pages.h"
#include "app/frame/frame_pages.h"
#include "app/info/info_pages.h"
#include "app/player/player_page.h"
#include "app/settings/settings_pages.h"
#include "review/comparison_review.h"

namespace tovrel {

// Each floor builds its pages into the shell, connects itself to the floors below, and returns what those above need.
void BuildScene(const SceneOptions& options) {
    const Shell shell = BuildShell();
    BuildFramePages(shell);

    // Finding a knot.
    const CataloguePages catalogue = BuildCataloguePages(shell);

    // Watching it being tied.
    const PlayerPage player = BuildPlayerPage(shell, catalogue.knotList);

    // Its 3D model.
    BuildDownloadsPages(shell, catalogue, player);

    // Reading about it.
    BuildInfoPages(shell, catalogue.knotList, player);

    // Keeping it.
    BuildCollectionPages(shell, catalogue, player);

    // Making the app one's own.
    BuildSettingsPage(shell, player);
    BuildLanguagePage(shell);

    // Operating the app from outside.
    if (options.review) shell.systems.AddChild("Review").Add<ComparisonReview>();
}

}  // namespace tovrel
