/*
 * Opens three rows' worth of paths to a knot page after a change of language: the recently viewed
 * strip, the favourites and a list's card. Knots are viewed while the app is in Russian, the app
 * is switched to German, and a table of places then drives one loop. Every round reaches its
 * place, compares the label there with the catalogue's present name, taps it, compares the
 * viewer's title and goes back, so that the next round can start.
 */
#include "collections/collections_fixture.h"
#include "collections/recently_viewed.h"
#include "player/viewer/load_3d_knot.h"

namespace tovrel {
namespace {

/// Knots kept while one language was chosen, shown and opened after a switch to another.
class KeptKnotsLanguageTest : public CollectionsTest {
protected:
    void ChooseLanguage(const char* code) {
        TapMenuEntry("btn-language");
        stage->Tap(*Stage::At("UI/screencontainer/screens/pnl-language").FindDescendant(QString("btn-") + code));
        stage->Advance(1);
    }

    static QString Title() { return The<load_3dKnot>().KnotTitle->text; }
    static QString NameNow(const QString& id) { return Catalogue().GetCurrentKnotById(id)->name; }
};

TEST_F(KeptKnotsLanguageTest, OpenInTheLanguageChosenSinceTheyWereKept) {
    ChooseLanguage("ru");
    TapTab("btn-favorites");
    // Two knots are opened while Russian is chosen, so the strip holds two entries kept under that
    // language; the count after the switch relies on this.
    for (const int row : {1, 0}) {
        Tap(Row(row), RowPart::Background);
        Back();
    }
    // Taken before the switch to prove that the catalogue's name really changes; if both languages
    // gave one name, the comparisons below would pass without showing anything.
    const QString russian = NameNow(knots[0].id);
    ChooseLanguage("de");
    ASSERT_EQ(Catalogue().CurrentLanguage(), "de");
    ASSERT_NE(NameNow(knots[0].id), russian);

    TapTab("btn-home");
    ASSERT_EQ(The<recentlyviewed>().contentParent->ChildCount(), 2);
    // Each reaches its page and gives the card or row to tap there, with the labels of its knot's id and name.
    const std::vector<std::tuple<const char*, const char*, const char*, std::function<SceneObject&()>>> places{
        {"strip", "knotID", "KnotText", []() -> SceneObject& { return The<recentlyviewed>().contentParent->Child(1); }},
        {"favourites", RowPart::Id, RowPart::Title,
         [this]() -> SceneObject& {
             TapTab("btn-favorites");
             return Row(2);
         }},
        {"list", RowPart::Id, "Text",
         [this]() -> SceneObject& {
             OpenLists();
             return Card(0).Find("Scroll View/Viewport/Content")->Child(1);
         }},
    };
    for (const auto& [place, idLabel, nameLabel, reach] : places) {
        SCOPED_TRACE(place);
        // Called inside the loop because it also moves to the right page, so the object it returns
        // belongs to the page now shown.
        SceneObject& tapped = reach();
        const QString id = tapped.Find<Label>(idLabel)->text;
        EXPECT_EQ(tapped.Find<Label>(nameLabel)->text, NameNow(id));
        stage->ScrollIntoView(tapped);
        stage->Tap(tapped);
        stage->Advance(0.5);
        ASSERT_EQ(CurrentPage(), "cnvs_knotcontrol");
        // The title says something about this place only if the viewer opened this very knot, so
        // the id is settled first.
        ASSERT_EQ(The<load_3dKnot>().assetbundleName, id);
        EXPECT_EQ(Title(), NameNow(id));
        Back();
    }
}

}  // namespace
}  // namespace tovrel
