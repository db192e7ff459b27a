/*
 * Reads and changes the favourites and custom lists held by the catalogue. Apart from
 * ToggleFavorite and Delete, changes are functions handed to ChangeFavorites or ChangeList, which
 * run them inside the catalogue's save and show a message if that fails. The order of the
 * favourites has two sources: the stored order while the manual preference is 1, otherwise the
 * list page's sort mode, applied by KnotsOf on each read.
 */
#include "collections/page/collection_editor.h"

#include "catalogue/search/knot_order.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

void SetManualFavoriteOrder(bool manual) {
    Preferences::SetInt(CollectionEditor::FavoritesManualOrderPrefKey, manual ? 1 : 0);
    Preferences::Save();
}

}  // namespace

// Each match is taken out of knots, so a repeated id finds the next record with it. Ids b, a, b
// and records a, b1, b2 give b1, a, b2; ids b, a leave b2 over and give none. Unknown and empty
// ids are skipped, so a record without an id can never be placed and also makes the result none.
std::optional<KnotList> InOrderOf(const QStringList& ids, KnotList knots) {
    KnotList ordered;
    for (const QString& id : ids) {
        const auto next = std::ranges::find(knots, id, &KnotData::id);
        if (id.isEmpty() || next == knots.end()) continue;
        ordered.push_back(std::move(*next));
        knots.erase(next);
    }
    return knots.empty() ? std::optional(std::move(ordered)) : std::nullopt;
}

bool CollectionEditor::UsesManualFavoriteOrder() {
    return Preferences::GetInt(FavoritesManualOrderPrefKey) == 1;
}

// Works on copies, so neither the lookup nor the sort touches what is stored. MyLists, or a list
// name that no longer exists, gives an empty result.
KnotList CollectionEditor::KnotsOf(const CollectionView& view) const {
    const CustomKnotList* list = FindList(catalogue_.lists.CustomLists(), view.listName);
    KnotList knots;
    if (view.ShowsFavorites()) knots = catalogue_.lists.FavoriteKnots();
    if (view.ShowsList() && list) knots = list->knots;

    for (KnotData& knot : knots) knot = catalogue_.ResolveCurrentKnot(knot);
    // Sorting follows the lookup, so it compares the catalogue's current data and not the stored
    // records.
    if (view.ShowsFavorites() && !UsesManualFavoriteOrder()) SortKnots(knots, catalogue_.CurrentSortMode());
    return knots;
}

void CollectionEditor::SortKnots(KnotList& knots, KnotSortMode mode) const {
    // The personal pages offer neither of these, so a choice made on the list page leaves them as they are.
    if (mode == KnotSortMode::Size || mode == KnotSortMode::LearnedFirst) return;
    // The namespace is needed here: without it the name would find this member, which takes no
    // third argument.
    tovrel::SortKnots(knots, mode, catalogue_.models);
}

bool CollectionEditor::ToggleFavorite(const KnotData& knot) const {
    if (!catalogue_.ToggleFavorite(knot)) return false;
    // Asked after the toggle, so the message appears only when the knot has just left the
    // favourites.
    if (!catalogue_.lists.IsFavorite(knot.id)) Toast(LocaleText::Display("Knot Removed from Favorite"));
    return true;
}

bool CollectionEditor::RemoveFavorite(const KnotData& knot) const {
    if (!ChangeFavorites([&](KnotList& favorites) { RemoveKnot(favorites, knot.id); })) return false;
    Toast(LocaleText::Template("Removed {knot.name} from Favorites", {{"knot.name", knot.name}}));
    return true;
}

bool CollectionEditor::SortFavorites(KnotSortMode mode) const {
    if (!ChangeFavorites([&](KnotList& favorites) { SortKnots(favorites, mode); })) return false;
    // Reached only once the sorted favourites are saved; after a failed save the manual order
    // stays in force.
    SetManualFavoriteOrder(false);
    return true;
}

bool CollectionEditor::Reorder(const CollectionView& view, const QStringList& ids) const {
    // A knot missing from the ids would otherwise be lost from the saved list. Five knots in the
    // view and four ids therefore stop here, before anything is saved.
    if (!InOrderOf(ids, KnotsOf(view))) {
        Log::Warning("[Favorites] Reorder skipped because the UI order did not match the custom list data.");
        return false;
    }
    // Runs on the stored records, not on the resolved copies from KnotsOf, so only their order
    // changes. value_or keeps the old order if the stored records cannot all be placed.
    const auto reorder = [&](KnotList& knots) { knots = InOrderOf(ids, knots).value_or(knots); };
    if (view.ShowsFavorites()) {
        if (!ChangeFavorites(reorder)) return false;
        // Without the flag the next KnotsOf would sort the favourites again and the new order
        // would not show.
        SetManualFavoriteOrder(true);
        Log::Info("[Favorites] Reordered favorites list.");
    } else {
        if (!ChangeList(view.listName, [&](CustomKnotList& list) { reorder(list.knots); })) return false;
        Log::Info("[Favorites] Reordered custom list: " + view.listName);
    }
    return true;
}

bool CollectionEditor::RemoveFromList(const QString& listName, const KnotData& knot) const {
    if (!ChangeList(listName, [&](CustomKnotList& list) { RemoveKnot(list.knots, knot.id); })) return false;
    Toast(LocaleText::Template("Removed {knot.name} from {currentEditingList.listName}",
                               {{"knot.name", knot.name}, {"currentEditingList.listName", listName}}));
    Log::Info("Removed knot " + knot.name + " from list " + listName);
    return true;
}

bool CollectionEditor::Rename(const QString& listName, const QString& newName) const {
    // Without the first test, confirming an unchanged name would find the list itself and be
    // refused.
    if (newName != listName && FindList(catalogue_.lists.CustomLists(), newName)) {
        catalogue_.toast.ShowListToast("nameExists", LocaleText::Display("A list named {0} already exists."), newName);
        return false;
    }
    return ChangeList(listName, [&](CustomKnotList& list) { list.listName = newName; });
}

// A name without a list is skipped and not counted: three names of which one is gone give 2. Zero
// is still a success, unlike none.
std::optional<int> CollectionEditor::Delete(const QStringList& listNames) const {
    QStringList deleted;
    const bool saved = catalogue_.lists.SaveCustomLists([&](CustomKnotLists& lists) {
        for (const QString& name : listNames) {
            const auto list = std::ranges::find(lists, name, &CustomKnotList::listName);
            if (list == lists.end()) continue;
            lists.erase(list);
            deleted << name;
        }
    });
    if (!saved) {
        catalogue_.toast.ShowSaveFailed(LocaleText::JoinList(listNames));
        return std::nullopt;
    }
    // Logged after the save, so that a failed one leaves no line about a deletion.
    for (const QString& name : deleted) Log::Info("Deleted list: " + name);
    return static_cast<int>(deleted.size());
}

bool CollectionEditor::ChangeFavorites(const std::function<void(KnotList&)>& change) const {
    const bool saved = catalogue_.lists.SaveFavorites(change);
    if (!saved) catalogue_.toast.ShowSaveFailed();
    return saved;
}

bool CollectionEditor::ChangeList(const QString& listName, const std::function<void(CustomKnotList&)>& change) const {
    const bool saved = catalogue_.lists.SaveCustomLists([&](CustomKnotLists& lists) {
        if (CustomKnotList* list = FindList(lists, listName)) change(*list);
    });
    if (!saved) catalogue_.toast.ShowSaveFailed(listName);
    return saved;
}

}  // namespace tovrel
