/*
 * Drives the whole app as a player would, through taps on tabs, rows and menus, and checks that
 * the files on the disk, the index, the rows and the messages agree about which 3D models are
 * installed. A test launches the app, with the test host when it needs the network, and restarts
 * it to see what was remembered. LaunchWith installs models without a download, and Rows reads the
 * downloaded page in the order in which it appears on the screen.
 */
#include "catalogue/rows/row_parts.h"
#include "downloads/manua_download.h"
#include "downloads/page/downloaded_knots_page.h"
#include "support/app_test.h"
#include "support/player_driver.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

using namespace player_driver;
using testing::ElementsAre;
using testing::IsEmpty;

const QString Screens = "UI/screencontainer/screens/";

class DownloadsAppTest : public AppTest {
protected:
    static QString Target(const KnotData& knot) { return "/PlatformBundles/manual/Android/" + knot.id + ".bundle"; }
    static QStringList OnDisk() {
        WaitForAllTasks();
        return Files::List(BundleStore::GetBundleSaveDirectory());
    }
    static DownloadedKnotsPage& List() { return The<DownloadedKnotsPage>(); }

    // The files are installed between two starts, so the app under test finds them at start-up
    // like models from an earlier session.
    void LaunchWith(const QStringList& names) {
        Launch();
        for (const QString& name : names) Installed(Knot(name));
        Restart();
    }

    /// The texts at `part` of the downloaded-3D page's rows, from the top.
    static QStringList Rows(const char* part = RowPart::Title) {
        std::vector<SceneObject*> rows = List().downloadContentParent->Children();
        std::erase_if(rows, [](const SceneObject* row) { return !row->IsActive(); });
        // The order of the children need not be the order on the screen, so rows are sorted by
        // their upper edge, with the largest y, the top row, first.
        std::ranges::sort(rows, std::greater(), [](const SceneObject* row) { return row->ScreenRect().max.y; });
        QStringList texts;
        for (const SceneObject* row : rows) texts << row->Find<Label>(part)->text;
        return texts;
    }

    void OpenTab() {
        TapTab("btn-downloaded");
        stage->Advance(0.3);
    }

    TestHost host{BuildPath("host")};
};

TEST_F(DownloadsAppTest, ThePlayerTurnsTo3DAndTakesOnlyTheModelThatWasPublished) {
    UseHost(host);
    Launch();
    const KnotData knot = Knot("Bowline");
    Open(*stage, knot);
    manua_download& download = *Stage::At("Systems/Downloads/Player").Get<manua_download>();
    const auto press = [&](const Button& button) {
        stage->Tap(button.Object());
        ASSERT_TRUE(stage->RunUntil([&] { return !download.isDownloadInProgress; }));
        FinishLoading(*stage);
    };

    // A sound bundle, but not with this knot's CRC.
    host.Serve(Target(knot), SampleBundle());
    press(*download.downloadButton);
    EXPECT_EQ(log.Take("could not be prepared for loading"), 3);
    // Only the sum of the two messages is fixed, at four, so the test does not depend on how they
    // divide.
    EXPECT_EQ(log.Take("is not a usable bundle") + log.Take("Failed to download"), 4);
    EXPECT_TRUE(Says("The 3D model that arrived was damaged, so it was not installed. Try again later."));
    EXPECT_THAT(OnDisk(), IsEmpty());
    EXPECT_FALSE(Viewer().LoadedKnot());

    // Dropping the served body uncovers the bundle in the host's own folder, which is the one that
    // matches this knot.
    host.Forget(Target(knot));
    press(*download.downloadButton);
    EXPECT_TRUE(Viewer().LoadedKnot());

    host.Serve(Target(knot), SampleBundle());
    press(*download.forceRedownloadButton);
    EXPECT_EQ(log.Take("Force re-download failed"), 1);
    // The forced download has failed by now, so the single file must be the one installed before
    // it.
    EXPECT_THAT(OnDisk(), ElementsAre(BundlePath(knot)));
    EXPECT_TRUE(
        Says("The 3D model that arrived was damaged, so it was not installed. Try again later. "
             "The model you already had is kept."));

    // The player, the list's row, the 3D page and the index all hold that the old model is installed.
    EXPECT_EQ(download.btn3ddlImage->sprite, download.completedSprite);
    EXPECT_TRUE(download.forceRedownloadButton->Object().IsActive());
    // Another knot is opened in between, so that the second opening has to load the kept file
    // again.
    Open(*stage, Knot("Prusik Knot"));
    Open(*stage, knot);
    EXPECT_TRUE(Viewer().LoadedKnot());
    TapTab("btn-completeList");
    The<load_knotList>().searchInput->SetText("Bowline");
    stage->Advance(0.5);
    const auto* row = FindRowByKnotId(*The<load_knotList>().view.contentParent, knot.id);
    ASSERT_TRUE(row);
    const manua_download& rowDownload = *row->Find(RowPart::DownloadButton)->Get<manua_download>();
    EXPECT_EQ(rowDownload.btn3ddlImage->sprite, rowDownload.completedSprite);
    EXPECT_TRUE(manua_download::IsBundleDownloadedCached(knot.id));
    OpenTab();
    EXPECT_THAT(Rows(), ElementsAre("Bowline"));
}

TEST_F(DownloadsAppTest, ARowsButtonDownloadsItsKnotAndThenOpensIt) {
    UseHost(host);
    Launch();
    TapTab("btn-completeList");
    The<load_knotList>().searchInput->SetText("Bowline");
    stage->Advance(0.5);
    const KnotData knot = Knot("Bowline");
    const SceneObject& button =
        *FindRowByKnotId(*The<load_knotList>().view.contentParent, knot.id)->Find(RowPart::DownloadButton);

    stage->Tap(button);
    ASSERT_TRUE(stage->RunUntil([&] { return manua_download::IsBundleDownloadedCached(knot.id); }));
    EXPECT_EQ(CurrentPage(), "pnl-knotlist");
    stage->Tap(button);
    FinishLoading(*stage);
    EXPECT_TRUE(Viewer().LoadedKnot());
    // One request in all shows that the second tap opened the installed model without downloading
    // it again.
    EXPECT_EQ(host.Count(Target(knot)), 1);
}

TEST_F(DownloadsAppTest, RemoveAllDuringARunKeepsOnlyWhatWasAskedAndEverythingAgrees) {
    UseHost(host);
    LaunchWith({"Bowline", "Clove Hitch", "Prusik Knot"});
    load_knotList& catalogue = The<load_knotList>();
    const KnotData kept = Knot("Bowline");
    ASSERT_TRUE(catalogue.ToggleFavorite(kept));
    ASSERT_TRUE(catalogue.lists.SaveCustomLists([](CustomKnotLists& lists) {
        lists.push_back({"Camp", {Knot("Clove Hitch")}});
    }));
    for (const KnotData& knot : catalogue.AllKnots()) {
        if (!Supports3DDownload(knot.id)) continue;
        // Each model gets its real bundle with a stalled reply, so requests stay open until
        // Release and the removal falls in the middle of the run.
        host.Script(Target(knot),
                    {{.body = Files::Read(BuildPath("host") + Target(knot)), .fault = Reply::Fault::Stall}});
    }

    manua_download& manager = The<manua_download>();
    TapMenuEntry("btn-downloads");
    stage->Tap(manager.downloadAllButton->Object());
    ASSERT_TRUE(stage->RunUntil([&] { return host.Held() == 3; }));
    stage->Tap(manager.removeAllDownloadsButton->Object());
    // Only the favourites are chosen to be kept, so Bowline stays, while Clove Hitch goes although
    // it is in the list "Camp".
    stage->Tap(manager.keepFavouriteDownloadsToggle->Object());
    stage->Tap(manager.confirmRemoveAllDownloadsButton->Object());
    // The held replies are let go after the removal, and a bundle that arrives this late must not
    // be installed.
    host.Release();
    stage->Advance(1);

    EXPECT_FALSE(manager.isDownloadAllRunning);
    EXPECT_TRUE(Says("Removed 2 downloaded 3D knots. Kept 1 used by Favourites or Custom Lists."));
    EXPECT_THAT(OnDisk(), ElementsAre(BundlePath(kept)));
    OpenTab();
    const QString size = FormatByteSize(Files::Size(BundlePath(kept)));
    EXPECT_THAT(Rows(), ElementsAre("Bowline"));
    EXPECT_THAT(Rows(RowPart::Description), ElementsAre("Size: " + size));
    EXPECT_TRUE(Says("Downloaded 3D: " + size + " (1)"));
    TapTab("btn-completeList");
    for (const manua_download* row : catalogue.view.contentParent->GetAllInChildren<manua_download>()) {
        // Compares two truth values, so the check fails both for a removed knot still marked as
        // done and for the kept one without its mark.
        EXPECT_EQ(row->btn3ddlImage->sprite == row->completedSprite, row->syncKnotID->text == kept.id);
    }
}

TEST_F(DownloadsAppTest, OfflineThePageListsTheModelsInTheOrderChosenLastTime) {
    LaunchWith({"Prusik Knot", "Bowline", "Clove Hitch"});
    OpenTab();
    EXPECT_THAT(Rows(), ElementsAre("Bowline", "Clove Hitch", "Prusik Knot"));

    TapAndWait(Screens + "pnl-downloaded/header/heading/btn-sorting");
    TapAndWait(Screens + "pnl-downloaded/header/pnl-sort/btn-sort-size");
    std::vector<qint64> sizes;
    for (const QString& id : Rows(RowPart::Id)) sizes.push_back(BundleStore::GetDownloadedBundleSizeBytes(id));
    // Equal sizes may stand in either order, so the test checks that sizes do not rise and expects
    // no fixed names.
    EXPECT_TRUE(std::ranges::is_sorted(sizes, std::greater()));

    TapAndWait(Screens + "pnl-downloaded/header/pnl-sort/btn-sort-za");
    // The order after the restart is still Z to A, so this call with 9 must leave the stored
    // choice as it was.
    List().SortDownloadPage(9);
    Restart();
    OpenTab();
    EXPECT_THAT(Rows(), ElementsAre("Prusik Knot", "Clove Hitch", "Bowline"));

    manua_download::ReportUnusableBundle(Knot("Bowline").id);
    stage->Advance(0.3);
    EXPECT_THAT(Rows(), ElementsAre("Prusik Knot", "Clove Hitch"));
}

TEST_F(DownloadsAppTest, ASecondSortDuringAChunkedOneLosesNoRow) {
    LaunchWith({"Prusik Knot", "Bowline", "Clove Hitch"});
    List().useVirtualizedDownloadList = false;
    // One row a frame spreads the sort of three rows over several frames, so the second sort below
    // arrives while the first is unfinished.
    List().downloadSortRowsPerFrame = 1;
    OpenTab();
    List().SetDownloadPageSortMode(KnotSortMode::Type);
    List().SetDownloadPageSortMode(KnotSortMode::AlphabeticalZA);
    stage->Advance(0.3);
    EXPECT_THAT(Rows(), ElementsAre("Prusik Knot", "Clove Hitch", "Bowline"));
}

TEST_F(DownloadsAppTest, AModelWhoseFileHasGoneShowsWhatTheHostSays) {
    UseHost(host);
    Launch();
    // 1 << 20 is 1,048,576 bytes, which the page shows as 1.00 MB.
    host.Serve(Target(Knot("Bowline")), QByteArray(1 << 20, 0));
    host.Script(Target(Knot("Prusik Knot")), {{.status = 404}});
    // Marks the knots as installed without writing a file, so the sizes can only come from the
    // host.
    for (const char* name : {"Bowline", "Prusik Knot"}) manua_download::MarkBundleDownloaded(Knot(name).id);
    OpenTab();
    ASSERT_TRUE(stage->RunUntil([] { return !Says("Checking..."); }));
    EXPECT_THAT(Rows(RowPart::Description), ElementsAre("Size: 1.00 MB", "Not found"));
}

TEST_F(DownloadsAppTest, AFreshInstallShowsTheNotesOnceAndFindsItselfUpToDate) {
    // Has to be cleared before Launch, or the notes would not come up.
    skipFirstStartPopUps = false;
    UseHost(host);
    Launch();
    EXPECT_TRUE(Says("Watch it being tied"));
    TapAndWait("UI/overlays/pnl-releasenotes/btn-gotit");
    Restart();
    EXPECT_FALSE(Says("Watch it being tied"));
    TapMenuEntry("btn-updates");
    EXPECT_TRUE(stage->RunUntil([] { return Says("App is up to date!"); }));
}

}  // namespace
}  // namespace tovrel
