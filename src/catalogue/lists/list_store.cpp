#include "catalogue/lists/list_store.h"

#include <algorithm>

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

CustomKnotList* FindList(CustomKnotLists& lists, const QString& listName) {
    return const_cast<CustomKnotList*>(FindList(std::as_const(lists), listName));
}

const CustomKnotList* FindList(const CustomKnotLists& lists, const QString& listName) {
    const auto found = std::ranges::find(lists, listName, &CustomKnotList::listName);
    return found == lists.end() ? nullptr : &*found;
}

template <class Records>
void KnotListStore::Adopt(Records& held, Records next) {
    if (held == next) return;
    held = std::move(next);
    Changed.Emit();
}

void KnotListStore::LoadFavorites() {
    favoritesFile_.Load(
        [this](const QString& json) { Adopt(favoriteKnots_, FromJsonText<FavoritesWrapper>(json).favorites); });
}

void KnotListStore::LoadCustomLists() {
    customListsFile_.Load(
        [this](const QString& json) { Adopt(customLists_, FromJsonText<CustomKnotListsWrapper>(json).customLists); });
}

bool KnotListStore::IsFavorite(const QString& knotId) const {
    return FindKnot(favoriteKnots_, knotId) != nullptr;
}

bool KnotListStore::IsInAnyList(const QString& knotId) const {
    return std::ranges::any_of(customLists_, [&](const CustomKnotList& list) { return FindKnot(list.knots, knotId); });
}

bool KnotListStore::SaveFavorites(const std::function<void(KnotList&)>& change) {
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
