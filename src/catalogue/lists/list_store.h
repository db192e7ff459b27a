#pragma once

#include <functional>
#include <vector>

#include "catalogue/lists/list_file.h"
#include "engine/scene/signal.h"
#include "model/knot_data.h"

namespace tovrel {

using CustomKnotLists = std::vector<CustomKnotList>;

/// The first list of exactly this name, or none.
CustomKnotList* FindList(CustomKnotLists& lists, const QString& listName);
const CustomKnotList* FindList(const CustomKnotLists& lists, const QString& listName);

/// A favourites or lists file that could not be read whole. What could be read is kept, and so is the file.
struct DamagedListFile {
    enum class Kind { Favorites, CustomLists };

    Kind kind = Kind::Favorites;
    /// How many favourites, or lists, could still be read.
    int kept = 0;
    /// The name, in the data folder, under which the damaged file was kept.
    QString keptAs;
};

/// The user's favourites and lists, and the only writer of their two files. What it shows is always what is saved:
/// a change is made on a copy, and takes effect only once that copy is on the disk.
class KnotListStore {
public:
    /// The most that the user may type as a list's name.
    static constexpr int LongestListName = 60;

    /// Read the files again. One that cannot be read leaves what was known before. One that is damaged is kept
    /// aside, what can still be read of it is saved in its place, and Damaged tells of it.
    void LoadFavorites();
    void LoadCustomLists();

    const KnotList& FavoriteKnots() const { return favoriteKnots_; }
    const CustomKnotLists& CustomLists() const { return customLists_; }
    bool IsFavorite(const QString& knotId) const;
    bool IsInAnyList(const QString& knotId) const;

    /// Make `change` and save it. False, with nothing changed, when it could not be saved: tell the user.
    [[nodiscard]] bool SaveFavorites(const std::function<void(KnotList&)>& change);
    [[nodiscard]] bool SaveCustomLists(const std::function<void(CustomKnotLists&)>& change);

    /// The favourites or the lists are no longer what they were. Pointers into them are then no longer valid.
    Signal<> Changed;
    Signal<const DamagedListFile&> Damaged;

private:
    template <class Records>
    void Adopt(Records& held, Records next);
    template <class Records, class Wrapper>
    void AdoptSalvage(ListFile& file, Records& held, Records salvaged, DamagedListFile damage);

    ListFile favoritesFile_{"favorites.json", "[Favorites] ", "favorites"};
    ListFile customListsFile_{"custom_lists.json", "[Custom Lists] ", "custom lists"};
    KnotList favoriteKnots_;
    CustomKnotLists customLists_;
};

}  // namespace tovrel
