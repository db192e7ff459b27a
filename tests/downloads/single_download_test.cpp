/*
 * Tests the download of single models through the rows of DownloadScene, from a tap to the file on
 * the disk, the state in BundleStore and the look of the row. Replies are scripted first, then a
 * button is tapped, and Finish waits until the row reports no download in progress. Two tests let
 * one file step after another fail until no fault fires, and check after each pass that a whole
 * model or none is left.
 */
#include "downloads/download_scene.h"
#include "downloads/row/download_active_knots.h"
#include "engine/io/files.h"
#include "engine/ui/ui.h"
#include "support/file_faults.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SingleDownloadTest : public DownloadScene {
protected:
    void Finish(const manua_download& row) {
        WaitFor([&] { return !row.isDownloadInProgress; });
    }
    void Download(const manua_download& row) {
        Tap(*row.downloadButton);
        Finish(row);
    }
    // Returns with more than 40 percent received, so part of the bundle has arrived and the reply
    // is still open when the test goes on.
    void StartStalling(const manua_download& row) {
        Script("a", {Stalling()});
        Tap(*row.downloadButton);
        WaitFor([] { return BundleStore::ProgressOf("a") > 0.4F; });
    }
};

TEST_F(SingleDownloadTest, InstallsOnALaterAttemptAndIsKnownAfterARestart) {
    // The three attempts get a 503, a bundle without its last byte, and the whole one. Only the
    // second brings data that is judged and refused, hence one log message.
    Script("a", {{.status = 503}, {bundle_.chopped(1)}, {bundle_}});
    Download(*rows_[0]);
    EXPECT_EQ(log_.Take("is not a usable bundle"), 1);
    EXPECT_THAT(OnDisk(), ElementsAre("a.bundle"));
    EXPECT_EQ(Look(*rows_[0]), "done");
    EXPECT_TRUE(manager_->removeAllDownloadsButton->interactable);

    // A cut file under the right name must not count as installed after the restart.
    Files::Write(BundleStore::GetBundleSavePath("b"), bundle_.chopped(1));
    Restart();
    Download(*rows_[0]);
    EXPECT_EQ(Look(*rows_[0]) + Look(*rows_[1]), "donearrow");
    // The tap on the installed model after the restart sent no further request.
    EXPECT_EQ(Requests("a"), 3);
}

TEST_F(SingleDownloadTest, ABadHostLeavesNothingBehind) {
    QByteArray damaged = bundle_;
    // Changes one byte near the end and keeps the size, so the length alone cannot give the damage
    // away.
    damaged[damaged.size() - 9] ^= 0x55;
    const struct {
        const char* name;
        Reply reply;
        State state;
        int requests;
    } cases[] = {{"not found", {.status = 404}, State::Failed, 3},
                 {"truncated", {bundle_.chopped(100)}, State::Failed, 3},
                 {"dropped", {.body = bundle_, .fault = Reply::Fault::Drop}, State::Failed, 3},
                 {"damaged", {damaged}, State::Failed, 3},
                 {"no clip", {SampleBundle(0)}, State::Failed, 3},
                 {"other asset", {SampleBundle(4, "assets/other.glb")}, State::Failed, 3},
                 {"stalled", Stalling(), State::Interrupted, 1}};

    for (const auto& [name, reply, state, requests] : cases) {
        SCOPED_TRACE(name);
        const int before = Requests("a");
        // The one reply has to serve all the attempts of a case. A fall back to the bundle served
        // by the scene would let the second attempt succeed.
        Script("a", {reply});
        Download(*rows_[0]);
        EXPECT_EQ(BundleStore::StateOf("a"), state);
        EXPECT_EQ(Requests("a") - before, requests);
        EXPECT_EQ(Look(*rows_[0]), "arrow");
        EXPECT_THAT(OnDisk(), IsEmpty());
        EXPECT_EQ(log_.Take("Failed to download a after 3 attempts"), state == State::Failed);
        log_.Take("is not a usable bundle");
    }
}

TEST_F(SingleDownloadTest, AReDownloadLeavesTheOldModelOrTheNewWhicheverFileStepFails) {
    Install({"a"});
    const QByteArray newer = SampleBundle(7);
    Script("a", {{newer}});
    bool fired = true;
    for (int step = 1; fired; ++step) {
        SCOPED_TRACE(step);
        // Puts the old model back, since the pass before may have installed the newer one.
        Files::Write(BundleStore::GetBundleSavePath("a"), bundle_);
        {
            const FileFaults faults(step);
            Tap(*rows_[0]->forceRedownloadButton);
            Finish(*rows_[0]);
            fired = faults.Fired();
        }
        // A fault need not make the download fail, so the log decides which of the two models is
        // expected.
        const bool failed = log_.Take("Force re-download failed for a") > 0;
        EXPECT_EQ(Files::Read(BundleStore::GetBundleSavePath("a")), failed ? bundle_ : newer);
        EXPECT_EQ(Look(*rows_[0]), "done") << "Either model is installed";
        EXPECT_EQ(BundleStore::StateOf("a"), State::Completed);
        EXPECT_TRUE(BundleStore::IsBundleDownloadedCached("a"));
        EXPECT_THAT(OnDisk(), ElementsAre("a.bundle"));
    }
    EXPECT_GT(Requests("a"), 5);
}

TEST_F(SingleDownloadTest, TheUserIsToldWhatKindOfFailureItWasAndWhetherTheOldModelIsKept) {
    using enum DownloadFailure::Kind;
    std::vector<DownloadFailure> told;
    const struct {
        const char* name;
        Reply reply;
        DownloadFailure::Kind kind;
    } cases[] = {{"not found", {.status = 404}, Host},
                 {"dropped", {.body = bundle_, .fault = Reply::Fault::Drop}, Connection},
                 {"no clip", {SampleBundle(0)}, DamagedData}};
    for (const bool again : {false, true}) {
        if (again) Install({"a"});
        // Connected again in the second pass, because Install restarts the scene and rows_[0] is
        // then a new row.
        rows_[0]->onFailed.Connect([&](DownloadFailure failure) { told.push_back(failure); });
        for (const auto& [name, reply, kind] : cases) {
            SCOPED_TRACE(std::string(name) + (again ? ", again" : ""));
            told.clear();
            Script("a", {reply});
            Tap(again ? *rows_[0]->forceRedownloadButton : *rows_[0]->downloadButton);
            Finish(*rows_[0]);
            ASSERT_EQ(told.size(), 1U);
            EXPECT_EQ(told[0].kind, kind);
            EXPECT_EQ(told[0].keptInstalled, again);
            EXPECT_EQ(Look(*rows_[0]), again ? "done" : "arrow");
        }
    }
    for (const char* line : {"Failed to download a", "is not a usable bundle", "Force re-download failed for a"})
        log_.Take(line);
    EXPECT_EQ(DescribeFailure({DamagedData, true}),
              "The 3D model that arrived was damaged, so it was not installed. Try again later. "
              "The model you already had is kept.");
}

TEST_F(SingleDownloadTest, AFirstInstallLeavesNoModelOrAWholeOneAfterARestartWhicheverFileStepFails) {
    bool fired = true;
    int step = 0;
    while (fired) {
        // The counter is advanced inside this trace, and FileFaults below depends on it, so the
        // line cannot be dropped as mere output.
        SCOPED_TRACE(++step);
        Script("a", {{bundle_}, {bundle_}, {bundle_}});
        {
            const FileFaults faults(step);
            Download(*rows_[0]);
            fired = faults.Fired();
        }
        log_.Take("Failed to download a");
        log_.Take("is not a usable bundle");
        Restart();
        const QString installed = BundleStore::GetBundleSavePath("a");
        if (Files::Exists(installed)) {
            EXPECT_EQ(UnpackBundle(Files::Read(installed)).payload, UnpackBundle(bundle_).payload);
            EXPECT_THAT(OnDisk(), ElementsAre("a.bundle"));
            EXPECT_EQ(Look(*rows_[0]), "done");
            // The next pass needs a first install again, so the model is removed and the scene
            // restarted without it.
            Files::Delete(installed);
            Restart();
        } else {
            EXPECT_THAT(OnDisk(), IsEmpty());
            EXPECT_EQ(Look(*rows_[0]), "arrow");
        }
    }
    EXPECT_GT(step, 4);
}

TEST_F(SingleDownloadTest, ProgressStaysWithTheKnotWhileRowsAreRecycled) {
    StartStalling(*rows_[0]);
    // Exchanging the ids does what recycling does to rows: the first now shows "b", while the
    // download of "a" that it started goes on.
    std::swap(rows_[0]->syncKnotID->text, rows_[1]->syncKnotID->text);
    rows_[1]->SyncUIToCurrentState();
    stage_->Frames();
    EXPECT_EQ(Look(*rows_[0]) + Look(*rows_[1]), "arrowbar");

    host_.Release();
    Finish(*rows_[0]);
    EXPECT_EQ(Look(*rows_[0]) + Look(*rows_[1]), "arrowdone");
    EXPECT_EQ(Requests("a"), 1);
}

TEST_F(SingleDownloadTest, HidingTheRowAtAnyMomentInstallsAllOrNothing) {
    StartStalling(*rows_[0]);
    rows_[0]->Object().SetActive(false);
    EXPECT_EQ(BundleStore::StateOf("a"), State::Interrupted);

    // Once more, while the bundle is being proved.
    rows_[0]->Object().SetActive(true);
    Script("a", {{bundle_}});
    Tap(*rows_[0]->downloadButton);
    // A file in the model folder means that the bytes have arrived. Hiding the row at this point
    // comes before the bundle is accepted, so the file has to go again.
    ASSERT_TRUE(stage_->RunUntil([] { return !OnDisk().isEmpty(); }));
    rows_[0]->Object().SetActive(false);
    EXPECT_THAT(OnDisk(), IsEmpty());

    stage_->Frames();
    Download(*rows_[1]);
    EXPECT_THAT(OnDisk(), ElementsAre("b.bundle"));
}

TEST_F(SingleDownloadTest, AnUnusableOrDeletedModelIsOfferedAgain) {
    Install({"a", "b"});
    // The padded id is taken as "a", while the one with a path is ignored and leaves "b"
    // installed.
    manua_download::ReportUnusableBundle(" a ");
    manua_download::ReportUnusableBundle("../3d/b");
    stage_->Frames();
    EXPECT_THAT(OnDisk(), ElementsAre("a.bundle.unusable", "b.bundle"));
    EXPECT_EQ(Look(*rows_[0]) + Look(*rows_[1]), "arrowdone");

    rows_[1]->DeleteKnotBundle(rows_[1]->syncKnotID);
    stage_->Frames();
    EXPECT_EQ(Look(*rows_[1]), "arrow");
    // The set-aside file of "a" is still on the disk but does not count as a download to remove.
    EXPECT_FALSE(manager_->removeAllDownloadsButton->interactable);
}

TEST_F(SingleDownloadTest, TheBatchOfVisibleRowsEndsGreenOnlyWhenAllHaveArrived) {
    SceneObject& page = Stage::At("UI/page");
    SceneObject& holder = page.AddChild("batch");
    // The holder stays inactive until the fields are set, so the component does not start without
    // its button and content.
    holder.SetActive(false);
    auto& batch = FixHeight(holder, 150).Add<DownloadActiveKnots>();
    batch.scrollRect = holder.Add<ScrollView>();
    batch.scrollRect->SetEnabled(false);
    batch.scrollRect->content = page;
    batch.triggerButton = AddButton(holder, "button", Color::White());
    batch.completedSprite = Sprite::Icon("check");
    holder.SetActive(true);
    stage_->Frames();

    const auto verdict = [&] {
        const Image& ring = *holder.Find<Image>("button/ProgressBar");
        Tap(*batch.triggerButton);
        WaitFor([&] { return batch.triggerButton->interactable; });
        return ring.color;
    };
    Script("a", {{.status = 404}});
    EXPECT_EQ(verdict(), DownloadActiveKnots::FailureColor);
    EXPECT_EQ(log_.Take("Failed to download a"), 1);
    EXPECT_NE(batch.triggerImage->sprite, batch.completedSprite);

    Script("a", {{bundle_}});
    EXPECT_EQ(verdict(), DownloadActiveKnots::SuccessColor);
    EXPECT_EQ(batch.triggerImage->sprite, batch.completedSprite);
    // The second run asks only for "a", since "b" arrived in the first, which ended as a failure
    // because of "a" alone.
    EXPECT_EQ(Requests("b"), 1);
}

}  // namespace
}  // namespace tovrel
