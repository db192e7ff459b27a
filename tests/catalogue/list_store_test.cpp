/*
 * Checks how favourites, custom lists and learned marks are written, read back and rescued from
 * damaged files. Most tests make a change through one KnotListStore and then read the file with a
 * fresh one, so that memory and disk are compared and not memory with itself. FileFaults makes a
 * chosen file operation fail while it is in scope; the tests that count steps repeat the same edit
 * with the failure one step later each time. Learned marks live in the preferences and have static
 * state of their own.
 */
#include "catalogue/lists/list_store.h"

#include <gtest/gtest.h>

#include "catalogue/lists/learned_knots.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "support/fake_device.h"
#include "support/file_faults.h"
#include "support/log_capture.h"
#include "support/printers.h"

namespace tovrel {
namespace {

class ListStore : public testing::Test {
protected:
    static bool AddFavorite(KnotListStore& store, const QString& id) {
        return store.SaveFavorites([&](KnotList& knots) { knots.push_back({.id = id}); });
    }
    // Reads through a new store, so the answer comes from the disk and not from what `store`
    // remembers.
    static QString SavedFavorites() {
        KnotListStore store;
        store.LoadFavorites();
        return KnotIds(store.FavoriteKnots()).join(' ');
    }

    // Members are built in this order, so the device is in place before the store and the path.
    FakeDevice device;
    LogCapture log;
    KnotListStore store;
    const QString path = DataPath("favorites.json");
};

TEST_F(ListStore, WritesEveryFieldInOrder) {
    ASSERT_TRUE(store.SaveCustomLists([](CustomKnotLists& lists) {
        lists.push_back({"Boat", {{.id = "a", .tags = {"moor"}}}});
    }));
    // Unset fields are written too, as empty texts or arrays, and the order of the keys is part of
    // what is compared.
    EXPECT_EQ(Files::ReadText(DataPath("custom_lists.json")),
              R"({"customLists":[{"listName":"Boat","knots":[{"id":"a","web3dModelUrl":"","isMobileModelUploaded":"",)"
              R"("imageUrl":"","description":"","shortDescription":"","internalId":"","name":"","category":[],)"
              R"("types":[],"abok":"","status":"","tags":["moor"],"otherNames":[]}]}]})");
}

TEST_F(ListStore, AnyFailedStepLeavesMemoryAndDiskAgreeingWithNothingLost) {
    // Each round fails one later step of the same save. The loop ends when the fault no longer
    // fires, which means that every step has had its turn.
    for (int step = 1;; ++step) {
        Files::WriteText(path, R"({"favorites":[{"id":"old"}]})");
        // Nothing has been loaded into this store, so reading the old file is one of the steps
        // that can fail.
        KnotListStore unread;
        bool saved = false;
        {
            // The inner scope ends the faults before the file is read back for the comparison.
            const FileFaults faults(step);
            saved = AddFavorite(unread, "new");
            // This last save ran undisturbed, and its result is what the check after the loop
            // looks at.
            if (!faults.Fired()) break;
        }
        // A save may succeed although a step failed, so the returned value decides what is
        // expected. Either way the old favourite stays.
        EXPECT_EQ(SavedFavorites(), saved ? "old new" : "old") << step;
        EXPECT_EQ(unread.IsFavorite("new"), saved) << step;
    }
    EXPECT_EQ(SavedFavorites(), "old new");
    EXPECT_GT(log.Take("[Favorites] Could not save changes"), 1);
}

TEST_F(ListStore, AnyFailedStepOfAListEditLeavesTheOldListsOrTheNewWhole) {
    const auto text = [](const CustomKnotLists& lists) {
        QStringList names;
        for (const CustomKnotList& list : lists) names << list.listName + ":" + KnotIds(list.knots).join(',');
        return names.join(' ');
    };
    const auto saved = [&] {
        KnotListStore reader;
        reader.LoadCustomLists();
        return text(reader.CustomLists());
    };
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        Files::WriteText(DataPath("custom_lists.json"),
                         R"({"customLists":[{"listName":"Boat","knots":[{"id":"a"}]}]})");
        KnotListStore unread;
        bool changed = false;
        {
            const FileFaults faults(step);
            // One edit makes two changes, a knot in Boat and a new list Camp. The file may show
            // both or neither, but never one alone.
            changed = unread.SaveCustomLists([](CustomKnotLists& lists) {
                if (CustomKnotList* boat = FindList(lists, "Boat")) boat->knots.push_back({.id = "b"});
                lists.push_back({"Camp", {{.id = "c"}}});
            });
            if (!faults.Fired()) break;
        }
        const QString expected = changed ? "Boat:a,b Camp:c" : "Boat:a";
        EXPECT_EQ(saved(), expected);
        // What the store shows is what is saved, unless it could not even read the file.
        if (unread.CustomLists().empty()) continue;
        EXPECT_EQ(text(unread.CustomLists()), expected);
    }
    EXPECT_EQ(saved(), "Boat:a,b Camp:c");
    EXPECT_GT(log.Take("[Custom Lists] Could not save changes"), 1);
}

TEST_F(ListStore, AFileThatCouldNotBeReadIsReadAgainBeforeTheNextChange) {
    Files::WriteText(path, R"({"favorites":[{"id":"old"}]})");
    {
        const FileFaults faults("read", "favorites");
        store.LoadFavorites();
        // The read fails here as well, so the change is refused; saving it would have replaced
        // "old" with a list that never held it.
        EXPECT_FALSE(AddFavorite(store, "lost"));
    }
    EXPECT_TRUE(AddFavorite(store, "new"));
    EXPECT_EQ(SavedFavorites(), "old new");
}

TEST_F(ListStore, AnUnparsableFileIsMovedAside) {
    // The text breaks off inside the only record, so there is nothing whole to rescue.
    const QString damaged = R"({"favorites":[{"id":"old")";
    Files::WriteText(path, damaged);
    EXPECT_TRUE(AddFavorite(store, "new"));
    EXPECT_EQ(log.Take("[Favorites] Ignoring corrupt favorites file: "), 1);
    EXPECT_EQ(SavedFavorites(), "new") << "a record that was cut short is not a favourite";
    EXPECT_EQ(Files::ReadText(path + ".damaged"), damaged);
}

TEST_F(ListStore, ADamagedFileKeepsEveryWholeRecordAndIsToldOfOnce) {
    const auto lists = [](const CustomKnotLists& all) {
        QStringList names;
        for (const CustomKnotList& list : all) names << list.listName + ":" + KnotIds(list.knots).join(',');
        return names.join(' ');
    };
    // The tag holds text that looks like the start of a record, which the rescue must not take for
    // one.
    const QString whole = ToJsonText(KnotData{.id = "a", .name = "A", .tags = {"x {\"id\": y"}});
    // `kept` lists what should survive: ids for favourites, and for custom lists each name with
    // its knots, as in "Boat:a,c".
    struct Case {
        const char* fileName;
        QString damaged;
        QString kept;
    };
    // A record with broken syntax, a field of the wrong type or an empty id is dropped, and the
    // ones after it are still kept. A list whose own name or key is damaged goes with its knots:
    // "b" and "c" of the broken second list must not turn up in Boat or Tent. Where only a knot is
    // damaged, as "b" in Boat, the list keeps its other knots. A list cut off at the end keeps the
    // knots that were complete.
    const Case cases[] = {
        {"favorites.json", R"({"favorites":[)" + whole + R"(,{"id":"b","name":"B"},{"id":"c","na)", "a b"},
        {"favorites.json", R"({"favorites":[{"id":"a"},{"id":"b",#},{"id":"c"}]})", "a c"},
        {"favorites.json", R"({"favorites":[{"id":"a"},{"id":"b","tags":5},{"id":"","name":"c"},{"id":"d"}]})", "a d"},
        {"favorites.json", R"({"favorites":{"id":"a"}})", "a"},
        {"favorites.json", "not a favourites file", ""},
        {"custom_lists.json",
         R"({"customLists":[{"listName":"Boat","knots":[)" + whole + R"(]},{"listName":"Camp","knots":[{"id":"b"},{"i)",
         "Boat:a Camp:b"},
        {"custom_lists.json",
         R"({"customLists":[{"listName":"Bo)"
         "\n"
         R"(at","knots":[{"id":"a"}]},{"listName":"Camp","knots":[]}]})",
         "Camp:"},
        {"custom_lists.json", R"({"customLists":[{"listName":"Boat","knots":[{"id":"a"},{"id":"b"]},{"id":"c"}]}]})",
         "Boat:a,c"},
        {"custom_lists.json",
         R"({"customLists":[{"listName":"Boat","knots":[{"id":"a"}]},{"list"ame":"Camp","knots":[{"id":"b"},{"id":"c"}]},)"
         R"({"listName":"Tent","knots":[{"id":"d"}]}]})",
         "Boat:a Tent:d"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damaged.toStdString());
        // Both files and their saved copies are removed, so that no case sees what the one before
        // it left.
        for (const char* name : {"favorites.json", "custom_lists.json"}) {
            Files::TryDelete(DataPath(name));
            Files::TryDelete(DataPath(name) + ".damaged");
        }
        Files::WriteText(DataPath(test.fileName), test.damaged);
        KnotListStore damaged;
        std::vector<DamagedListFile> told;
        // Connected before the loads, because it is they that report the damage.
        damaged.Damaged.Connect([&](const DamagedListFile& file) { told.push_back(file); });
        damaged.LoadFavorites();
        damaged.LoadCustomLists();

        const bool favorites = QString(test.fileName) == "favorites.json";
        EXPECT_EQ(favorites ? KnotIds(damaged.FavoriteKnots()).join(' ') : lists(damaged.CustomLists()), test.kept);
        ASSERT_EQ(told.size(), 1U);
        EXPECT_EQ(told[0].kind, favorites ? DamagedListFile::Kind::Favorites : DamagedListFile::Kind::CustomLists);
        // Entries are parted by single blanks: "Boat:a Tent:d" has one, so two lists were kept.
        // Empty text means none.
        EXPECT_EQ(told[0].kept, test.kept.isEmpty() ? 0 : test.kept.count(' ') + 1);
        EXPECT_EQ(told[0].keptAs, QString(test.fileName) + ".damaged");
        EXPECT_EQ(Files::ReadText(DataPath(told[0].keptAs)), test.damaged);

        // What was kept is saved in the file's place, so a restart has it too, and says nothing more.
        KnotListStore restarted;
        restarted.Damaged.Connect([&](const DamagedListFile& file) { told.push_back(file); });
        restarted.LoadFavorites();
        restarted.LoadCustomLists();
        // Compares whole records and not just ids, so the other fields have to survive the saving
        // as well.
        EXPECT_EQ(favorites ? restarted.FavoriteKnots() == damaged.FavoriteKnots()
                            : restarted.CustomLists() == damaged.CustomLists(),
                  true);
        // Both stores report into `told`, so a second notice after the restart would make it two.
        EXPECT_EQ(told.size(), 1U);
        // Takes this case's warning, so that it does not carry over into the next.
        log.Take("Ignoring corrupt");
    }
}

TEST_F(ListStore, BrokenLearnedMarksStayUntilTheNextToggleSavesASortedSet) {
    Preferences::SetString(LearnedKnots::SaveKey, "{broken");
    // Forgets what is in memory, so that the next question reads the text just stored.
    LearnedKnots::ResetStatics();
    EXPECT_FALSE(LearnedKnots::IsLearned("b"));
    EXPECT_EQ(log.Take("Could not read saved learned knots: "), 1);
    EXPECT_EQ(Preferences::GetString(LearnedKnots::SaveKey), "{broken");

    // "gone" is switched on and off again, the blank id is ignored, and "b" and "B" count as two
    // knots. Saving sorts them, capitals first.
    for (const char* id : {"b", "gone", "B", " ", "gone"}) LearnedKnots::Toggle(id);
    EXPECT_EQ(Preferences::GetString(LearnedKnots::SaveKey), R"({"ids":["B","b"]})");
}

}  // namespace
}  // namespace tovrel
