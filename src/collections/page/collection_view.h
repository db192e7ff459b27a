#pragma once

#include <QString>

namespace tovrel {

/// What the favourites page shows. Everything that depends on the view asks this, never the header's text.
struct CollectionView {
    enum class Kind { MyLists, Favorites, AllFavorites, SeeAll, Edit };

    Kind kind = Kind::MyLists;
    /// The list of SeeAll and Edit.
    QString listName;

    bool IsMain() const { return kind == Kind::MyLists || kind == Kind::Favorites; }
    bool ShowsFavorites() const { return kind == Kind::Favorites || kind == Kind::AllFavorites; }
    bool ShowsList() const { return kind == Kind::SeeAll || kind == Kind::Edit; }
    bool AllowsReordering() const { return ShowsFavorites() || kind == Kind::Edit; }

    friend bool operator==(const CollectionView&, const CollectionView&) = default;
};

}  // namespace tovrel
