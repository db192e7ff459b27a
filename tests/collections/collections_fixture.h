/*
 * Brings the app to a known state through its own save calls, then lets tests touch the page and
 * read it back. Knots and Ids take positions in the sorted catalogue, while Row and Card take
 * positions among the children on the page, so the two differ once rows have moved. Page objects
 * are looked up on each call and stay valid to use after a restart. The gesture helpers let time
 * pass before they return, so that what they set off can finish.
 */
#pragma once

#include <gmock/gmock.h>

#include "catalogue/rows/row_parts.h"
#include "collections/favorites_page.h"
#include "support/app_test.h"
#include "support/file_faults.h"
#include "support/printers.h"

namespace tovrel {

/// The app with seven favourites and three lists, on its favourites page. The knots are the catalogue's first, A to Z.
class CollectionsTest : public AppTest {
protected:
    using Kind = CollectionView::Kind;

    // Page has to stand before the other two, which are built from it when the statics are
    // initialised in this order.
    static inline const QString Page = "UI/screencontainer/screens/pnl-favorites/";
    static inline const QString Header = Page + "body/pnl-rows/header/";
    static inline const QString Lists = Page + "body/pnl-mylists/";

    void SetUp() override {
        Launch();
        knots = Catalogue().AllKnots();
        std::ranges::sort(knots, [](const auto& a, const auto& b) { return a.name.toUpper() < b.name.toUpper(); });
        // Saved before the tab is tapped, so that the page opens on these knots. A failed save
        // ends the set-up here.
        ASSERT_TRUE(Catalogue().lists.SaveFavorites([&](KnotList& saved) { saved = Knots({0, 1, 2, 3, 4, 5, 6}); }));
        ASSERT_TRUE(Catalogue().lists.SaveCustomLists([&](CustomKnotLists& saved) {
            saved = {{"Expedition", Knots({0, 1, 2})}, {"Boat", Knots({0, 1, 2, 3, 4, 5, 6})}, {"Empty", {}}};
        }));
        TapTab("btn-favorites");
    }

    static load_knotList& Catalogue() { return The<load_knotList>(); }
    static favorites_page& Favorites() { return The<favorites_page>(); }
    static SceneObject& Row(int index) { return Favorites().contentParent->Child(index); }
    static SceneObject& Card(int index) { return Favorites().cards.mylistcontentParent->Child(index); }

    KnotList Knots(const std::vector<int>& indices) const {
        KnotList chosen;
        for (const int index : indices) chosen.push_back(knots.at(index));
        return chosen;
    }
    QStringList Ids(const std::vector<int>& indices) const { return KnotIds(Knots(indices)); }

    static QStringList ShownIds(const SceneObject& container = *Favorites().contentParent) {
        QStringList ids;
        for (const SceneObject* row : container.Children()) {
            // Rows that are switched off can remain as children, and would add knots that nobody
            // sees.
            if (row->IsActive()) ids << RowKnotId(*row);
        }
        return ids;
    }

    static QStringList ListNames() {
        QStringList names;
        for (const CustomKnotList& list : Catalogue().lists.CustomLists()) names << list.listName;
        return names;
    }

    void Tap(const SceneObject& parent, const char* path) {
        stage->ScrollIntoView(*parent.Find(path));
        stage->Tap(*parent.Find(path));
        stage->Advance(0.35);
    }

    void OpenLists() { TapAndWait(Page + "tabs/btn-mylists"); }

    void Back() {
        stage->Key(Qt::Key_Escape);
        stage->Advance(0.35);
    }

    /// Holds a row until it lifts, carries it to a height, waits there and lets go.
    void Carry(const SceneObject& row, float toY, double seconds = 0.4) {
        // Gripped 60 above the centre. The height given to SlideTo is the finger's, not that of
        // the row's centre.
        const Vec2 grip = row.ScreenRect().Center() + Vec2{0, 60};
        stage->Press(grip);
        stage->Advance(0.3);
        stage->SlideTo({grip.x, toY});
        stage->Advance(seconds);
        stage->Release();
        stage->Advance(0.3);
    }

    KnotList knots;
};

}  // namespace tovrel
