/*
 * Tests file changes and saved preferences by making them fail at one step after another and
 * inspecting what is left on disk. The fixture's FailEachStep drives this: it runs a change under
 * an injected fault, removes the fault, then lets the test check the result. Installing the device
 * again plays the part of a restart, after which preferences come from the file alone. Further
 * tests cover competing writers, error kinds and relative paths.
 */
#include "engine/io/files.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "support/fake_device.h"
#include "support/file_faults.h"
#include "support/log_capture.h"
#include "support/printers.h"

namespace tovrel {
namespace {

using testing::ElementsAre;

// Members are built from top to bottom, so the device is in place by the time path_ asks for the
// data folder.
class FilesTest : public testing::Test {
protected:
    /// Runs `change` with its first step failing, then its second, and so on until it runs through.
    static void FailEachStep(const std::function<void()>& change, const std::function<void(bool failed)>& check) {
        // A change with three steps fails at n = 1, 2 and 3, then runs through at n = 4, where no
        // fault fires and the loop ends.
        for (int n = 1;; ++n) {
            bool failed = false;
            bool fired = false;
            {
                // The inner scope removes the fault before the check runs, since the check reads
                // and writes files itself. Fired must be asked before that scope closes.
                const FileFaults faults(n);
                try {
                    change();
                } catch (const FileError&) {
                    // Kept apart from fired, because a step may fail without the change throwing.
                    // The check then expects the finished result.
                    failed = true;
                }
                fired = faults.Fired();
            }
            SCOPED_TRACE(n);
            check(failed);
            // The first two runs must hit a fault. Otherwise a change that bypassed the injected
            // faults would pass untested.
            EXPECT_TRUE(fired || n > 2);
            if (!fired) return;
        }
    }

    LogCapture log_;
    FakeDevice device_;
    const QString path_ = DataPath("notes/a.json");
};

TEST_F(FilesTest, AtomicWriteLeavesTheOldContentOrTheNew) {
    Files::Write(path_, "old");
    FailEachStep([&] { Files::AtomicWrite(path_, "new"); },
                 [&](bool failed) {
                     // Nothing is written afresh between runs, so a failed write must leave "old"
                     // in place for the next one too.
                     EXPECT_EQ(Files::Read(path_), failed ? "old" : "new");
                     // The folder may hold this one file only, so no temporary file stays behind,
                     // even after a failure.
                     EXPECT_THAT(Files::List(DataPath("notes")), ElementsAre(path_));
                 });
}

TEST_F(FilesTest, ReplaceKeepsTheOldFileAsTheBackup) {
    // A successful Replace uses up the pending file, so both files are set up again after every
    // run, while no fault is active.
    const auto arrange = [&] {
        Files::AtomicWrite(path_, "old");
        Files::AtomicWrite(path_ + ".pending", "new");
    };
    arrange();
    FailEachStep([&] { Files::Replace(path_ + ".pending", path_, path_ + ".backup"); },
                 [&](bool failed) {
                     EXPECT_EQ(Files::Read(path_), failed ? "old" : "new");
                     // After a failure the new content still waits in the pending file, so the
                     // replacement can be tried again.
                     EXPECT_EQ(Files::Read(path_ + (failed ? ".pending" : ".backup")), failed ? "new" : "old");
                     arrange();
                 });
}

TEST_F(FilesTest, WritersOfOnePathTakeTurns) {
    Files::Write(path_, QByteArray(50'000, 'a'));
    // Each jthread joins when the vector is destroyed at the end of the test, before the fixture
    // members that the threads use by reference.
    std::vector<std::jthread> writers;
    for (const char letter : {'a', 'b', 'c'}) {
        writers.emplace_back([&, letter] {
            for (int round = 0; round < 5; ++round) {
                Files::AtomicWrite(path_, QByteArray(50'000, letter));
                const QByteArray seen = Files::Read(path_);
                // Another thread may have written since, so any letter will do, but it must fill
                // all 50,000 bytes. A mixed or torn file gives a lower count.
                EXPECT_EQ(seen.count(seen[0]), 50'000);
            }
        });
    }
}

TEST_F(FilesTest, TellsMissingFromUnreadable) {
    const auto isMissing = testing::Property(&FileError::IsMissing, true);
    EXPECT_THAT([&] { Files::Read(path_); }, testing::Throws<FileError>(isMissing));
    // With a folder at the path, something exists there but cannot be read as a file.
    Files::CreateFolder(path_);
    EXPECT_THAT([&] { Files::Read(path_); }, testing::Throws<FileError>(testing::Not(isMissing)));
}

TEST(PathsTest, OutsideInputCannotLeaveItsFolder) {
    // Two dots are harmless at the start of a longer name; only a whole segment of ".." climbs
    // out.
    EXPECT_TRUE(Paths::IsPlainRelativePath("Step 1/..01.png"));
    for (const char* path : {"", ".", "..", "/etc", "a/../b", "a//b", "a\\b", "a\nb"}) {
        EXPECT_FALSE(Paths::IsPlainRelativePath(path)) << path;
    }
}

TEST_F(FilesTest, OnlySavedPreferencesSurviveARestartAndKeepTheirTypes) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("scale", 2);
    Preferences::SetString("name", "結び");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    {
        // The save fails once and then succeeds with nothing set again, so a failed save must keep
        // the values in memory.
        const FileFaults full("write", "preferences");
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);

    Device::Install(device_);
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("scale"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "結び");
    // "scale" was stored as a float, so asking for an int gives the fallback 7, not 2.
    EXPECT_EQ(Preferences::GetInt("scale", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone") || Preferences::HasKey("unsaved"));
}

TEST_F(FilesTest, AFailureAtAnyStepOfAPreferenceSaveLeavesTheOldValuesOrTheNew) {
    // One file is whole, the other is cut off before its closing brace and reads as if empty:
    // count 0 and no name.
    const struct {
        QByteArray file;
        bool damaged;
        int count;
        QString name;
    } befores[] = {{R"({"count": 1, "name": "old"})", false, 1, "old"}, {R"({"count": 1)", true, 0, ""}};
    for (const auto& before : befores) {
        SCOPED_TRACE(before.file.toStdString());
        Files::Write(DataPath("preferences.json"), before.file);
        Device::Install(device_);
        FailEachStep(
            [] {
                Preferences::SetInt("count", 2);
                Preferences::SetString("name", "new");
                // Save reports failure by its result, while FailEachStep only notices a FileError.
                if (!Preferences::Save()) throw FileError("not saved");
            },
            [&](bool failed) {
                // Drops the values held in memory, so the lines below see what reached the disk.
                Device::Install(device_);
                EXPECT_EQ(Preferences::GetInt("count"), failed ? before.count : 2);
                EXPECT_EQ(Preferences::GetString("name"), failed ? before.name : "new");
                if (!before.damaged) return;
                const QStringList kept = Files::List(DataPath(), "preferences.json*");
                EXPECT_TRUE(std::ranges::any_of(kept, [&](const QString& path) {
                    return Files::Read(path) == before.file;
                })) << "a damaged file is kept, where it was or beside it";
            });
        log_.Take("Could not");
    }
}

TEST_F(FilesTest, EveryDamagedPreferenceFileIsKept) {
    // The second damaged file must not overwrite the copy kept of the first, hence the numbered
    // name expected below.
    for (const char* damaged : {"{\"count\": 1", "[]"}) {
        Files::Write(DataPath("preferences.json"), damaged);
        Device::Install(device_);
        Preferences::SetInt("count", 2);
        EXPECT_TRUE(Preferences::Save());
    }
    EXPECT_EQ(Files::Read(DataPath("preferences.json.damaged")), "{\"count\": 1");
    EXPECT_EQ(Files::Read(DataPath("preferences.json.damaged-2")), "[]");
    EXPECT_EQ(log_.Take("Could not read 'preferences.json'"), 2);
}

}  // namespace
}  // namespace tovrel
