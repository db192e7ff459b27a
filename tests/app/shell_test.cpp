/*
 * Drives the running app through its menu, pager, bars and pages, and checks where navigation
 * ends, which links open and how theme, text size and language show. The tests launch through
 * AppTest, work the app with taps, drags and keys, then read scene objects or what the test device
 * recorded. FaultyLabels gathers unreadable labels for the test that goes through the bundled
 * languages, while Contrast measures the palette without a launch.
 */
#include "app/frame/shell.h"

#include <QGlyphRun>

#include "engine/ui/text_block.h"
#include "frame/text/app_languages.h"
#include "frame/text/locale_text.h"
#include "model/content_manifest.h"
#include "support/app_test.h"

namespace tovrel {
namespace {

const QString Screens = "UI/screencontainer/screens/";

class TheShell : public AppTest {
protected:
    void LaunchIn(const QString& language, QSize size = {432, 960}) {
        // Ends the running app before the preference changes, so that the next launch starts in
        // the new language.
        stage.reset();
        Preferences::SetString(AppLanguages::PrefKey, language);
        Launch({}, size);
    }

    /// The labels under `root` that are clipped, blank, or lack a glyph.
    static QStringList FaultyLabels(const SceneObject& root) {
        QStringList faulty;
        for (const Label* label : root.GetAllInChildren<Label>()) {
            const auto& runs = label->Shown(label->Object().LocalRect()).Runs();
            // Glyph index 0 is a font's mark for a missing character, so a text that fits can
            // still be faulty.
            const bool missingGlyph =
                std::ranges::any_of(runs, [](const auto& run) { return run.glyphs.glyphIndexes().contains(0U); });
            if (label->text.isEmpty() || !label->Fits() || missingGlyph)
                faulty << label->Object().Path() + ": " + label->text;
        }
        return faulty;
    }
};

// Gives 1 for equal colours and 21 for black on white, (1 + 0.05) / (0 + 0.05). Taking the larger
// quotient makes the order of the two colours irrelevant.
double Contrast(Color a, Color b) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto light = [&](Color c) {
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b) + 0.05;
    };
    return std::max(light(a) / light(b), light(b) / light(a));
}

TEST(ThePalette, KeepsTextReadableOnEveryGround) {
    for (const ThemeColor ink : {Palette::Text, Palette::Muted, Palette::Accent, Palette::Danger}) {
        for (const ThemeColor ground : {Palette::Ground, Palette::Bar, Palette::Card, Palette::Well}) {
            // Dark-theme inks are measured on dark-theme grounds and light on light; 4.5 is the
            // usual accessibility minimum for body text.
            EXPECT_GE(Contrast(ink.dark, ground.dark), 4.5);
            EXPECT_GE(Contrast(ink.light, ground.light), 4.5);
        }
    }
}

TEST_F(TheShell, SwipingOpeningAndGoingBackEndsAtHome) {
    Launch();
    const auto& pager = The<homepageswitcher>();
    for (int page = 1; page <= 2; ++page) {
        stage->Drag({900, 700}, {200, 700});
        // Gives the pager time to settle before its index is read and the next drag begins.
        stage->Advance(0.4);
        EXPECT_EQ(pager.currentIndex, page);
    }
    TapAndWait(Screens + "pnl-home/pager/Viewport/Content/page-guides/Viewport/Content/btn-terminology");
    EXPECT_TRUE(Says("Working end") && Says("Chafe"));

    TapAndWait("UI/screencontainer/pnl-topbar/btn-menu");
    stage->Key(Qt::Key_Escape);
    EXPECT_EQ(CurrentPage(), "pnl-terminology") << "the first press closes the menu";
    TapAndWait("UI/screencontainer/pnl-topbar/btn-back");
    EXPECT_EQ(CurrentPage(), "pnl-home");
    // Going back leaves the pager where it was; tapping the home tab is what returns it to the
    // first page.
    EXPECT_EQ(pager.currentIndex, 2);
    TapTab("btn-home");
    EXPECT_EQ(pager.currentIndex, 0);
}

TEST_F(TheShell, EveryMenuEntryLeadsSomewhereAndBack) {
    Launch();
    for (const SceneObject* entry : Stage::At("UI/pnl-menu").Children()) {
        // Quitting is tried last, after the entries that need the app to go on.
        if (!entry->name.startsWith("btn-") || entry->name == "btn-quit") continue;
        // The visible labels stand for the page: if the list is the same after the tap, the entry
        // led nowhere.
        const auto home = Scene::FindAll<Label>(Inactive::Skip);
        TapMenuEntry(entry->name);
        EXPECT_FALSE(Stage::At("UI/pnl-menu").IsActive());
        EXPECT_NE(Scene::FindAll<Label>(Inactive::Skip), home) << entry->name.toStdString();
        stage->Key(Qt::Key_Escape);
        EXPECT_EQ(CurrentPage(), "pnl-home");
        EXPECT_EQ(DismissOnBack::Topmost(), nullptr);
    }
    TapMenuEntry("btn-quit");
    EXPECT_TRUE(device.QuitRequested());
}

TEST_F(TheShell, OffersOutsideLinksOnceTheyAreReal) {
    // The shop and the store get addresses before the launch. The blog gets none here, and its
    // entry has to be absent from the menu.
    Addresses::Current().shop = "https://rope.test/shop";
    Addresses::Current().androidStore = "https://store.test/tovrel";
    Launch();
    TapMenuEntry("btn-shop");
    TapMenuEntry("btn-rate");
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://rope.test/shop", "https://store.test/tovrel"));
    EXPECT_EQ(Stage::At("UI/pnl-menu").Find("btn-knottyingblog"), nullptr);
}

TEST_F(TheShell, TheContactPageOpensItsThreeMails) {
    Launch();
    TapMenuEntry("btn-contactus");
    const std::pair<QString, QString> mails[] = {
        {"btn-button1", "Report%20a%20Bug&body=System%20Information%3A%0A-%20Tovrel%20"},
        {"btn-button2", "Suggest%20a%20Knot&body=Please%20fill%20out"},
        {"btn-button3", "Feedback&body=Please%20enter%20your%20feedback%20here.%0A"}};
    for (const auto& [button, text] : mails) {
        stage->Tap(Screens + "pnl-Contactus/page-HomePage/Scroll View/Viewport/Content/" + button);
        // takeLast empties the list again, so one new mail is expected per button. The assertion
        // also keeps takeLast from running on an empty list.
        ASSERT_EQ(device.openedUrls.size(), 1);
        // Only the start is compared, which leaves the rest of the mail's body free to vary.
        EXPECT_TRUE(device.openedUrls.takeLast().startsWith("mailto:support@example.org?subject=Tovrel%3A%20" + text));
    }
}

TEST_F(TheShell, ThemeAndTextSizeSurviveARestart) {
    const auto titleSize = [] { return Stage::At(Screens + "pnl-about").GetInChildren<Label>()->fontSize; };
    const Vec2 margin{4, 1200};
    // A fresh start shows the dark colours, and text 3 above the base size.
    EXPECT_EQ(Launch().ColorAt(margin), Palette::Ground.dark);
    EXPECT_EQ(titleSize(), Style::Title.size + 3);

    // Passing `true` selects the light colours, as the check after the restart shows.
    The<theme_change>().SetDarkMode(true);
    The<fontadjuster>().SelectSmall();
    EXPECT_EQ(Restart().ColorAt(margin), Palette::Ground.light);
    EXPECT_EQ(titleSize(), Style::Title.size - 4);
}

TEST_F(TheShell, KitTextsMadeOrClonedLaterFollowThemeSizeAndLanguage) {
    Launch();
    SceneObject& original = AddText(Scene::Templates(), "label", Words::Key("nav", "Home")).Object();
    // The clone is made before the changes below, so it has to follow them as an existing label,
    // with nothing but its copied components to go by.
    const Label& clone = *original.Clone(Stage::At("UI")).Get<Label>();
    EXPECT_EQ(clone.fontSize, Style::Body.size + 3);

    The<theme_change>().SetDarkMode(true);
    The<fontadjuster>().SelectMedium();
    The<UILanguageMapper>().ApplyLanguage("nav", {{"Home", "ホーム"}});
    The<LocaleDisplay>().Apply("jp");
    // The label is read only after a frame has run, which gives it the chance to take up the
    // changes.
    stage->Frames();
    EXPECT_EQ(clone.color, Palette::Text.light);
    EXPECT_EQ(clone.fontSize, Style::Body.size);
    EXPECT_EQ(clone.text, "ホーム");
    EXPECT_EQ(clone.font.family, FontFallbacks::Japanese);
}

TEST_F(TheShell, ItsTextsAreWholeInEveryLanguage) {
    const std::pair<QString, QString> pages[] = {{"btn-terminology", Screens + "pnl-terminology"},
                                                 {"btn-contactus", Screens + "pnl-Contactus"},
                                                 {"btn-about", Screens + "pnl-about"},
                                                 {"btn-disclaimer", Screens + "pnl-disclaimer"},
                                                 {"btn-tutorial", "UI/pnl-tutorial"}};
    for (const auto& edition : BundledTextManifest::Hashes) {
        // The app is launched anew for each edition, so its pages are built in that language and
        // not switched over from the one before.
        LaunchIn(edition.language);
        QStringList faulty = FaultyLabels(Stage::At("UI/screencontainer/pnl-bottomnavbar")) +
                             FaultyLabels(Stage::At(Screens + "pnl-home/tabs"));
        for (const auto& [entry, page] : pages) {
            TapMenuEntry(entry);
            faulty += FaultyLabels(Stage::At(page));
        }
        // The menu is shown directly and not by a tap, then given a frame before its labels are
        // measured.
        Stage::At("UI/pnl-menu").SetActive(true);
        stage->Frames();
        // The faults of one language are collected first, so a single failure lists them together
        // with the paths of the labels.
        EXPECT_THAT(faulty + FaultyLabels(Stage::At("UI/pnl-menu")), testing::IsEmpty()) << edition.language;
    }
}

}  // namespace
}  // namespace tovrel
