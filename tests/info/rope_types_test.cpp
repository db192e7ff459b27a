/*
 * Exercises the rope types page from its data up to navigation with Back. The fixture opens the
 * page from the menu, then the tests filter, open answers and press Escape, checking that the page
 * undoes one layer at a time: picker, related answer, answer, and finally the page. Filters,
 * scroll position and selection live in the page and must outlast answers, theme changes and
 * language refreshes.
 */
#include "engine/ui/event_router.h"
#include "frame/appearance/theme_change.h"
#include "info/info_test.h"
#include "info/rope_types/rope_types_page.h"

namespace tovrel {
namespace {

class RopeTypesTest : public InfoTest {
protected:
    void SetUp() override {
        // The address is set before Launch, so the app starts with it. An entry's online button
        // leads there in the test of filters and answers.
        Addresses::Current().shop = "https://shop.test/rope";
        Launch();
        TapMenuEntry("btn-ropetypes");
    }

    static RopeTypesPage& Page() { return The<RopeTypesPage>(); }
    // The part is looked up again at every call, so a test does not hold on to one across a
    // refresh.
    static SceneObject& Part(const QString& name) { return *Ref(Page().Object().FindDescendant(name)); }

    void PressBack() {
        stage->Key(Qt::Key_Escape);
        // Back arrives as the Escape key, and two frames pass so that the page has acted on it
        // before the next check.
        stage->Frames(2);
    }
};

TEST_F(RopeTypesTest, TheSceneAndItsEntriesAreComplete) {
    EXPECT_EQ(Page().MissingConfiguration(), QStringList());
    // A scene without its parts reports these gaps at least, which shows that the empty list above
    // is a real result.
    EXPECT_THAT(RopeTypesScene().MissingConfiguration(), testing::IsSupersetOf({"scroll", "propertyControls count"}));

    const RopeTypes& entries = Page().entries;
    EXPECT_GE(Page().VisibleIds().size(), 16);
    // Collects every value the browse options offer, so that the loop below can check the opposite
    // direction: no option leads to an empty list, and no rope has a material, construction or
    // kind that cannot be chosen.
    QStringList offered;
    for (const QString& axis : RopeTypesCatalogue::Axes) {
        for (const auto& option : RopeTypesCatalogue::BrowseOptions(entries, axis)) {
            RopeFilter filter;
            filter.SetBrowse(axis, option.value);
            EXPECT_FALSE(filter.Apply(entries).empty()) << option.value.toStdString();
            offered << option.value;
        }
    }
    for (const RopeType& entry : entries) {
        SCOPED_TRACE(entry.id.toStdString());
        EXPECT_TRUE(entry.image);
        EXPECT_THAT(offered, testing::IsSupersetOf(entry.materialIds + entry.constructionIds << entry.kind));
        // A fresh filter takes each tag, so a misspelt property in the data shows up as an
        // exception here.
        for (const QString& tag : entry.properties) EXPECT_NO_THROW(RopeFilter().SetProperty(tag));
    }
}

TEST_F(RopeTypesTest, FiltersSurviveAnswersThemeAndBack) {
    Tap(Part("btn-browse"));
    Tap(Part("Choice-nylon"));
    Tap(Part("btn-Slippery"));
    Tap(Part("Mode-1"));
    const QStringList filtered{"tubular-webbing", "paracord"};
    ASSERT_EQ(Page().VisibleIds(), filtered);

    Tap(Part("Rope-paracord"));
    // Two answers are now open, one reached from the other. The first Back returns to paracord
    // with the related link selected, the second to the list with its filter intact.
    Tap(Part("Related-bank-line"));
    EXPECT_TRUE(Says("Back to Paracord"));
    Tap(*Page().findOnline);
    EXPECT_EQ(device.openedUrls, QStringList{"https://shop.test/rope"});
    The<theme_change>().SetDarkMode(true);
    EXPECT_EQ(Page().answerHeading->color, Page().lightInk);

    PressBack();
    EXPECT_EQ(EventRouter::Selected(), &Part("Related-bank-line"));
    PressBack();
    EXPECT_EQ(Page().VisibleIds(), filtered);
    EXPECT_TRUE(Says("2 types"));
    EXPECT_EQ(Page().browseByValue->text, "Nylon");

    Tap(Part("btn-browse"));
    // With the picker open, Back closes only the picker and leaves the page where it is.
    PressBack();
    EXPECT_EQ(Page().Picker(), nullptr);
    Tap(Part("btn-browse"));
    // Nylon is already chosen, so choosing it again clears the choice. After that nothing is left
    // to undo, and the next Back leaves for the home page.
    Tap(Part("Choice-nylon"));
    EXPECT_EQ(Page().browseByValue->text, "All types");
    PressBack();
    EXPECT_EQ(CurrentPage(), "pnl-home");
}

TEST_F(RopeTypesTest, SearchesAliasesAndRefusesUnknownChoices) {
    // Spaces around the word and its capitals are ignored, and the entry is found although its id
    // does not contain the word.
    Page().searchField->SetText(" BUNGEE ");
    EXPECT_EQ(Page().VisibleIds(), QStringList{"shock-cord"});
    // The search text stays in force, so both conditions apply together and no rope is left.
    Page().SetProperty("Floats");
    EXPECT_TRUE(Says("No rope type fits"));

    EXPECT_THROW(Page().SetProperty("Heavy"), std::invalid_argument);
    // The property is known here but the mode 3 is out of range, which is refused in the same way
    // as an unknown name.
    EXPECT_THROW(Page().ChooseProperty("Floats", 3), std::invalid_argument);
    EXPECT_THROW(Page().SetBrowse("Colour", "red"), std::invalid_argument);
    EXPECT_THROW(Page().Open("wire"), std::invalid_argument);
    // The property is still Floats, since the refused calls left it alone, and one step of the
    // cycle turns it into Sinks.
    Page().CycleProperty("Floats");
    EXPECT_EQ(Page().Filter().Property(), "Sinks");

    Page().ResetFilters();
    Page().SetGroup("Webbing");
    EXPECT_EQ(Page().VisibleIds(), (QStringList{"tubular-webbing", "flat-webbing"}));
}

TEST_F(RopeTypesTest, TheReaderKeepsThePlaceThroughAnAnswerAndALanguageSwitch) {
    stage->ScrollIntoView(Part("Rope-kernmantle"));
    const float position = Page().scroll->VerticalPosition();
    // The list must really have been scrolled, or the comparisons below would pass even if the
    // page lost its place.
    ASSERT_LT(position, 0.9F);
    Tap(Part("Rope-kernmantle"));
    Page().RefreshLanguage();
    PressBack();
    EXPECT_NEAR(Page().scroll->VerticalPosition(), position, 0.001);

    // The first refresh came while the answer covered the list; this one happens with the list in
    // view. Half a second passes so that a late jump would also be noticed.
    Page().RefreshLanguage();
    stage->Advance(0.5);
    EXPECT_NEAR(Page().scroll->VerticalPosition(), position, 0.001);
    EXPECT_EQ(EventRouter::Selected(), &Part("Rope-kernmantle"));
}

TEST_F(RopeTypesTest, AHiddenPageLeavesBackToOthers) {
    Tap(Part("Rope-nylon"));
    TapMenuEntry("btn-faq");
    // The refresh of the hidden page must not make it claim Back. The first press therefore leaves
    // the FAQ, with nylon still open behind it, and only the second closes that answer.
    Page().RefreshLanguage();
    PressBack();
    EXPECT_EQ(CurrentPage(), "pnl-ropetypes");
    EXPECT_EQ(Page().SelectedId(), "nylon");
    PressBack();
    EXPECT_EQ(Page().SelectedId(), "");
}

TEST_F(RopeTypesTest, ABrandedEntryShowsItsBrandAndLinksOnlyToNamedProducts) {
    // The entry is a reference into the page's own data, so these edits take effect there, and
    // ResetFilters brings the brand into view.
    RopeType& entry = Page().entries.front();
    entry.brand = "Acme";
    entry.relatedProduct = "cotton, paracord, missing,paracord";
    // This differs from the shop address set in SetUp only by its final slash, and the online
    // button is expected to stay hidden for it.
    entry.onlineUrl = "https://shop.test/rope/";
    Page().ResetFilters();
    EXPECT_TRUE(Says("Acme"));

    Page().Open(entry.id);
    EXPECT_EQ(Page().answerHeading->text, entry.shortName);
    EXPECT_FALSE(Page().findOnline->Object().IsActive());
    EXPECT_FALSE(Page().OpenRelated("cotton"));
    // Four names give one entry: cotton is refused, "missing" matches no rope, and paracord counts
    // once although it is listed twice. Spaces after the commas do not matter.
    EXPECT_EQ(RopeTypesCatalogue::RelatedEntries(Page().entries, entry).size(), 1);
}

}  // namespace
}  // namespace tovrel
