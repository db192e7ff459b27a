/*
 * Drives the pages for a user's own lists through taps, typing and drags, then checks the screen,
 * the stored lists or both. The tests start from the lists Expedition, Boat and Empty, in that
 * order, and reach them as cards that lead to a See all view, an edit view and deletion. Restarts
 * show what was really saved, and injected write faults show that a failed save leaves the old
 * lists standing. Cards are addressed by position, so a deletion shifts the index of those after
 * it.
 */
#include "collections/cards/strip_stepper.h"
#include "collections/collections_fixture.h"
#include "collections/recently_viewed.h"
#include "engine/ui/builders.h"
#include "settings/language/language_switcher.h"

namespace tovrel {
namespace {

using testing::ElementsAre;

class ListsTest : public CollectionsTest {
protected:
    static QStringList PreviewIds(int card) { return ShownIds(*Card(card).Find("Scroll View/Viewport/Content")); }
    // Judges the mode by the first row's remove button, so the page must have a row when this is
    // called.
    static bool HasEditRows() { return Row(0).Find(RowPart::RemoveButton)->IsActive(); }

    // Selects the text already in the field first, so that the typed name replaces it instead of
    // being added to it. The field must have the focus.
    void Rename(const QString& name) {
        stage->Key(Qt::Key_A, Qt::ControlModifier);
        stage->Type(name);
        stage->Key(Qt::Key_Return);
    }
};

TEST_F(ListsTest, RenamingRemovingAndReorderingAgreeWithTheCardAndARestart) {
    OpenLists();
    Tap(Card(0), "btn-edit");
    EXPECT_TRUE(IsShown(Favorites().contentParent->Get<RowReorder>()->holdToDragTutorialBubblePanel));
    TapAndWait(Header + "heading/btn-title");
    Rename("Boat");
    EXPECT_TRUE(Says("A list named Boat already exists."));
    TapAndWait(Header + "pnl-rename/inp-name");
    // The spaces round the name are dropped: the heading below reads "Edit - Alps".
    Rename(" Alps ");
    EXPECT_EQ(Favorites().lbl_header->text, "Edit - Alps");

    Tap(Row(1), RowPart::RemoveButton);
    EXPECT_TRUE(Says("Removed " + knots[1].name + " from Alps"));
    // Expedition starts as 0, 1, 2. Removing row 1 leaves 0, 2, and carrying the first row past
    // the middle of the other gives 2, 0, which the card must show in that order.
    Carry(Row(0), Row(1).ScreenRect().Center().y - 20);
    Back();
    // The first pass checks what the edits left on the screen, the second what a new run read back
    // from the file.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Favorites().View().kind, Kind::MyLists);
        EXPECT_EQ(Card(0).Find<Label>("lbl-heading")->text, "Alps");
        EXPECT_EQ(PreviewIds(0), Ids({2, 0}));
        Restart();
        TapTab("btn-favorites");
        OpenLists();
    }
}

TEST_F(ListsTest, AnEditThatCannotBeSavedIsUndoneAndSaid) {
    OpenLists();
    Tap(Card(0), "btn-edit");
    // Lives to the end of the test, so the removal, the move and the renaming below all meet a
    // file that cannot be written.
    const FileFaults faults("write", "custom_lists.json");
    Tap(Row(1), RowPart::RemoveButton);
    EXPECT_TRUE(Says("Could not save changes to Expedition"));
    Carry(Row(0), Row(1).ScreenRect().Center().y - 20);
    TapAndWait(Header + "heading/btn-title");
    Rename("Alps");

    EXPECT_TRUE(IsShown(Favorites().rename.renamePanel)) << "the new name can be tried again";
    EXPECT_EQ(Favorites().lbl_header->text, "Edit - Expedition");
    EXPECT_EQ(ShownIds(), Ids({0, 1, 2}));
    EXPECT_THAT(ListNames(), ElementsAre("Expedition", "Boat", "Empty"));
}

TEST_F(ListsTest, TheViewGoesByItsStateAndNotByItsTitle) {
    OpenLists();
    Tap(Card(0), "btn-seeAll1");
    EXPECT_EQ(Favorites().lbl_header->text, "Expedition");
    EXPECT_FALSE(HasEditRows());

    // The switch comes while See all is open. The view has to keep its kind and its list through
    // it, as the edit button tapped next must still lead to the rows of Expedition.
    The<languageSwitcher>().OnLanguageButtonClicked("jp");
    stage->Advance(1);
    EXPECT_EQ(Favorites().lbl_header->text, "Expedition");
    EXPECT_EQ(ShownIds(), Ids({0, 1, 2}));
    TapAndWait(Header + "heading/pnl-seeall/btn-edit");
    EXPECT_TRUE(HasEditRows());
    EXPECT_EQ(Favorites().SidePanelView(), SwipePanelOpener::View::Edit);
}

TEST_F(ListsTest, SeeAllOutlastsAVisitToAKnotAndDeletesOnlyItsOwnList) {
    OpenLists();
    Tap(Card(0), "btn-seeAll1");
    Back();
    EXPECT_FALSE(Favorites().seeAllButtonPanel->IsActive());
    // Called directly because its panel is now hidden. With no See all view open it must delete
    // nothing, which the later list of names shows: Expedition is still in it.
    Favorites().OnDeleteClickedFromSeeAll();

    Tap(Card(1), "btn-seeAll1");
    Tap(Row(0), RowPart::Background);
    EXPECT_EQ(CurrentPage(), "cnvs_knotcontrol");
    Back();
    EXPECT_EQ(Favorites().View(), (CollectionView{Kind::SeeAll, "Boat"}));
    TapAndWait(Header + "heading/pnl-seeall/btn-delete");
    EXPECT_TRUE(Says("Delete the list “Boat”?"));
    TapAndWait("UI/overlays/pnl-deletelist/card/actions/btn-yes");
    EXPECT_THAT(ListNames(), ElementsAre("Expedition", "Empty"));
    EXPECT_EQ(Favorites().View().kind, Kind::MyLists);

    // With Boat gone, Empty has moved up from card 2 to card 1.
    EXPECT_TRUE(Card(1).Find("pnl-empty")->IsActive());
    Tap(Card(1), "btn-seeAll1");
    EXPECT_EQ(Row(0).name, "PersonalListEmptyGuidance");
    Back();
    Tap(Card(0), "btn-delete");
    EXPECT_TRUE(Says("Delete the list “Expedition”?"));
    // Deleting from a card is confirmed on the card itself, whereas See all asks in an overlay.
    Tap(Card(0), "pnl-deleteconfirm/btn-yes");
    EXPECT_THAT(ListNames(), ElementsAre("Empty"));
}

TEST_F(ListsTest, TheRowsUnderAddKnotsPutTheirKnotIntoThatListAndShowWhetherItHoldsIt) {
    // Looks the row up anew on every call and takes for granted that it exists, so a test must
    // first wait until the page has built it.
    const auto row = [](const KnotData& knot) -> SceneObject& {
        return *FindRowByKnotId(*Catalogue().view.contentParent, knot.id);
    };
    const auto listed = [&](const KnotData& knot) {
        return row(knot).Find<Image>(RowPart::ListIcon)->color == KnotRowBinder::ListedColor;
    };
    const auto tapListButton = [&](const KnotData& knot) { Tap(row(knot), RowPart::ListButton); };
    // Reads the stored list and not the rows, so that the icon's colour and the data are checked
    // apart.
    const auto expedition = [] { return KnotIds(FindList(Catalogue().lists.CustomLists(), "Expedition")->knots); };
    OpenLists();
    Tap(Card(0), "btn-seeAll1");
    TapAndWait(Header + "heading/pnl-seeall/btn-addknots");
    // Knot 3 is the furthest row used below; waiting for it keeps the lookup from following a null
    // pointer.
    ASSERT_TRUE(stage->RunUntil([&] { return FindRowByKnotId(*Catalogue().view.contentParent, knots[3].id); }));
    EXPECT_TRUE(Says("Add Knots - Expedition"));
    EXPECT_TRUE(listed(knots[0]));
    EXPECT_FALSE(listed(knots[3])) << "it is in Boat, but not in Expedition";

    tapListButton(knots[3]);
    EXPECT_FALSE(Catalogue().listPanel.myListPanel->IsActive());
    EXPECT_TRUE(Says("Added to Expedition"));
    // An added knot goes to the end: 0, 1, 2 becomes 0, 1, 2, 3. The same button then takes knot 0
    // out again.
    EXPECT_EQ(expedition(), Ids({0, 1, 2, 3}));
    EXPECT_TRUE(listed(knots[3]));
    tapListButton(knots[0]);
    EXPECT_TRUE(Says("Removed from Expedition"));
    EXPECT_EQ(expedition(), Ids({1, 2, 3}));
    EXPECT_FALSE(listed(knots[0]));
    EXPECT_TRUE(Catalogue().lists.IsInAnyList(knots[0].id)) << "Boat keeps it";

    TapTab("btn-completeList");
    EXPECT_TRUE(listed(knots[0])) << "the complete list marks a knot that any list holds";
    // Outside Add Knots no single list is meant, so the same button opens the panel for choosing
    // one and leaves Expedition as it was.
    tapListButton(knots[0]);
    EXPECT_TRUE(Catalogue().listPanel.myListPanel->IsActive());
    EXPECT_EQ(expedition(), Ids({1, 2, 3}));
}

TEST_F(ListsTest, MultiDeleteRemovesExactlyTheTickedListsOnceThatIsConfirmedAndSaved) {
    // Expects the same two names every time, so it also proves that the ticks survive a "no" and a
    // failed save.
    const auto answer = [&](const QString& button) {
        TapAndWait(Lists + "pnl-multidelete/btn-delete");
        EXPECT_TRUE(Says("delete 2 lists?\n\nExpedition, Empty\n"));
        TapAndWait("UI/overlays/pnl-deletelists/card/actions/" + button);
    };
    OpenLists();
    TapAndWait(Lists + "header/newlist/btn-multidelete");
    TapAndWait(Lists + "pnl-multidelete/btn-delete");
    EXPECT_TRUE(Says("Please select at least one list"));
    // Card 1 is tapped twice and ends up unticked, which leaves cards 0 and 2: Expedition and
    // Empty.
    for (const int card : {0, 1, 2, 1}) Tap(Card(card), "chk-selectForDelete");

    answer("btn-no");
    {
        // Confined to this block, so that the same answer can succeed once the fault is lifted.
        const FileFaults faults("write", "custom_lists.json");
        answer("btn-yes");
    }
    EXPECT_EQ(ListNames().size(), 3);
    EXPECT_FALSE(Says("successfully"));

    answer("btn-yes");
    EXPECT_TRUE(Says("Deleted 2 lists successfully"));
    EXPECT_FALSE(Favorites().multiDelete.IsInDeleteModeActive());
    Restart();
    EXPECT_THAT(ListNames(), ElementsAre("Boat"));
}

TEST_F(ListsTest, ListsAreAlsoReachedByName) {
    Label& name = Scene::Templates().AddChild("name").Add<Label>();
    name.text = "boat";
    Favorites().DeleteCustomListByNameWithConfirmation(&name);
    // Names are matched with their case: "boat" does not find Boat.
    EXPECT_TRUE(Says("List 'boat' not found"));
    name.text = "Boat";
    Favorites().ListEditClicked(&name);
    EXPECT_EQ(Favorites().View(), (CollectionView{Kind::Edit, "Boat"}));
    // Boat is open for editing at this moment. Its deletion takes effect within the call and moves
    // the view to the favourites.
    Favorites().DeleteCustomListByNameWithConfirmation(&name);
    EXPECT_THAT(ListNames(), ElementsAre("Expedition", "Empty"));
    EXPECT_EQ(Favorites().View().kind, Kind::Favorites);

    OpenLists();
    Favorites().multiDelete.EnableDeleteMode();
    // Expedition is toggled twice and so is not selected, while Empty is. Since Boat was deleted
    // above, Empty is card 1.
    for (const char* list : {"Expedition", "Empty", "Expedition"}) Favorites().multiDelete.ToggleListSelection(list);
    stage->Frames(1);
    EXPECT_FALSE(Card(0).Find<Toggle>("chk-selectForDelete")->IsOn());
    EXPECT_TRUE(Card(1).Find<Toggle>("chk-selectForDelete")->IsOn());
}

TEST_F(ListsTest, APreviewStepsFromWhereItWasDraggedRemembersThatAndOpensItsKnots) {
    OpenLists();
    EXPECT_FALSE(Card(1).Find<Button>("btn-previous")->interactable);
    // The drag leaves the strip at index 2, so one step on gives 3. A stepper that still counted
    // from its start would give 1. Leaving the page and coming back must not reset it.
    Card(1).Find<ScrollView>("Scroll View")->SetHorizontalPosition(0.35F);
    Tap(Card(1), "btn-next");
    Back();
    OpenLists();
    EXPECT_EQ(Card(1).Get<StripStepper>()->CurrentIndex(), 3);

    // One child comes before the first knot in the strip, so child 4 is knot 3.
    stage->Tap(Card(1).Find("Scroll View/Viewport/Content")->Child(4));
    stage->Advance(0.5);
    EXPECT_EQ(CurrentPage(), "cnvs_knotcontrol");
    EXPECT_TRUE(Says(knots[3].name));
    EXPECT_EQ(KnotIds(The<recentlyviewed>().RecentlyViewedKnots()), Ids({3}));
}

TEST_F(ListsTest, ACardWithoutAStripPagesThreeSlotsAndWraps) {
    // Stands in for a card design with three fixed slots in place of a scrolling strip. The slots
    // are 300 wide and begin at 0, 320 and 640; their names and labels are what the paging code
    // fills.
    SceneObject& card = FixHeight(AddImage(Scene::Templates(), "card", Color::Black()).Object(), 400);
    for (int i = 0; i < 3; ++i) {
        const Box place = Box::At(Align::Left, {300, 300}, {static_cast<float>(i) * 320, 0});
        SceneObject& slot = card.AddChild(QString("btn-rcnt%1").arg(i + 1), place);
        slot.AddChild("name").Add<Label>();
        slot.AddChild("btn-id").Add<Label>();
    }
    ListCards& cards = Favorites().cards;
    // The prefab and dot templates must be set before the lists are opened, as the cards are made
    // from them then.
    cards.customListPrefab = card;
    cards.slotStyle.previewDotsTemplate = AddRow(Scene::Templates(), "dots");
    cards.slotStyle.previewDotTemplate = AddImage(Scene::Templates(), "dot", Color::White()).Object();
    // Far beyond the longest swipe below, 200, so that the side panel does not answer to the
    // swipes meant for the card.
    Favorites().sidePanel->minSwipeDist = 1000;
    OpenLists();
    // Expedition's three knots fit on one page and need no dots; Boat's seven take three pages, of
    // 3, 3 and 1.
    EXPECT_FALSE(Card(0).Find("pnl-previewDots")->IsActive());
    EXPECT_EQ(Card(1).Find("pnl-previewDots")->ChildCount(), 3);

    // Each swipe starts on the page that the one before it left. From the first page, 200 to the
    // right wraps to the last, and 200 to the left wraps back to the first. A travel of 60 is too
    // short and one of 120 with 50 sideways is too slanted, so both change nothing; a level 120
    // turns to the second page.
    const std::vector<std::pair<Vec2, std::vector<int>>> swipes{{{200, 0}, {6}},
                                                                {{-200, 0}, {0, 1, 2}},
                                                                {{-60, 10}, {0, 1, 2}},
                                                                {{-120, 50}, {0, 1, 2}},
                                                                {{-120, 0}, {3, 4, 5}}};
    for (const auto& [travel, shown] : swipes) {
        const Vec2 middle = Card(1).ScreenRect().Center();
        stage->Drag(middle, middle + travel);
        EXPECT_EQ(ShownIds(Card(1)), Ids(shown) + QStringList("")) << travel.x;
    }
    // Dots are numbered from 1, so dot-2 belongs to the second page, where the last swipe ended.
    EXPECT_EQ(Card(1).Find<Image>("pnl-previewDots/dot-2")->color, cards.slotStyle.myListPreviewDotActiveColor);
}

}  // namespace
}  // namespace tovrel
