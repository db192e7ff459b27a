/*
 * Follows the catalogue from its sources to the screen: a bundled edition, a cache file, or a
 * fetch from the test host. Loading installs the host, and tests damage the editions when they
 * want the app to turn to the cache or the network. Replies are set up before the action that asks
 * for them; a test then waits for a load state and checks rows, notices and files. FailingHost
 * runs its tests once for each kind of failure, with and without a cache.
 */
#include "catalogue/catalogue_test.h"
#include "catalogue/loading/bundled_knot_text.h"
#include "engine/io/preferences.h"
#include "model/content_manifest.h"
#include "support/file_faults.h"

namespace tovrel {
namespace {

using testing::ElementsAre;

constexpr const char* English = "/data/knots-en.json";
constexpr const char* SavedNotice = "Showing saved content. Refresh is unavailable.";

// The id is the same whatever the name, so catalogues made with this in two languages describe one
// knot.
KnotList OneKnot(const QString& name) {
    return {{.id = "00000000-0000-4000-8000-000000000001", .name = name}};
}

QByteArray Body(const KnotList& knots) {
    return ToJsonText(knots).toUtf8();
}

class Loading : public CatalogueTest {
protected:
    // The host is a member and so already built when this body runs. The app is not launched here,
    // which leaves each test time to prepare replies and files.
    Loading() { UseHost(host); }

    bool Reaches(KnotLoadState state) {
        return stage->RunUntil([&] { return Catalogue().LoadState() == state; }, 2);
    }
    static Label& StatusLine() { return *Catalogue().status.loadStatusText; }

    TestHost host{BuildPath("host")};
};

TEST_F(Loading, AnEditionWinsOutrightAndBringsItsThumbnails) {
    SeedCatalogueCache(OneKnot("Cached"));
    OpenList();
    EXPECT_EQ(Catalogue().LoadState(), KnotLoadState::Ready);
    EXPECT_EQ(std::ssize(Catalogue().AllKnots()), BundledTextManifest::KnotCount);
    EXPECT_TRUE(Rows()[0]->Find<Image>(RowPart::Thumbnail)->sprite.GetTexture());
    // Neither the list nor the thumbnails may cause a request when the edition is there.
    EXPECT_EQ(host.Count("/data/") + host.Count("/thumbnail/"), 0);
    EXPECT_EQ(Toast(), "");

    SwitchLanguage("es");
    SwitchLanguage("fr");
    // After English, Spanish and French, the Spanish text is still ready and the English one no
    // longer is. The capitals show that the case of the code does not matter.
    EXPECT_TRUE(BundledKnotText::IsReady("ES"));
    EXPECT_FALSE(BundledKnotText::IsReady("en"));
}

struct Failure {
    const char* name;
    bool online;
    Reply reply;

    // Gives each case its name in the test list, by way of PrintToStringParamName below.
    friend void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }
};

class FailingHost : public Loading, public testing::WithParamInterface<Failure> {
protected:
    FailingHost() {
        DamageEditions(device);
        device.reachable = GetParam().online;
        host.Script(English, {GetParam().reply});
    }

    void OpenListAndOutwaitTheHost() {
        OpenList();
        // A silent host never answers, so the time has to pass until the app itself gives up.
        if (GetParam().reply.fault == Reply::Fault::Silence) stage->GetEngine().Step(15);
    }
};

TEST_P(FailingHost, WithoutACacheTheLineOffersARetryThatRecovers) {
    OpenListAndOutwaitTheHost();
    ASSERT_TRUE(Reaches(KnotLoadState::Unavailable));
    EXPECT_TRUE(Says("Couldn’t load knots."));
    // A failed fetch must not leave a cache file behind, or the next start would take it for a
    // catalogue.
    EXPECT_FALSE(CatalogueCache("en").Exists());

    device.reachable = true;
    host.Serve(English, Body(OneKnot("Fetched")));
    stage->Tap(StatusLine().Object());
    ASSERT_TRUE(Reaches(KnotLoadState::Ready));
    EXPECT_THAT(Titles(), ElementsAre("Fetched"));
    EXPECT_FALSE(StatusLine().Object().IsActive());
    // The timestamp comes with a successful fetch. In the test below, where the fetch fails, it
    // must stay absent, so that the cache remains due and a later load tries again.
    EXPECT_TRUE(Preferences::HasKey("KnotListCacheTimestamp_en"));
}

TEST_P(FailingHost, ACacheIsShownAtOnceAndKept) {
    SeedCatalogueCache(OneKnot("Cached"));
    OpenListAndOutwaitTheHost();
    EXPECT_THAT(Titles(), ElementsAre("Cached"));
    ASSERT_TRUE(stage->RunUntil([] { return Toast() == SavedNotice; }, 2));
    EXPECT_EQ(Catalogue().LoadState(), KnotLoadState::Cached);
    // Compared byte for byte: the failed reply must not have touched the file.
    EXPECT_EQ(Files::Read(CatalogueCache("en").Path()), Body(OneKnot("Cached")));
    EXPECT_FALSE(Preferences::HasKey("KnotListCacheTimestamp_en"));
}

// HttpError carries a valid empty list, so only its status tells that it must not be used.
// Nonsense is the opposite case, where the reply arrives but the body is not a knot list.
INSTANTIATE_TEST_SUITE_P(, FailingHost,
                         testing::Values(Failure{"Offline", false, {"[]"}},
                                         Failure{"TimeOut", true, {"[]", 200, Reply::Fault::Silence}},
                                         Failure{"HttpError", true, {"[]", 503}},
                                         Failure{"Nonsense", true, {"<html>"}}),
                         testing::PrintToStringParamName());

TEST_F(Loading, WithoutKnotsTheTipWaitsAndEachTapDoesOneThing) {
    // Set before the launch, so that the release notes and the tip come up as on a first start.
    skipFirstStartPopUps = false;
    DamageEditions(device);
    device.reachable = false;
    Launch();
    TapAndWait("UI/overlays/pnl-releasenotes/btn-gotit");
    TapTab("btn-completeList");
    ASSERT_TRUE(Reaches(KnotLoadState::Unavailable));
    const SceneObject& tip = OnPage("pnl-knotlist", "pnl-downloadtutorial");
    const SceneObject& retry = *StatusLine().Object().Find(KnotLoadStatus::RetryCueName);
    EXPECT_FALSE(tip.IsActive()) << "the tip points at an arrow that no row shows";
    ASSERT_TRUE(retry.IsActive());
    EXPECT_LT(retry.ScreenRect().max.y, StatusLine().Object().ScreenRect().Center().y) << "below the text";

    // The cue lies within the status line, which answers taps as well. The log is counted after
    // each tap to show that one tap starts one refresh, not two.
    const auto tapRetry = [&] {
        stage->Tap(retry.ScreenRect().Center());
        stage->Advance(0.35);
    };
    tapRetry();
    EXPECT_EQ(log.Take("[Knot List] Forced cache refresh"), 1);
    stage->Advance(20);
    EXPECT_FALSE(tip.IsActive()) << "the tip's clock waits with it";

    device.reachable = true;
    host.Serve(English, Body(OneKnot("Fetched")));
    tapRetry();
    ASSERT_TRUE(Reaches(KnotLoadState::Ready));
    EXPECT_EQ(log.Take("[Knot List] Forced cache refresh"), 1);
    EXPECT_FALSE(retry.IsActiveInHierarchy());
    stage->Advance(1);
    ASSERT_TRUE(tip.IsActive());
    stage->Tap(*tip.FindDescendant(u"btn-close"));
    stage->Advance(0.35);
    EXPECT_FALSE(tip.IsActive());
    // Closing the tip must not reach the status line behind it and start another refresh.
    EXPECT_EQ(log.Take("[Knot List] Forced cache refresh"), 0);
}

TEST_F(Loading, OnlyAChangedCatalogueRebuildsTheListAndAnyFieldCounts) {
    KnotList knots = OneKnot("Reef");
    // The host serves just what the cache holds, so the fetch finds nothing new and the rows are
    // left standing.
    host.Serve(English, Body(knots));
    OpenListOf(knots);
    ASSERT_TRUE(Reaches(KnotLoadState::Ready));
    EXPECT_EQ(log.Take("[Parse] Knot list unchanged; skipped full UI rebuild."), 1);

    Search("parcel");
    EXPECT_TRUE(Says("No knots found"));
    // Only the host knows the new tag. The search stays in the field, and its outcome shows which
    // catalogue is in use.
    knots[0].tags = {"tie a parcel"};
    host.Serve(English, Body(knots));
    Catalogue().Start(Catalogue().LoadKnotListWithSpinner());
    stage->Advance(1);
    EXPECT_TRUE(Says("No knots found")) << "an unforced load leaves a fresh cache alone";

    // The forced fetch brings a change in the tags alone, which must be enough to rebuild the list
    // and let the waiting search find Reef.
    Catalogue().ForceRefreshCache();
    ASSERT_TRUE(Reaches(KnotLoadState::Ready));
    EXPECT_THAT(Titles(), ElementsAre("Reef"));

    // An empty list is a valid answer, so the state is Empty and not Unavailable.
    host.Serve(English, "[]");
    Catalogue().ClearKnotListCache();
    ASSERT_TRUE(Reaches(KnotLoadState::Empty));
    EXPECT_TRUE(Says("No knots are available."));
}

TEST_F(Loading, AFailedCacheWriteKeepsTheOldFileAndIsNotReportedAsFresh) {
    host.Serve(English, Body(OneKnot("Fetched")));
    // Fails the move for the cache file and stays in force to the end of the test. The fetch
    // itself succeeds, yet the rows and the notice must go by the old file that is still on disk.
    const FileFaults faults("move", "knotsstore_en");
    OpenListOf(OneKnot("Cached"));
    ASSERT_TRUE(stage->RunUntil([] { return Toast() == SavedNotice; }));
    EXPECT_THAT(Titles(), ElementsAre("Cached"));
    EXPECT_EQ(log.Take("[Knot List] Failed to write file 'knotsstore_en.json': "), 1);
}

TEST_F(Loading, ALanguageSwitchDropsTheFetchInFlightAndHidesTheOldRows) {
    // Spanish gets a good reply that the host holds back until Release, so the fetch is still open
    // when the language changes again.
    host.Script("/data/knots-es.json", {{Body(OneKnot("Nudo")), 200, Reply::Fault::Silence}});
    host.Serve("/data/knots-fr.json", Body(OneKnot("Nœud")));
    host.Serve(English, Body(OneKnot("Reef")));
    OpenListOf(OneKnot("Reef"));

    SwitchLanguage("es");
    ASSERT_TRUE(stage->RunUntil([&] { return host.Held() > 0; }));
    EXPECT_EQ(Catalogue().LoadState(), KnotLoadState::Loading);
    // While Spanish loads, the English rows must not stand under the new language.
    EXPECT_THAT(Titles(), ElementsAre());
    SwitchLanguage("fr");
    host.Release();
    ASSERT_TRUE(Reaches(KnotLoadState::Ready));
    // Gives the late Spanish reply time to do harm. It may neither replace the French row nor be
    // written to a cache.
    stage->Advance(1);
    EXPECT_THAT(Titles(), ElementsAre("Nœud"));
    EXPECT_FALSE(CatalogueCache("es").Exists());
}

TEST_F(Loading, AnotherLanguageIsSearchedInEnglishTooOnceThatCatalogueIsFetched) {
    Preferences::SetString("selected_language", "es");
    host.Serve("/data/knots-es.json", Body(OneKnot("As de guía")));
    host.Serve(English, Body(OneKnot("Bowline")));
    DamageEditions(device);
    // An English cache that cannot be parsed, so the English names have to be fetched.
    Files::WriteText(CatalogueCache("en").Path(), "[{");
    OpenList();
    Search("bowline");
    // The Spanish knot does not contain the word. It is found through the English knot of the same
    // id, once that catalogue has arrived.
    EXPECT_TRUE(stage->RunUntil([] { return Titles() == QStringList{"As de guía"}; }));
    EXPECT_EQ(Files::Read(CatalogueCache("en").Path()), Body(OneKnot("Bowline")));
}

}  // namespace
}  // namespace tovrel
