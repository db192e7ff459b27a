/*
 * Works the favourites page by gesture and by direct call, and compares what it shows with what is
 * saved. Expected orders are positions in the fixture's sorted catalogue, so 0 to 6 is the
 * starting order. A manual order and a sort mode exclude each other: moving a row to a new place
 * starts the first, choosing a sort ends it, and a save that fails leaves both as they were.
 */
#include "collections/collections_fixture.h"

namespace tovrel {
namespace {

using FavoritesTest = CollectionsTest;

TEST_F(FavoritesTest, ARowHeldPastTheEdgeScrollsTheListAndItsPlaceSurvivesARestart) {
    // The same drag is done on ordinary rows, then on the recycled rows behind "see all", which
    // take another path to the same result.
    for (const bool recycled : {false, true}) {
        if (recycled) TapAndWait(Header + "heading/btn-seeAll");
        ASSERT_EQ(Favorites().contentParent->Get<KnotRowPool>()->IsInUse(), recycled);
        // Height 20 is at the foot of the screen. Holding the row there for a second scrolls the
        // list to its end, so the row lands in the last place.
        Carry(Row(0), 20, 1);
        EXPECT_LT(Favorites().contentParent->GetInParents<ScrollView>()->VerticalPosition(), 0.01);
        EXPECT_EQ(CurrentPage(), "pnl-favorites") << "a drag opens no knot";

        Restart();
        TapTab("btn-favorites");
        // The second pass starts from what the first one saved: 1 2 3 4 5 6 0 loses its first row
        // to the end and becomes 2 3 4 5 6 0 1.
        EXPECT_EQ(ShownIds(), recycled ? Ids({2, 3, 4, 5, 6, 0, 1}) : Ids({1, 2, 3, 4, 5, 6, 0}));
    }

    TapAndWait(Header + "heading/btn-sorting");
    TapAndWait(Header + "pnl-sort/btn-sort-za");
    EXPECT_EQ(ShownIds(), Ids({6, 5, 4, 3, 2, 1, 0})) << "a sort ends the manual order";
    EXPECT_EQ(KnotIds(Catalogue().lists.FavoriteKnots()), ShownIds());
    EXPECT_EQ(Catalogue().CurrentSortMode(), KnotSortMode::AlphabeticalZA);
}

TEST_F(FavoritesTest, TheSortBarClaimsNoModeWhileTheUserOwnOrderHolds) {
    const auto highlighted = [] {
        QStringList modes;
        // Counts through the enum, so LearnedFirst has to stay its last value for the later modes
        // to be looked at. A mode without a button is skipped.
        for (int mode = 0; mode <= static_cast<int>(KnotSortMode::LearnedFirst); ++mode) {
            const Button* button = Favorites().sortBar->ButtonOf(static_cast<KnotSortMode>(mode));
            if (button && button->Object().Get<Image>()->outlineWidth > 0) modes << QString::number(mode);
        }
        return modes.join(' ');
    };
    TapAndWait(Header + "heading/btn-sorting");
    EXPECT_EQ(highlighted(), QString::number(static_cast<int>(Catalogue().CurrentSortMode())));
    // Twenty below the centre of the target row, so that the carried row goes past it and really
    // changes place.
    Carry(Row(0), Row(2).ScreenRect().Center().y - 20);
    ASSERT_TRUE(CollectionEditor::UsesManualFavoriteOrder());
    EXPECT_EQ(highlighted(), "");
    Restart();
    TapTab("btn-favorites");
    EXPECT_EQ(highlighted(), "");

    TapAndWait(Header + "heading/btn-sorting");
    TapAndWait(Header + "pnl-sort/btn-sort-za");
    EXPECT_EQ(highlighted(), QString::number(static_cast<int>(KnotSortMode::AlphabeticalZA)));
}

TEST_F(FavoritesTest, ASwipeScrollsOrOpensTheListsAndATapLeavesReorderMode) {
    const RowReorder& reorder = *Favorites().contentParent->Get<RowReorder>();
    // A drag without a hold first scrolls the list and lifts no row.
    stage->Drag({540, 900}, {540, 1100});
    stage->Advance(2);
    EXPECT_GT(Favorites().contentParent->box.position.y, 100);
    EXPECT_FALSE(reorder.IsEditReorderModeActive());

    stage->Drag({900, 1200}, {200, 1200});
    stage->Advance(0.4);
    EXPECT_EQ(Favorites().View().kind, Kind::MyLists);
    Back();
    EXPECT_EQ(Favorites().View().kind, Kind::Favorites);

    Carry(Row(1), Row(1).ScreenRect().Center().y);
    EXPECT_TRUE(reorder.IsEditReorderModeActive());
    EXPECT_FALSE(CollectionEditor::UsesManualFavoriteOrder()) << "a row put back where it was saves nothing";
    Tap(Row(2), RowPart::FavoriteButton);
    EXPECT_FALSE(reorder.IsEditReorderModeActive());
    EXPECT_EQ(Catalogue().lists.FavoriteKnots().size(), 7) << "that tap clicks nothing";

    Tap(Row(2), RowPart::FavoriteButton);
    EXPECT_TRUE(Says("Knot Removed from Favorite"));
    EXPECT_EQ(ShownIds().size(), 7) << "the row stays, so that the heart can be given back";
    Carry(Row(1), Row(3).ScreenRect().Center().y - 20);
    // Knot 2 has lost its heart but still has its row. Carrying 1 below 3 shows 0 2 3 1 4 5 6, and
    // the save leaves out 2, which gives 0 3 1 4 5 6.
    EXPECT_EQ(KnotIds(Catalogue().lists.FavoriteKnots()), Ids({0, 3, 1, 4, 5, 6}));
}

TEST_F(FavoritesTest, InReorderModeARowMovesByItsHandle) {
    // Holding a row and putting it back turns reorder mode on without changing the order, which
    // the handle needs.
    Carry(Row(1), Row(1).ScreenRect().Center().y);
    const Vec2 handle = Row(2).Find("btn-draghandle")->ScreenRect().Center();
    stage->Press(handle);
    // Half the hold that Carry uses, as a handle in reorder mode takes hold sooner.
    stage->Advance(0.15);
    stage->SlideTo({handle.x, Row(1).ScreenRect().Center().y + 20});
    stage->Advance(0.3);
    stage->Release();
    stage->Advance(0.3);
    EXPECT_EQ(KnotIds(Catalogue().lists.FavoriteKnots()), Ids({0, 2, 1, 3, 4, 5, 6}));
}

TEST_F(FavoritesTest, DownloadedKnotsSortFirstAndARemovedOneLeavesAtOnce) {
    Catalogue().models.isDownloaded = [&](const QString& id) { return id == knots[2].id; };
    Favorites().SortBy3DDownloaded();
    // Unlike a tap on the heart, which leaves the row in place, this call takes the row away at
    // once. Knot 2 is the only one downloaded and leads, the others follow A to Z.
    Favorites().RemoveKnotFromFavorites(knots[1]);
    EXPECT_EQ(ShownIds(), Ids({2, 0, 3, 4, 5, 6}));
}

TEST_F(FavoritesTest, WhatCannotBeSavedIsUndoneAndSaid) {
    const FileFaults faults("write", "favorites.json");
    Carry(Row(1), Row(2).ScreenRect().Center().y - 20);
    EXPECT_EQ(ShownIds(), Ids({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(CollectionEditor::UsesManualFavoriteOrder());

    Favorites().SetSortMode(static_cast<int>(KnotSortMode::AlphabeticalZA));
    Favorites().RemoveKnotFromFavorites(knots[1]);
    Tap(Row(0), RowPart::FavoriteButton);
    // The mode has to go back together with the order, or the page would claim a sort that the
    // saved list does not have.
    EXPECT_EQ(Catalogue().CurrentSortMode(), KnotSortMode::AlphabeticalAZ);
    EXPECT_EQ(KnotIds(Catalogue().lists.FavoriteKnots()), Ids({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_THAT(Catalogue().toast.toastText->text.toStdString(), testing::HasSubstr("save"));
}

TEST_F(FavoritesTest, ARecycledRowKeepsNothingOfTheKnotBefore) {
    // These thirty ids are not in the catalogue, so their rows have no type or picture to show.
    // They follow the seven real knots, and scrolling down hands them rows that showed real ones.
    ASSERT_TRUE(Catalogue().lists.SaveFavorites([](KnotList& saved) {
        for (int i = 0; i < 30; ++i) saved.push_back({.id = QString("gone-%1").arg(i), .name = "Zz withdrawn"});
    }));
    TapAndWait(Header + "heading/btn-seeAll");
    EXPECT_TRUE(Says("Type: "));
    stage->Wheel({540, 900}, -1000);
    stage->Advance(0.3);

    // Fewer than 20 rows serve 37 favourites, which shows that rows are being reused.
    EXPECT_LT(Favorites().contentParent->ChildCount(), 20);
    EXPECT_FALSE(Says("Type: "));
    const SceneObject& last = *FindRowByKnotId(*Favorites().contentParent, "gone-29");
    EXPECT_EQ(last.Find<Image>(RowPart::Thumbnail)->sprite, Catalogue().thumbnails.placeholderSprite);
}

TEST_F(FavoritesTest, TheListPageOffersItsDownloadOnlyForACategoryWithModels) {
    const SceneObject& actions = Stage::At("UI/screencontainer/screens/pnl-knotlist/header/heading/actions");
    TapTab("btn-completeList");
    EXPECT_FALSE(actions.IsActive());
    Label& category = Scene::Templates().AddChild("category").Add<Label>();
    // The actions are hidden at first, then shown for Camping and hidden again for Necktie, so
    // both changes are covered.
    for (const auto& [name, offered] : {std::pair("Camping", true), std::pair("Necktie", false)}) {
        category.text = name;
        Catalogue().setlabeltobe(&category);
        Catalogue().FilterByType(&category);
        stage->Frames(2);
        EXPECT_EQ(actions.IsActive(), offered) << name;
    }
    Catalogue().AddKnotList(&category);
    stage->Frames(2);
    EXPECT_FALSE(actions.IsActive()) << "this is the complete list too, under another heading";
}

TEST(InOrderOf, KeepsRepeatedKnotsAndRefusesToLoseOne) {
    const KnotList knots{{.id = "a", .name = "first"}, {.id = "b"}, {.id = "a", .name = "second"}};
    // Each id takes the next unused knot of that id: "b", then the first "a", nothing for "stale",
    // then the second "a".
    EXPECT_EQ(InOrderOf({"b", "a", "stale", "a"}, knots), (KnotList{knots[1], knots[0], knots[2]}));
    // Two ids cannot place three knots. The second "a" would be lost, so the result is empty and
    // not a shorter list.
    EXPECT_FALSE(InOrderOf({"b", "a"}, knots));
}

}  // namespace
}  // namespace tovrel
