#include "collections/header_mode.h"

namespace tovrel {

void searchbar_hide::OnUpdate() {
    SetActive(btn_download, knotList->IsFiltered() && !knotList->IsSpriteOnlyCategory());

    // The side panel slides over the favourites' own header, which must not change under it.
    const bool main = favoritesPage->View().IsMain();
    const bool any = !knotList->lists.FavoriteKnots().empty();
    const bool sorts = any && (main || favoritesPage->ShouldShowFavoritesSortContainer());
    SetActive(lbl_header, !main);
    SetActive(lbl_hint, main && any);
    SetActive(btn_favSeeAll, main && any);
    SetActive(btn_sorting, sorts);
    if (!sorts && favoritesPage->sortBar) favoritesPage->sortBar->Object().SetActive(false);
}

}  // namespace tovrel
