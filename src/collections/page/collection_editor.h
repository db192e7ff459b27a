#pragma once

#include <optional>

#include "catalogue/load_knot_list.h"
#include "collections/page/collection_view.h"

namespace tovrel {

/// `knots` in the order of `ids`; a knot that is there twice keeps both records. None unless every record is placed.
std::optional<KnotList> InOrderOf(const QStringList& ids, KnotList knots);

/// The changes that the personal pages make to the favourites and the lists. Each is saved before it takes effect,
/// and tells the user how it went; false means that nothing has changed.
class CollectionEditor {
public:
    static constexpr const char* FavoritesManualOrderPrefKey = "FavoritesUseManualOrder";
    static constexpr float ToastSeconds = 2;

    explicit CollectionEditor(load_knotList& catalogue) : catalogue_(catalogue) {}

    static bool UsesManualFavoriteOrder();
    /// The knots of a view, in the order in which it shows them.
    KnotList KnotsOf(const CollectionView& view) const;
    void SortKnots(KnotList& knots, KnotSortMode mode) const;

    bool ToggleFavorite(const KnotData& knot) const;
    bool RemoveFavorite(const KnotData& knot) const;
    /// Saves the favourites in that order, and ends their manual order.
    bool SortFavorites(KnotSortMode mode) const;
    /// Gives the view's knots the order of `ids`.
    bool Reorder(const CollectionView& view, const QStringList& ids) const;

    bool RemoveFromList(const QString& listName, const KnotData& knot) const;
    bool Rename(const QString& listName, const QString& newName) const;
    /// How many of the lists there were; none if they could not be deleted.
    std::optional<int> Delete(const QStringList& listNames) const;

    void Toast(const QString& message) const { catalogue_.ShowToast(message, ToastSeconds); }

private:
    bool ChangeFavorites(const std::function<void(KnotList&)>& change) const;
    bool ChangeList(const QString& listName, const std::function<void(CustomKnotList&)>& change) const;

    load_knotList& catalogue_;
};

}  // namespace tovrel
