/*
 * Passes presses of the favourite and list buttons to the catalogue, and colours the buttons from
 * the catalogue's lists. The two actions need a whole record of the knot and look for one first;
 * colouring needs just the id. The actions do not recolour anything themselves: the page runs
 * Recolour when the lists report a change.
 */
#include "info/page/collection_buttons.h"

#include "catalogue/load_knot_list.h"
#include "engine/base/log.h"
#include "frame/appearance/theme_change.h"
#include "info/page/load_knotinfo.h"
#include "info/record/info_files.h"
#include "info/record/info_record.h"

namespace tovrel {

std::optional<KnotData> CollectionButtons::ShownKnot() const {
    // Dereferenced without a check, so callers make sure of the catalogue first.
    const load_knotList& catalogue = *page_.knotListManager;
    const QString& id = page_.currentKnotId;
    if (const KnotData* known = catalogue.GetCurrentKnotById(id)) return *known;
    if (page_.currentKnotData) return KnotInfoToKnotData(*page_.currentKnotData);
    if (const KnotData* kept = FindKnot(catalogue.lists.FavoriteKnots(), id)) return *kept;
    return std::nullopt;
}

void CollectionButtons::ToggleFavorite() {
    load_knotList* catalogue = page_.knotListManager;
    const auto knot = catalogue ? ShownKnot() : std::nullopt;
    // If the toggle returns false, the saved copy of the information is left as it is.
    if (!knot || !catalogue->ToggleFavorite(*knot)) return;

    // A favourite keeps a copy of its information, when there is any to keep.
    const QString language = page_.SyncCurrentLanguageFromSwitcher();
    // Asked after the toggle, so this is the new state: a knot that has just stopped being a
    // favourite loses its copy.
    if (!catalogue->lists.IsFavorite(page_.currentKnotId)) {
        DeleteFavoriteInfo(page_.currentKnotId, language);
    } else if (page_.currentKnotData) {
        SaveFavoriteInfo(*page_.currentKnotData, language);
    }
}

void CollectionButtons::AddToList() const {
    if (!page_.knotListManager) return Log::Warning("[Knot Info] knotListManager is not assigned; cannot add to list.");
    const auto knot = ShownKnot();
    if (!knot) return Log::Warning("[Knot Info] No data available to add to list for id=" + page_.currentKnotId + ".");
    page_.knotListManager->ShowMyListPanel(*knot);
}

void CollectionButtons::Recolour() const {
    const load_knotList* catalogue = page_.knotListManager;
    const bool favorite = catalogue && catalogue->lists.IsFavorite(page_.currentKnotId);
    const bool listed = catalogue && catalogue->lists.IsInAnyList(page_.currentKnotId);
    // Without a theme changer the light theme's colour is used.
    const Color idle = page_.themeChanger && page_.themeChanger->isDarkMode ? Color::White() : LightIdleColor;

    for (Graphic* heart : {page_.favoriteButtonImage, page_.outsidefavoriteButtonImage}) {
        if (heart) heart->color = favorite ? FavoriteColor : idle;
    }
    for (Graphic* list : {page_.myListButtonImage, page_.outsidemyListButtonImage}) {
        if (list) list->color = listed ? ListedColor : idle;
    }
}

}  // namespace tovrel
