/*
 * Tests the checkpoint that records how far a run of many downloads has come, and the step that
 * puts a downloaded bundle in the place of an installed one. Begin starts or joins a checkpoint
 * for a window, ReserveAttempt and MarkDone change an entry and save it, and Load reads the file
 * back and says whether it is sound. File faults are forced at chosen writes or steps to show what
 * the disk and the memory hold after a failure.
 */
#include <gmock/gmock.h>

#include "downloads/store/download_all_recovery.h"
#include "engine/io/files.h"
#include "support/fake_device.h"
#include "support/file_faults.h"
#include "support/printers.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

using Recovery = DownloadAllRecovery;

class RecoveryTest : public testing::Test {
protected:
    FakeDevice device_;
    const QString path_ = DataPath("batch.json");
};

TEST_F(RecoveryTest, OnlyAWholeBundleTakesThePlaceOfAGoodOne) {
    const QByteArray good = SampleBundle();
    const QString installed = DataPath("a.bundle");
    Files::Write(installed, good);
    // The bad data are empty, only the first 11 bytes, without the last byte, one byte too long,
    // and with a changed first byte.
    for (const QByteArray& bad : QList<QByteArray>{{}, good.left(11), good.chopped(1), good + 'x', 'X' + good.mid(1)}) {
        Files::Write(path_, bad);
        EXPECT_FALSE(Recovery::IsValidBundleBytes(bad));
        EXPECT_FALSE(Recovery::Promote(path_, installed));
        EXPECT_EQ(Files::Read(installed), good);
    }
}

TEST_F(RecoveryTest, AnInconsistentCheckpointIsCorruptAndLeftInPlace) {
    const auto load = [&](const QString& head, const QString& entries) {
        Files::WriteText(path_, "{" + head + R"(,"entries":[)" + entries + "]}");
        Recovery::Checkpoint checkpoint;
        return Recovery::Load(path_, checkpoint);
    };
    const QString head = R"("version":1,"windowStartUtc":5)";
    // Four attempts are still allowed and ids differ by case. Five attempts, a negative count, a
    // repeated id or an id with a space before it are refused below.
    EXPECT_EQ(load(head, R"({"id":"a","attempts":4},{"id":"A"})"), Recovery::LoadResult::Valid);
    for (const char* entries : {"", "{", R"({"id":" a"})", R"({"id":""})", R"({"id":"a"},{"id":"a"})",
                                R"({"id":"a"},null)", R"({"id":"a","attempts":5})", R"({"id":"a","attempts":-1})"}) {
        EXPECT_EQ(load(head, entries), Recovery::LoadResult::Corrupt) << entries;
    }
    for (const char* other : {R"("version":2,"windowStartUtc":5)", R"("version":1)"}) {
        EXPECT_EQ(load(other, R"({"id":"a"})"), Recovery::LoadResult::Corrupt) << other;
    }
    EXPECT_TRUE(Files::Exists(path_));
}

TEST_F(RecoveryTest, ASaveMergesWithinItsWindowAndYieldsToALaterOne) {
    auto stale = *Recovery::Begin(path_, 100, {" a", "a", ""}, false);
    auto current = *Recovery::Begin(path_, 100, {"a", "b"}, true);
    Recovery::MarkDone(path_, current, "a");
    // The stale copy knows "a" as not done and nothing of "b", yet the file must keep both the
    // done mark and the other entry.
    Recovery::Save(path_, stale);
    EXPECT_EQ(Files::Read(path_), R"({"version":1,"windowStartUtc":100,"legacyRescue":true,"entries":[)"
                                  R"({"id":"a","attempts":3,"done":true},{"id":"b","attempts":3,"done":false}]})");

    EXPECT_EQ(Recovery::Begin(path_, 200, {"c"}, false)->entries.size(), 1U);
    const QByteArray later = Files::Read(path_);
    // The file now belongs to window 200, so a save from window 100 must throw and change nothing.
    EXPECT_THROW(Recovery::Save(path_, stale), FileError);
    EXPECT_EQ(Files::Read(path_), later);
}

TEST_F(RecoveryTest, AFailedWriteUndoesADoneMarkButStillCountsARequest) {
    auto checkpoint = *Recovery::Begin(path_, 100, {"a"}, false);
    const FileFaults full("write", "batch");
    EXPECT_THROW(Recovery::MarkDone(path_, checkpoint, "a"), FileError);
    EXPECT_THROW(Recovery::ReserveAttempt(path_, checkpoint, "a"), FileError);
    // The count goes to 1 although its write failed, while the done mark is taken back to false.
    EXPECT_EQ(ToJsonText(checkpoint.entries), R"([{"id":"a","attempts":1,"done":false}])");
}

TEST_F(RecoveryTest, AFailureAtAnyStepLeavesTheCheckpointWholeAndAsTheRunKnowsIt) {
    // The checkpoint as it is on the disk after each change of a request that succeeds.
    QStringList stages;
    const auto run = [&](Recovery::Checkpoint& checkpoint, const std::function<void()>& after) {
        Recovery::ReserveAttempt(path_, checkpoint, "a");
        after();
        Recovery::MarkDone(path_, checkpoint, "a");
        after();
    };
    auto reference = *Recovery::Begin(path_, 100, {"a", "b"}, false);
    stages << ToJsonText(reference.entries);
    // Afterwards stages holds three states: as begun, with one attempt reserved, and done.
    run(reference, [&] { stages << ToJsonText(reference.entries); });

    int step = 1;
    // Each pass lets a later step fail, until one gets through with no fault fired.
    for (;; ++step) {
        SCOPED_TRACE(step);
        Files::Delete(path_);
        auto checkpoint = *Recovery::Begin(path_, 100, {"a", "b"}, false);
        bool fired = false;
        {
            const FileFaults faults(step);
            try {
                run(checkpoint, [] {});
            } catch (const FileError&) {
            }
            fired = faults.Fired();
        }
        Recovery::Checkpoint saved;
        ASSERT_EQ(Recovery::Load(path_, saved), Recovery::LoadResult::Valid);
        EXPECT_THAT(stages, testing::Contains(ToJsonText(saved.entries)));
        // Only the done flag is compared, because a reserved attempt stays counted in memory when
        // its save fails.
        EXPECT_EQ(saved.Find("a")->done, checkpoint.Find("a")->done) << "a done mark is kept only once it is saved";
        if (!fired) break;
    }
    Recovery::Checkpoint finished;
    Recovery::Load(path_, finished);
    EXPECT_EQ(ToJsonText(finished.entries), stages.last());
    // The loop ends at the first step that did not fire, so a value above 4 proves at least four
    // passes with a fault.
    EXPECT_GT(step, 4);
}

}  // namespace
}  // namespace tovrel
