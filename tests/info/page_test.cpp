/*
 * Drives the knot information page of a launched app and checks what it shows, colours, hides and
 * opens. Knots reach the page by name, by a request for an id, or as raw JSON handed straight to
 * its populate method. The heart and list marks are compared with the catalogue, which holds the
 * favourites and lists that page and catalogue share. What a test prepares on the device or in the
 * cache has to be in place before Launch.
 */
#include "frame/appearance/theme_change.h"
#include "frame/contact/outside_links.h"
#include "info/info_test.h"
#include "info/record/info_files.h"
#include "support/other_catalogue.h"

namespace tovrel {
namespace {

using player_driver::Knot;
using InfoPageTest = InfoTest;

TEST_F(InfoPageTest, FillsItsSectionsOfflineAndOpensASimilarKnot) {
    Launch();
    OpenDetails("Fisherman's Knot");
    EXPECT_EQ(Info().LoadState(), KnotLoadState::Ready);
    EXPECT_EQ(Info().abokText->text, "ABOK #1414");
    for (const char* text : {"English knot, True lover's knot", "• Two knots slide together", "Disadvantages",
                             "Do not use it for climbing", "• Mending a broken guy line", "Add a note"}) {
        EXPECT_TRUE(Says(text)) << text;
    }

    Tap(Info().similarKnotContainer->Child(0));
    // The viewer already holds the new id when Tap returns, while the information page may need
    // more frames, so its name is awaited.
    EXPECT_EQ(player_driver::Viewer().assetbundleName, Knot("Sheet Bend").id);
    EXPECT_TRUE(stage->RunUntil([] { return ShownName() == "Sheet Bend"; }));
}

TEST_F(InfoPageTest, HeartAgreesWithTheCatalogueTheThemeAndTheKnot) {
    Launch();
    OpenDetails("Bowline");
    const KnotData bowline = Knot("Bowline");
    // Both colours are held by reference, so each later check reads what the button shows at that
    // moment. A copy would keep the colour from before the first tap.
    const Color& heart = Info().outsidefavoriteButtonImage->color;
    const Color& list = Info().outsidemyListButtonImage->color;

    Tap(*Info().outsidefavoriteButton);
    EXPECT_TRUE(Catalogue().lists.IsFavorite(bowline.id));
    EXPECT_TRUE(Files::Exists(GetFavoriteInfoPath(bowline.id, "en")));
    EXPECT_EQ(heart, CollectionButtons::FavoriteColor);
    ASSERT_TRUE(Catalogue().lists.SaveCustomLists([&](CustomKnotLists& lists) {
        lists.push_back({"Boat", {bowline}});
    }));
    // The list was saved through the catalogue and not through the page, so the colours are worked
    // out again before the list mark is read.
    Info().UpdateFavoriteAndListButtonColors();
    EXPECT_EQ(list, CollectionButtons::ListedColor);

    // A knot whose information never arrives must not inherit the red heart or the gold list mark.
    Info().RequestKnot("unknown");
    EXPECT_EQ(heart, Color::White());
    EXPECT_EQ(list, Color::White());
    // With no knot on the page both marks are idle, and the idle colour itself depends on the
    // theme: white before this call, LightIdleColor after it.
    The<theme_change>().SetDarkMode(true);
    EXPECT_EQ(heart, CollectionButtons::LightIdleColor);
    EXPECT_EQ(list, CollectionButtons::LightIdleColor);

    // The bowline is still a favourite from the first tap, so this tap removes it, and the
    // information file saved with it has to go as well.
    Info().RequestKnot(bowline.id);
    Tap(*Info().outsidefavoriteButton);
    EXPECT_FALSE(Catalogue().lists.IsFavorite(bowline.id));
    EXPECT_FALSE(Files::Exists(GetFavoriteInfoPath(bowline.id, "en")));

    // This toggle bypasses the page and no refresh follows, so the heart must follow the catalogue
    // by itself.
    Catalogue().ToggleFavorite(bowline);
    EXPECT_EQ(heart, CollectionButtons::FavoriteColor);
}

TEST_F(InfoPageTest, WithoutItsInformationAKnotIsKeptFromItsCatalogueRecord) {
    // Both preparations come before Launch, so the app starts with damaged editions and a
    // catalogue list read from the cache.
    DamageEditions(device);
    SeedCatalogueCache(ParseKnotList(Files::ReadText(BuildPath("host/data/knots-en.json"))));
    Launch();
    const KnotData bowline = Knot("Bowline");
    player_driver::Open(*stage, bowline);
    ASSERT_TRUE(stage->RunUntil([] { return Info().LoadState() == KnotLoadState::Unavailable; }));
    // With no information loaded, a favourite can be built only from the catalogue's record. The
    // comparison below therefore covers the whole record and not just its id.
    ASSERT_EQ(Info().currentKnotData, nullptr);

    Tap(*Info().outsidefavoriteButton);
    ASSERT_EQ(Catalogue().lists.FavoriteKnots().size(), 1U);
    EXPECT_EQ(Catalogue().lists.FavoriteKnots()[0], bowline);
    EXPECT_EQ(Info().outsidefavoriteButtonImage->color, CollectionButtons::FavoriteColor);
    Tap(*Info().outsidemyListButton);
    EXPECT_TRUE(Catalogue().listPanel.myListPanel->IsActive());

    Catalogue().listPanel.ShowMyListPanel(std::nullopt);
    Tap(*Info().outsidefavoriteButton);
    EXPECT_FALSE(Catalogue().lists.IsFavorite(bowline.id));
    log.Take("Failed to fetch knot list: ");
}

TEST_F(InfoPageTest, ShowsOnlyLinksThatLeadToTheWeb) {
    Launch();
    OpenDetails("Bowline");
    // A knot without links has no such button at all. After a refused address, further down, the
    // button exists but is inactive, which is why that check can dereference the result.
    EXPECT_EQ(Info().contentParent->FindDescendant(u"btn-blog"), nullptr) << "the bowline has no link";
    EXPECT_EQ(Info().contentParent->FindDescendant(u"btn-video"), nullptr);

    ASSERT_TRUE(Info().PopulateFromJson(
        R"({"id": "x", "blogArticle": "file:///etc/passwd", "videoTutorial": "https://example.com/v"})"));
    stage->Frames(2);
    // Every link component found is tapped, yet the device records one address: the https one is
    // opened and the file one never gets that far.
    for (const open_website* link : Info().contentParent->GetAllInChildren<open_website>()) Tap(*link);
    EXPECT_EQ(device.openedUrls, QStringList{"https://example.com/v"});
    EXPECT_FALSE(Info().contentParent->FindDescendant(u"btn-blog")->IsActive());
    EXPECT_TRUE(Info().contentParent->FindDescendant(u"btn-video")->IsActive());
}

TEST_F(InfoPageTest, ShowsFourVariationsAndNoBlankLists) {
    Launch();
    OpenDetails("Bowline");
    // The list that holds only a blank counts as empty, so its heading is missing. The nameless
    // entry is shown as "No Name" and uses up a place: V1, No Name, V3 and V4 make four, and V5 is
    // dropped.
    ASSERT_TRUE(Info().PopulateFromJson(R"({"id": "x", "advantages": [" "], "variations":
        [{"name": "V1"}, {}, {"name": "V3"}, {"name": "V4"}, {"name": "V5"}]})"));
    EXPECT_TRUE(Says("No Name"));
    EXPECT_TRUE(Says("V4"));
    EXPECT_FALSE(Says("V5"));
    EXPECT_FALSE(Says("Advantages"));

    // A blank text, broken JSON and an object without content are all refused with one log entry
    // each. The page keeps its earlier content, as the check for V4 after the loop shows.
    for (const char* unusable : {" ", "[", "{}"}) {
        EXPECT_FALSE(Info().PopulateFromJson(unusable));
        EXPECT_EQ(log.Take("knot info JSON"), 1);
    }
    EXPECT_TRUE(Says("V4"));
}

TEST_F(InfoPageTest, OffersAButtonOnlyToASectionThatHasSomething) {
    Launch();
    OpenDetails("Scaffold Knot");  // it names no similar knot
    EXPECT_TRUE(Info().contentParent->FindDescendant(u"btn-usecases")->IsActive());
    EXPECT_FALSE(Info().contentParent->FindDescendant(u"btn-similar")->IsActive());

    // The same page is used again, so the button hidden for the previous knot has to come back.
    OpenDetails("Bowline");
    EXPECT_TRUE(Info().contentParent->FindDescendant(u"btn-similar")->IsActive());
}

TEST_F(InfoPageTest, ARowCopyParksItsRequestUntilThePageIsBack) {
    Launch();
    // This second component sits on a bare object outside the page, yet the knot it requests
    // appears on the page.
    auto& copy = Scene::Root().AddChild("btn-knot-display").AddChild("info").Add<load_knotinfo>();
    copy.RequestKnot(Knot("Bowline").id);
    EXPECT_EQ(ShownName(), "Bowline");

    Info().Object().SetActive(false);
    copy.RequestKnot(Knot("Reef Knot").id);
    // The request waits through 200 frames and must be reported once, not once per frame.
    // Activating the page delivers it without a new request.
    stage->Frames(200);
    EXPECT_EQ(log.Take("Request remains pending"), 1);
    Info().Object().SetActive(true);
    EXPECT_EQ(ShownName(), "Reef Knot");
}

}  // namespace
}  // namespace tovrel
