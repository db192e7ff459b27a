#include "info/page/collection_buttons.h"

#include "catalogue/load_knot_list.h"
#include "engine/base/log.h"
#include "frame/appearance/theme_change.h"
#include "info/page/load_knotinfo.h"
#include "info/record/info_files.h"
#include "info/record/info_record.h"

namespace tovrel {

KnotData CollectionButtons::ShownKnot() const {
    return page_.knotListManager->ResolveCurrentKnot(KnotInfoToKnotData(*page_.currentKnotData));
}

void CollectionButtons::ToggleFavorite() {
    load_knotList* catalogue = page_.knotListManager;
    if (!page_.currentKnotData || !catalogue || !catalogue->ToggleFavorite(ShownKnot())) return;

    const QString language = page_.SyncCurrentLanguageFromSwitcher();
    if (catalogue->lists.IsFavorite(page_.currentKnotId)) {
        SaveFavoriteInfo(*page_.currentKnotData, language);
    } else {
        DeleteFavoriteInfo(page_.currentKnotId, language);
    }
}

void CollectionButtons::AddToList() const {
    if (!page_.currentKnotData) return;
    if (!page_.knotListManager) return Log::Warning("[Knot Info] knotListManager is not assigned; cannot add to list.");
    page_.knotListManager->ShowMyListPanel(ShownKnot());
}

void CollectionButtons::Recolour() const {
    const load_knotList* catalogue = page_.knotListManager;
    const bool favorite = catalogue && catalogue->lists.IsFavorite(page_.currentKnotId);
    const bool listed = catalogue && catalogue->lists.IsInAnyList(page_.currentKnotId);
    const Color idle = page_.themeChanger && page_.themeChanger->isDarkMode ? Color::White() : LightIdleColor;

    for (Graphic* heart : {page_.favoriteButtonImage, page_.outsidefavoriteButtonImage}) {
        if (heart) heart->color = favorite ? FavoriteColor : idle;
    }
    for (Graphic* list : {page_.myListButtonImage, page_.outsidemyListButtonImage}) {
        if (list) list->color = listed ? ListedColor : idle;
    }
}

}  // namespace tovrel
