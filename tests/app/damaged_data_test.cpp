/*
 * Damages the files of a used data folder one at a time and checks that the app still runs without
 * unexpected errors and keeps the user's other data. SetUp uses the app once and stores the
 * resulting folder in `used`. For each file and kind of damage, the test restores that folder with
 * the one file replaced, restarts, works the app through UseAgain and compares a new Snapshot with
 * `used`.
 */
#include <random>

#include <QDirIterator>

#include "collections/recently_viewed.h"
#include "downloads/store/bundle_store.h"
#include "info/info_test.h"
#include "info/notes/note_file.h"
#include "support/player_driver.h"

namespace tovrel {
namespace {

using Folder = std::map<QString, QByteArray>;

/// The app's data folder after someone has used it: a favourite, a list, a note, knots seen, a setting, a model.
class DamagedDataTest : public InfoTest {
protected:
    void SetUp() override {
        Launch();
        const KnotData bowline = player_driver::Knot("Bowline");
        ASSERT_TRUE(Catalogue().lists.SaveFavorites([&](KnotList& saved) { saved = {bowline}; }));
        ASSERT_TRUE(Catalogue().lists.SaveCustomLists([&](CustomKnotLists& saved) { saved = {{"Boat", {bowline}}}; }));
        NoteFile(DataPath("personal-notes"), bowline.id).Save("Tail inside", false);
        player_driver::Installed(bowline);
        OpenDetails("Bowline");
        The<recentlyviewed>().AddToRecentlyViewed(bowline);
        Preferences::SetInt("FontDelta", 2);
        Preferences::Save();
        Restart([this] { used = Snapshot(); });
    }

    static Folder Snapshot() {
        Folder files;
        for (QDirIterator it(DataPath(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            // The key keeps the slash that follows the data folder, as in "/preferences.json", so
            // Restore can join the two directly.
            files[path.mid(DataPath().size())] = Files::Read(path);
        }
        return files;
    }

    /// The folder as it was used, with `name` replaced by `damaged`.
    void Restore(const QString& name, const QByteArray& damaged) const {
        // Files left from the previous round could otherwise satisfy the search for the damaged
        // bytes.
        Files::DeleteFolder(DataPath());
        for (const auto& [path, bytes] : used) Files::Write(DataPath() + path, path == name ? damaged : bytes);
    }

    /// Goes where each file is read, and changes what each file holds.
    void UseAgain() {
        // Without its preferences the app starts as if it were new.
        const SceneObject* notes = Stage::At("UI/overlays").Find("pnl-releasenotes");
        if (notes && notes->IsActive()) TapAndWait("UI/overlays/pnl-releasenotes/btn-gotit");
        OpenDetails("Bowline");
        Tap(Stage::At("UI/screencontainer/pnl-bottomnavbar/btn-favorites"));
        const KnotData reef = player_driver::Knot("Reef Knot");
        OpenDetails("Reef Knot");
        The<recentlyviewed>().AddToRecentlyViewed(reef);
        // Whether the save succeeds is left open, as the file beneath it may be the damaged one;
        // the test judges the folder afterwards.
        static_cast<void>(Catalogue().lists.SaveFavorites([&](KnotList& saved) { saved.push_back(reef); }));
        static_cast<void>(Catalogue().lists.SaveCustomLists([&](CustomKnotLists& saved) {
            saved.push_back({"Camp", {reef}});
        }));
        Preferences::SetInt("FontDelta", 1);
        Preferences::Save();
        stage->Frames(3);
    }

    Folder used;
};

// The same seed gives the same 300 bytes, so a failure can be repeated.
QByteArray RandomBytes(unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(300, Qt::Uninitialized);
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

TEST_F(DamagedDataTest, TheAppRunsOnAnyDamagedFileAndKeepsWhatTheUserWrote) {
    // What the app writes for itself, a model and its log, may be replaced.
    const auto userWrote = [](const QString& name) { return !name.endsWith(".bundle") && !name.endsWith(".log"); };
    EXPECT_EQ(std::ranges::count_if(used, userWrote, &Folder::value_type::first), 5)
        << "favourites, lists, recently viewed, a note and the preferences";
    // Not structured bindings, which clang cannot capture.
    for (const auto& entry : used) {
        const QString& name = entry.first;
        const QByteArray& sound = entry.second;
        // Cutting short keeps the first half, so 101 bytes become 50. The wrong shape is valid
        // JSON with entries of mixed types, which gets past a parser and tries the code behind it.
        // The random bytes are seeded with the file's length.
        const struct {
            const char* kind;
            QByteArray bytes;
        } damages[] = {{"empty", {}},
                       {"cut short", sound.first(sound.size() / 2)},
                       {"of the wrong shape", R"([{"id": 5}, null, "text", {"favorites": {"a": 1}}])"},
                       {"random", RandomBytes(static_cast<unsigned>(sound.size()))}};
        for (const auto& damage : damages) {
            const QByteArray& damaged = damage.bytes;
            SCOPED_TRACE((name + " " + damage.kind).toStdString());
            Restart([&] { Restore(name, damaged); });
            UseAgain();
            const Folder after = Snapshot();
            if (userWrote(name) && !damaged.isEmpty()) {
                // The search goes by content and not by name, because the app may have moved the
                // damaged file aside.
                const auto holdsIt = [&](const auto& file) { return file.second == damaged; };
                EXPECT_TRUE(std::ranges::any_of(after, holdsIt))
                    << "the damaged file is kept, in its place or beside it";
            }
            // Every other file still holds what the user wrote, the first time round.
            const QString bowline = player_driver::Knot("Bowline").id;
            for (const auto& [other, bytes] : used) {
                // UseAgain changes FontDelta from 2 to 1, so the preferences are meant to differ.
                if (other == name || !userWrote(other) || other == "/preferences.json") continue;
                // A file that UseAgain has added to must still name the bowline, and one that it
                // left alone passes by being unchanged. If the file is gone, at() throws, which
                // fails the test too.
                EXPECT_TRUE(after.at(other).contains(bowline.toUtf8()) || after.at(other) == bytes)
                    << other.toStdString();
            }
            // The expected message is taken out first, so that an error still in the log counts as
            // a failure.
            if (name.endsWith(".bundle")) log.Take("Failed to load bundle, trying fallback sprite.");
            for (const QString& error : log.Lines(Log::Level::Error)) ADD_FAILURE() << error.toStdString();
            log.Take("");
        }
    }
}

}  // namespace
}  // namespace tovrel
