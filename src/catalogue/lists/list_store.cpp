/*
 * Keeps the user's favourites and custom lists in memory and in step with their files. Loading
 * goes through ListFile, which hands over the stored text or, for a damaged file, the text to
 * salvage from; both ways end in Adopt, which replaces the records and emits Changed. Saving
 * changes a copy, writes it and adopts it once written. The two kinds of record are handled alike,
 * so a change to one pair of methods usually belongs in the other.
 */
#include "catalogue/lists/list_store.h"

#include <algorithm>

#include "catalogue/lists/list_salvage.h"

namespace tovrel {
namespace {

struct FavoritesWrapper {
    KnotList favorites;

    TOVREL_JSON_FIELDS(favorites)
};

struct CustomKnotListsWrapper {
    CustomKnotLists customLists;

    TOVREL_JSON_FIELDS(customLists)
};

}  // namespace

// std::as_const picks the const overload; without it this function would call itself without end.
// Casting the const away is allowed because the caller's lists are not const.
CustomKnotList* FindList(CustomKnotLists& lists, const QString& listName) {
    return const_cast<CustomKnotList*>(FindList(std::as_const(lists), listName));
}

const CustomKnotList* FindList(const CustomKnotLists& lists, const QString& listName) {
    const auto found = std::ranges::find(lists, listName, &CustomKnotList::listName);
    return found == lists.end() ? nullptr : &*found;
}

template <class Records>
void KnotListStore::Adopt(Records& held, Records next) {
    // Equal records return early, so reading an unchanged file again emits nothing and leaves
    // pointers into `held` valid.
    if (held == next) return;
    held = std::move(next);
    Changed.Emit();
}

template <class Records, class Wrapper>
void KnotListStore::AdoptSalvage(ListFile& file, Records& held, Records salvaged, DamagedListFile damage) {
    // Counted before the move below gives the records away. The 0 that the loaders pass in only
    // holds the place for this number.
    damage.kept = static_cast<int>(salvaged.size());
    Adopt(held, std::move(salvaged));
    // Written at once, so that a restart finds the same; the damaged file has gone aside, and would tell no more.
    (void)file.Save(ToJsonText(Wrapper{held}));
    Damaged.Emit(damage);
}

void KnotListStore::LoadFavorites() {
    favoritesFile_.Load(
        [this](const QString& json) { Adopt(favoriteKnots_, FromJsonText<FavoritesWrapper>(json).favorites); },
        [this](const QString& damaged, const QString& keptAs) {
            AdoptSalvage<KnotList, FavoritesWrapper>(favoritesFile_, favoriteKnots_, SalvageFavorites(damaged),
                                                     {DamagedListFile::Kind::Favorites, 0, keptAs});
        });
}

void KnotListStore::LoadCustomLists() {
    customListsFile_.Load(
        [this](const QString& json) { Adopt(customLists_, FromJsonText<CustomKnotListsWrapper>(json).customLists); },
        [this](const QString& damaged, const QString& keptAs) {
            AdoptSalvage<CustomKnotLists, CustomKnotListsWrapper>(customListsFile_, customLists_,
                                                                  SalvageCustomLists(damaged),
                                                                  {DamagedListFile::Kind::CustomLists, 0, keptAs});
        });
}

bool KnotListStore::IsFavorite(const QString& knotId) const {
    return FindKnot(favoriteKnots_, knotId) != nullptr;
}

bool KnotListStore::IsInAnyList(const QString& knotId) const {
    return std::ranges::any_of(customLists_, [&](const CustomKnotList& list) { return FindKnot(list.knots, knotId); });
}

bool KnotListStore::SaveFavorites(const std::function<void(KnotList&)>& change) {
    // Loading first lets `change` work on the stored favourites; otherwise a save before the first
    // load would start from an empty list and overwrite the file with it.
    if (!favoritesFile_.IsLoaded()) LoadFavorites();
    FavoritesWrapper next{favoriteKnots_};
    change(next.favorites);
    if (!favoritesFile_.Save(ToJsonText(next))) return false;
    Adopt(favoriteKnots_, std::move(next.favorites));
    return true;
}

bool KnotListStore::SaveCustomLists(const std::function<void(CustomKnotLists&)>& change) {
    if (!customListsFile_.IsLoaded()) LoadCustomLists();
    CustomKnotListsWrapper next{customLists_};
    change(next.customLists);
    if (!customListsFile_.Save(ToJsonText(next))) return false;
    Adopt(customLists_, std::move(next.customLists));
    return true;
}

}  // namespace tovrel
