/*
 * Drives favourites and custom lists through the running app, by taps on the first catalogue row
 * and names typed into the list panel, and judges the result by toasts, icon colours and stored
 * lists. The fixture's helpers need that row or panel to be on screen already. Tests that begin
 * with files on disk write them before the app opens, and a restart shows that a result came from
 * disk and not from memory.
 */
#include "catalogue/catalogue_test.h"
#include "engine/ui/canvas.h"
#include "support/file_faults.h"

namespace tovrel {
namespace {

class PersonalLists : public CatalogueTest {
protected:
    static Color IconColor(const char* path) { return Rows()[0]->Find<Image>(path)->color; }
    static AddToListPanel& Panel() { return Catalogue().listPanel; }

    void TapOnFirstRow(const char* path) { Tap(*Rows()[0]->Find(path)); }
    void CreateList(const QString& name) {
        // The field is emptied first, since a name typed earlier could still be in it and would
        // run into the new one.
        Panel().newListInputField->SetText({});
        stage->Tap(Panel().newListInputField->Object());
        stage->Type(name);
        stage->Key(Qt::Key_Return);
        stage->Frames(3);
    }
};

TEST_F(PersonalLists, AFavouriteAndANewListSurviveARestart) {
    OpenList();
    TapOnFirstRow(RowPart::FavoriteButton);
    EXPECT_EQ(Toast(), "Knot Added to Favorite");
    TapOnFirstRow(RowPart::ListButton);
    CreateList("  Boat ");
    Tap(Panel().myListContentParent->Child(0));
    EXPECT_FALSE(Panel().myListPanel->IsActive());
    stage->Advance(2);
    EXPECT_EQ(Toast(), "Added to Boat") << "the earlier toast's time must not end this one";
    stage->Advance(1);
    // The list toast is still up two seconds after its tap and gone after a third, so its time
    // runs from its own start.
    EXPECT_EQ(Toast(), "");

    Restart();
    TapTab("btn-completeList");
    EXPECT_EQ(IconColor(RowPart::FavoriteIcon), KnotRowBinder::FavoriteColor);
    EXPECT_EQ(IconColor(RowPart::ListIcon), KnotRowBinder::ListedColor);

    TapOnFirstRow(RowPart::ListButton);
    EXPECT_TRUE(Says("Boat (remove from list)"));
    Tap(Panel().myListContentParent->Child(0));
    EXPECT_EQ(Toast(), "Removed from Boat");
    EXPECT_EQ(IconColor(RowPart::ListIcon), Color::White());
}

TEST_F(PersonalLists, AListNeedsANameOfItsOwn) {
    OpenList();
    TapOnFirstRow(RowPart::ListButton);
    CreateList("  ");
    EXPECT_EQ(Toast(), "Enter a name for your list.");
    // The first name makes the list. The other two are refused, because names are compared without
    // case or outer spaces, and the toast quotes the name as last typed, trimmed.
    for (const char* name : {"camping", "Camping", " Camping "}) CreateList(name);
    EXPECT_EQ(Toast(), "A list named Camping already exists.");
    EXPECT_EQ(Panel().myListContentParent->ChildCount(), 2);
}

TEST_F(PersonalLists, TheToastRisesAboveTheBarAndGrowsWithItsText) {
    Launch();
    const SceneObject& panel = *Catalogue().toast.toastPanel;
    const float barTop = Stage::At("UI/screencontainer/pnl-bottomnavbar").ScreenRect().max.y;
    Catalogue().toast.ShowListToast("added", "Added to {0}", QString("a long name ").repeated(8));
    // Stops the toast halfway in: it is three quarters opaque and its lower edge is still 3.5
    // short of 24 above the bar.
    stage->GetEngine().Step(0.09);
    EXPECT_NEAR(panel.Get<FadeGroup>()->alpha, 0.75, 0.01);
    EXPECT_NEAR(panel.ScreenRect().min.y, barTop + 24 - 3.5, 0.1);
    EXPECT_TRUE(panel.Find("ToastStatusIcon")->IsActive());
    EXPECT_TRUE(Catalogue().toast.toastText->Fits());
}

TEST_F(PersonalLists, AFailedSaveChangesNothingAndSaysSo) {
    Files::WriteText(DataPath("custom_lists.json"), R"({"customLists":[{"listName":"Boat"}]})");
    OpenList();
    // Boat must be on disk before the faults begin, as they last to the end of the test and would
    // hit that write too.
    const FileFaults faults("write", ".json");
    TapOnFirstRow(RowPart::FavoriteButton);
    EXPECT_EQ(Toast(), "Could not save changes to Favourites. Please try again.");
    EXPECT_EQ(IconColor(RowPart::FavoriteIcon), Color::White());

    TapOnFirstRow(RowPart::ListButton);
    Tap(Panel().myListContentParent->Child(0));
    EXPECT_EQ(Toast(), "Could not save changes to Boat. Please try again.");
    EXPECT_TRUE(Panel().myListPanel->IsActive());
    EXPECT_EQ(IconColor(RowPart::ListIcon), Color::White());
}

TEST_F(PersonalLists, DamagedFilesAreToldOfOnceAndKeepWhatCanBeRead) {
    // The text breaks off inside the third record, so the two complete ones, a and b, are kept.
    Files::WriteText(DataPath("favorites.json"), R"({"favorites":[{"id":"a"},{"id":"b"},{"id":"c","na)");
    Files::WriteText(DataPath("custom_lists.json"), R"({"customLists":[{"listName":"Boat","knots":[{"id":"a"}]},#)");
    Launch();
    EXPECT_EQ(
        Toast(),
        "Your favourites file is damaged. Favourites kept: 2. The damaged file was kept as favorites.json.damaged.\n"
        "Your lists file is damaged. Lists kept: 1. The damaged file was kept as custom_lists.json.damaged.");
    EXPECT_TRUE(Catalogue().toast.toastText->Fits());
    EXPECT_EQ(KnotIds(Catalogue().lists.FavoriteKnots()).join(' '), "a b");
    EXPECT_EQ(Catalogue().lists.CustomLists().size(), 1U);
    log.Take("Ignoring corrupt");

    Restart();
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(KnotIds(Catalogue().lists.FavoriteKnots()).join(' '), "a b");
}

TEST_F(PersonalLists, AHeartTappedWithoutACatalogueKeepsTheSavedFavourites) {
    Files::WriteText(DataPath("favorites.json"), R"({"favorites":[{"id":"old"}]})");
    DamageEditions(device);
    Launch();
    Catalogue().ToggleFavorite({.id = "new"});
    Restart();
    // Had the toggle started from an empty list, only "new" would be left here.
    EXPECT_EQ(KnotIds(Catalogue().lists.FavoriteKnots()).join(' '), "old new");
}

}  // namespace
}  // namespace tovrel
