/*
 * Tests where the download catalogue comes from, host or cache, and how its knots are ordered. The
 * fixture runs the loading coroutine on the manager and turns its result into a string of ids, so
 * one comparison covers both content and order.
 */
#include "downloads/page/download_catalogue.h"

#include "downloads/download_scene.h"
#include "downloads/page/download_order.h"
#include "engine/io/files.h"
#include "support/file_faults.h"

namespace tovrel {
namespace {

class DownloadCatalogueTest : public DownloadScene {
protected:
    /// The ids, or "none".
    QString Load() {
        // The coroutine writes through a pointer to this local, so the function has to wait for
        // its end.
        QString result;
        const RoutineHandle load = manager_->Start(LoadInto(&result));
        WaitFor([&] { return load.IsDone(); });
        return result;
    }

    static Routine LoadInto(QString* result) {
        const std::optional<KnotList> knots = co_await LoadDownloadCatalogue("en");
        *result = knots ? KnotIds(*knots).join(',') : "none";
    }
};

TEST_F(DownloadCatalogueTest, WithoutAnEditionTheCacheServesAndIsDeletedOnlyWhenCorrupt) {
    const QString cache = DataPath("knotsstore_en.json");
    // The second answer is no JSON, so the second load has to come from the cache the first one
    // wrote.
    host_.Script("/data/knots-en.json", {{R"([{"id": "a"}])"}, {"<html>"}});
    EXPECT_EQ(Load(), "a");
    EXPECT_EQ(Load(), "a");
    EXPECT_EQ(log_.Take("received invalid knot-list JSON"), 1);

    device_.reachable = false;
    {
        // A cache that cannot be read at the moment is kept and serves again later; one with
        // broken JSON is deleted.
        const FileFaults busy("read", "knotsstore");
        EXPECT_EQ(Load(), "none");
        log_.Take("Failed to read file");
    }
    EXPECT_EQ(Load(), "a");

    Files::Write(cache, "[{");
    EXPECT_EQ(Load(), "none");
    EXPECT_FALSE(Files::Exists(cache));
}

TEST(DownloadOrderTest, BlankNamesAndTypesGoToTheEnd) {
    // The internal ids compare as numbers, 10 above 009, and the x that is no number comes last in
    // both directions.
    const KnotList knots{{.id = "a", .internalId = "10", .name = "anchor", .types = {" ", "Loop"}},
                         {.id = "b", .internalId = "x", .name = "Bend"},
                         {.id = "_", .internalId = "009", .name = " ", .types = {"hitch"}}};
    using enum KnotSortMode;
    for (const auto& [mode, order] : {std::pair(AlphabeticalAZ, "ab_"),
                                      {AlphabeticalZA, "_ba"},
                                      {Type, "_ab"},
                                      {Newest, "a_b"},
                                      {Oldest, "_ab"},
                                      {LearnedFirst, "ab_"}}) {
        KnotList sorted = knots;
        // The comparison has three outcomes, and equal knots must yield false for the sort to be
        // valid.
        std::ranges::sort(
            sorted, [by = mode](const KnotData& a, const KnotData& b) { return CompareDownloadKnots(by, a, b) < 0; });
        EXPECT_EQ(KnotIds(sorted).join(""), order);
    }
}

}  // namespace
}  // namespace tovrel
