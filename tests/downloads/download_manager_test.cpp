/*
 * Drives the download manager through its buttons against a scripted host, and compares the
 * message shown, the requests the host counted and the files on disk. Six knots, a to f, are on
 * offer. What outlives a restart is the installed bundles, the preferences and the checkpoint of
 * the running batch; together they decide what a new run may still fetch. A batch opens a window
 * of 24 hours, in which each knot has a budget of four requests.
 */
#include "downloads/download_scene.h"
#include "downloads/panel/download_window.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/ui.h"
#include "support/file_faults.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const QString InADay = "Download All will be available again in 24 hours.";

class DownloadManagerTest : public DownloadScene {
protected:
    // The condition already holds when a tap started nothing, so this also serves for runs that
    // are refused.
    void FinishBatch(double seconds = 30) {
        WaitFor([&] { return !manager_->isDownloadAllRunning; }, seconds);
    }
    void DownloadAll() {
        Tap(*manager_->downloadAllButton);
        FinishBatch();
    }
    /// Starts a run that installs "a" and "b" and then hangs on the next three.
    void StartHangingRun() {
        // The first request for each of these hangs, and the next one would get the bundle.
        for (const char* id : {"c", "d", "e"}) Script(id, {Stalling(), {bundle_}});
        Tap(*manager_->downloadAllButton);
        // Three downloads run at a time, so while c, d and e are held there is no place for f.
        // Every test that starts here has two knots installed, three under way and one not yet
        // requested.
        WaitFor([&] { return host_.Held() == 3; });
    }
    // The first tap asks for confirmation and the second gives it.
    void RemoveAll() {
        Tap(*manager_->removeAllDownloadsButton);
        Tap(*manager_->removeAllDownloadsButton);
    }
    // The result of a run gives way after about three seconds to the message that stays.
    QString LastingMessage() {
        stage_->Advance(3.1);
        return Message();
    }
    static void OpenWindow(std::chrono::seconds left) {
        // The start is moved back so that the given time is left: for 80 minutes it lies 22 hours
        // and 40 minutes ago, for zero exactly a day.
        DownloadWindow::StartDownloadAllCooldown(QDateTime::currentSecsSinceEpoch() - 24 * 3600 + left.count());
    }
};

TEST_F(DownloadManagerTest, FetchesWhatIsMissingAndThenWaitsADay) {
    // With b on disk, five requests must be enough for six files.
    Install({"b"});
    DownloadAll();
    EXPECT_THAT(OnDisk(), SizeIs(6));
    EXPECT_EQ(host_.Count("/PlatformBundles"), 5);
    EXPECT_EQ(Look(*rows_[0]), "done");
    EXPECT_EQ(Message(), "All 3D Knots are downloaded");
    EXPECT_EQ(LastingMessage(), InADay);
    EXPECT_FALSE(manager_->downloadAllButton->interactable);

    OpenWindow(std::chrono::seconds(0));
    // The window was changed behind the manager's back, and it takes up to half a minute to
    // notice.
    stage_->Advance(31);
    EXPECT_EQ(Message(), "");
    DownloadAll();
    EXPECT_EQ(LastingMessage(), "") << "A run with nothing to fetch opens no window";
}

TEST_F(DownloadManagerTest, ARestartOffersExactlyTheRestAndRemembersTheRequestsUsed) {
    StartHangingRun();
    EXPECT_EQ(Requests("f"), 0);
    // From here on the host has no bundle for c, so its later requests fail.
    host_.Forget(Target("c"));
    // An orderly end writes nothing, so what follows holds for a process that is killed, too.
    const QByteArray checkpoint = Files::Read(DownloadWindow::DownloadAllRecoveryPath());
    const QByteArray preferences = Files::Read(DataPath("preferences.json"));
    Restart();
    EXPECT_EQ(Files::Read(DownloadWindow::DownloadAllRecoveryPath()), checkpoint);
    EXPECT_EQ(Files::Read(DataPath("preferences.json")), preferences);
    EXPECT_EQ(Message(), "Download stopped before finishing. Tap again to get the remaining 4.");

    DownloadAll();
    // One request each, so the restart did not fetch again what was installed.
    EXPECT_EQ(Requests("a") + Requests("b"), 2);
    // The request that hung before the restart counts, which leaves c three more within its budget
    // of four.
    EXPECT_EQ(Requests("c"), 4);
    EXPECT_EQ(log_.Take("Download All: c not installed after 4 requests this window"), 1);
    EXPECT_THAT(OnDisk(), SizeIs(5));
    EXPECT_EQ(LastingMessage(), "Downloaded: 5/6 (1 failed)\n" + InADay);
    EXPECT_FALSE(manager_->downloadAllButton->interactable);
}

TEST_F(DownloadManagerTest, EveryKindOfBadAnswerIsTriedAgainAndLeavesNoFile) {
    // A script's last answer is repeated, so c gets a bundle 100 bytes short each time and uses up
    // its four requests. The others get one bad answer and then a good one, two requests each and
    // six together.
    Script("c", {{bundle_.chopped(100)}});
    Script("d", {{.body = bundle_, .fault = Reply::Fault::Drop}, {bundle_}});
    Script("e", {Stalling(), {bundle_}});
    Script("f", {{.status = 404}, {bundle_}});
    DownloadAll();
    EXPECT_EQ(log_.Take("Download stalled for e"), 1);
    EXPECT_EQ(log_.Take("c not installed after 4 requests"), 1);
    EXPECT_EQ(Requests("c"), 4);
    EXPECT_EQ(Requests("d") + Requests("e") + Requests("f"), 6);
    EXPECT_THAT(OnDisk(), ElementsAre("a.bundle", "b.bundle", "d.bundle", "e.bundle", "f.bundle"));
    EXPECT_EQ(Message(), "Downloaded: 5/6 (1 failed)");
}

TEST_F(DownloadManagerTest, AMinuteOfflineEndsTheRunWithoutSpendingRequests) {
    device_.reachable = false;
    Tap(*manager_->downloadAllButton);
    // The run gives up after a minute offline. At 55 seconds it must still be waiting, and the 10
    // seconds allowed below take it past the limit.
    stage_->Advance(55);
    EXPECT_EQ(log_.Take("Failed to fetch knot list"), 1);
    EXPECT_TRUE(manager_->isDownloadAllRunning);
    EXPECT_EQ(Message(), "Downloaded: 0/6\nWaiting for a connection…");
    FinishBatch(10);
    EXPECT_EQ(Message(), "Downloaded: 0/6\nNo connection. Tap again when you are online.");
    EXPECT_EQ(host_.Count("/PlatformBundles"), 0);
    EXPECT_TRUE(manager_->downloadAllButton->interactable);
    // No request was made, so no window opens and all six knots are still on offer.
    EXPECT_EQ(LastingMessage(), "Download stopped before finishing. Tap again to get the remaining 6.");
}

TEST_F(DownloadManagerTest, StopSaysSoAtOnceAndCallsNothingFailed) {
    StartHangingRun();
    manager_->CancelDownloadAll();
    // The downloads are still held here, so the message must not wait for them.
    stage_->Frames();
    EXPECT_EQ(Message(), "Downloaded: 2/6\nStopping… The downloads under way finish first.");
    host_.Release();
    FinishBatch();
    // The three downloads under way still count, 2 + 3 = 5, while f is never requested and is not
    // called failed.
    EXPECT_EQ(Message(), "Downloaded: 5/6\nStopped.");
    EXPECT_EQ(Requests("f"), 0);
    EXPECT_EQ(LastingMessage(), "Download stopped before finishing. Tap again to get the remaining 1.");
}

TEST_F(DownloadManagerTest, WithoutAListOrACheckpointNothingStartsAndTheButtonComesBack) {
    {
        // Without a checkpoint the requests used could not be remembered after a restart, so the
        // run must not send any.
        const FileFaults full("write", "download_all_batch");
        DownloadAll();
    }
    EXPECT_EQ(Message(), "Downloaded: 0/6 (6 failed)");
    host_.Serve("/data/knots-en.json", "<html>");
    DownloadAll();
    EXPECT_EQ(Message(), "No 3D knots found.");
    EXPECT_EQ(manager_->totalSizeLabel->text, "Total size: N/A");
    EXPECT_EQ(host_.Count("/PlatformBundles"), 0);
    EXPECT_TRUE(manager_->downloadAllButton->interactable);
}

TEST_F(DownloadManagerTest, AWindowWithoutACheckpointIsRescuedOnce) {
    // The window is open but no checkpoint says what was fetched, as if that file had been lost.
    OpenWindow(std::chrono::minutes(80));
    host_.Forget(Target("f"));
    Restart();
    DownloadAll();
    // The host saw one request while the log speaks of four: the rescue treats three as already
    // used, so each knot gets a single try.
    EXPECT_EQ(Requests("f"), 1);
    EXPECT_EQ(log_.Take("f not installed after 4 requests"), 1);

    // Losing the checkpoint a second time brings no further rescue within the same window. The 80
    // minutes left are rounded up to 2 hours.
    Files::Delete(DownloadWindow::DownloadAllRecoveryPath());
    Restart();
    EXPECT_EQ(Message(), "Download All will be available again in 2 hours.");
    OpenWindow(std::chrono::seconds(20));
    // The window follows the system clock, which the stage does not move, so about 20 seconds are
    // still left and are rounded up to a minute.
    stage_->Advance(31);
    EXPECT_EQ(Message(), "Download All will be available again in 1 minute.");
}

TEST_F(DownloadManagerTest, TheEstimateAddsWhatTheHostStatesAndFollowsTheLanguage) {
    for (const QString& id : Knots) host_.Forget(Target(id));
    // The host states 1024 bytes for a and 512 for f, together 1536 or 1.5 KB. It has nothing for
    // b, which adds nothing to the sum and does not spoil it.
    host_.Serve(Target("a"), QByteArray(1024, 0));
    host_.Serve(Target("f"), QByteArray(512, 0));
    host_.Serve("/data/knots-en.json", R"({"knots": [{"id": "a"}, {"id": "b"}, {"id": "f"}]})");
    Restart();
    EXPECT_EQ(manager_->totalSizeLabel->text, "Total size: 1.5 KB");
    // Setting the field is enough: the label follows within a few frames, with the decimal comma
    // of the new language.
    manager_->currentLanguage = "de";
    stage_->Frames();
    EXPECT_EQ(manager_->totalSizeLabel->text, "Gesamtgröße: 1,5 KB");
}

TEST_F(DownloadManagerTest, RemoveAllDuringARunLetsNothingInstallLate) {
    StartHangingRun();
    // This leftover is no installed knot, so the message below must count 2 and not 3.
    Files::Write(BundleStore::GetBundleSavePath("x") + ".unusable", "old");
    Tap(*manager_->removeAllDownloadsButton);
    // The question lapses within these six seconds. If the first tap still counted, the next one
    // would already delete.
    stage_->GetEngine().Step(6);
    RemoveAll();
    EXPECT_EQ(Message(), "Removed 2 downloaded 3D knots.") << "A tap after six seconds must only ask again";
    EXPECT_FALSE(BundleStore::IsBundleDownloadedCached("a"));

    // The three held downloads end only after the removal, and what they bring must not be
    // installed.
    host_.Release();
    FinishBatch();
    // a and b were fetched in this window and are not offered again before it ends. That leaves c,
    // d, e and f, the 4 of 6.
    EXPECT_EQ(LastingMessage(),
              "Tap again to get 4 of the 6 missing 3D knots.\n"
              "Download All can fetch the others in 24 hours.");
    EXPECT_THAT(OnDisk(), IsEmpty());
    EXPECT_EQ(Look(*rows_[0]), "arrow");
}

TEST_F(DownloadManagerTest, RemoveAllSaysWhatItCouldNotDelete) {
    Install({"a"});
    // The deletion of this one file fails for the rest of the test, so its row must go on showing
    // the knot as installed.
    const FileFaults locked("delete", "a.bundle");
    RemoveAll();
    stage_->Frames(3);
    EXPECT_EQ(Message(), "Some 3D knots could not be removed (1). Try again.");
    EXPECT_EQ(Look(*rows_[0]), "done");
    EXPECT_TRUE(manager_->removeAllDownloadsButton->interactable);
}

TEST_F(DownloadManagerTest, AConfirmationPanelWithoutOptionsGetsThem) {
    Install({"a"});
    // The panel holds only its question, so the manager has to add the options itself.
    SceneObject& dialog = Stage::At("UI").AddChild("dialog", Box::Bottom(600));
    manager_->removeAllConfirmationPanel = dialog;
    manager_->removeAllConfirmationText = AddLabel(dialog, "question", {}, 40, Color::White());
    Tap(*manager_->removeAllDownloadsButton);
    EXPECT_EQ(manager_->removeAllConfirmationText->text, "Remove 1 Downloaded 3D Knot?") << "No window, no wait";
    // The question is child 0 and the added options follow it, so this taps the second option.
    stage_->Tap(dialog.Child(2));
    EXPECT_TRUE(manager_->keepCustomListDownloadsToggle->IsOn());

    manager_->CancelRemoveAll3DDownloads();
    OpenWindow(std::chrono::minutes(1));
    Tap(*manager_->removeAllDownloadsButton);
    EXPECT_EQ(manager_->removeAllConfirmationText->text,
              "Remove 1 Downloaded 3D Knot?\nDownload All cannot fetch them again for 1 minute, but each knot can "
              "still be downloaded on its own.");
    // Opening the panel again reuses the two options; adding them anew would give five children.
    EXPECT_EQ(dialog.ChildCount(), 3);
    EXPECT_THAT(OnDisk(), SizeIs(1));
}

TEST_F(DownloadManagerTest, TheRefreshOverwritesWhatItCanAndKeepsTheRest) {
    Install({"a", "b"});
    EXPECT_FALSE(manager_->refreshUpdatedKnotsButton->interactable);
    const QByteArray newer = SampleBundle(7);
    Script("a", {{newer}});
    // This bundle is refused at each of the four attempts, so b must keep the file it has.
    Script("b", {{SampleBundle(0)}});
    // Five entries come to two refreshes and one skip: the a with a space is the same knot as the
    // first, and the empty id is dropped.
    manager_->updatedKnotIds = {"a", " a", "b", "tie", ""};
    manager_->RefreshUpdatedKnotBundles();
    FinishBatch();

    EXPECT_EQ(Message(), "Updated: 1/2 (1 failed, 1 skipped)");
    EXPECT_EQ(log_.Take("Permanently failed to refresh b after 4 attempts"), 1);
    EXPECT_EQ(Files::Read(BundleStore::GetBundleSavePath("a")), newer);
    EXPECT_EQ(Files::Read(BundleStore::GetBundleSavePath("b")), bundle_);
    EXPECT_EQ(Look(*rows_[1]), "done") << "The model that stays is installed";
    EXPECT_EQ(Preferences::GetString("3DBundleVersion_a"), "1.0.0");
    // A version recorded for b would claim an update that its old file never got.
    EXPECT_FALSE(Preferences::HasKey("3DBundleVersion_b"));
}

TEST_F(DownloadManagerTest, LegacyFilesAreRemovedAtTheFirstStartThatCan) {
    // This key marks the cleanup as done. Without it the next start tries again.
    Preferences::DeleteKey("LegacyCdnProtectionCleanupV1");
    Preferences::Save();
    Files::Write(DataPath("AssetBundles/3d_soft_deleted/a.bundle"), "old");
    Files::Write(DataPath("AssetBundles/3d_download_guard.json.bak"), "old");
    {
        // One file cannot be deleted at this start, so the cleanup must stay pending and be
        // finished once the fault is gone.
        const FileFaults locked("delete", "guard");
        Restart();
    }
    Install({"a"});
    EXPECT_THAT(Files::List(DataPath("AssetBundles")), IsEmpty());
    EXPECT_THAT(Files::ListFolders(DataPath("AssetBundles")), ElementsAre(BundleStore::GetBundleSaveDirectory()));
}

}  // namespace
}  // namespace tovrel
