/*
 * Runs the content build on a small temporary folder and watches which output files it touches.
 * Builds are repeated within a test after single edits, to show that an edit redoes only what
 * depends on it. Diagrams that do not prove what they claim must stop the build with a message
 * naming the knot, before anything is written. The output, the cache and the studio are shared by
 * the builds of one test.
 */
#include "content/build.h"

#include "content/content_fixture.h"
#include "model/knot_info_data.h"

namespace tovrel::content {
namespace {

QString FigureEight(const QString& crossings) {
    return "rope rope\n"
           "  path 0,13 0,8 -0.2,3.5 -2,-1 -3.8,-5.5 0,-9.5 3.8,-6 2,-2 -1,1.5 -3.6,5.5 0,9 4.2,6 5.2,0.5 3.2,-3.4 "
           "0.5,-6 0,-9.5 0,-14\n"
           "  cross " +
           crossings +
           "\n"
           "tighten\n  hold end\n  pull start up\n  steady 0,-6\n"
           "prove type 4_1 rope\n";
}

class ContentBuild : public testing::Test {
protected:
    /// Builds, and tells which files that made, changed or removed.
    QStringList Touched() {
        const QHash<QString, QDateTime> before = Times();
        Build(Sources(folder_.Root()), studio_, output_, [](const QString&) {});
        const QHash<QString, QDateTime> after = Times();

        QStringList paths = before.keys() + after.keys();
        paths.removeDuplicates();
        // A path missing on one side yields a null time there, so files made and files removed
        // count as different along with those rewritten.
        paths.removeIf([&](const QString& path) { return before.value(path) == after.value(path); });
        return paths;
    }

    QHash<QString, QDateTime> Times() const {
        QHash<QString, QDateTime> times;
        for (const QString& path : FilesBelow(output_)) times[path] = Files::ModifiedAt(Paths::Join(output_, path));
        return times;
    }

    // The order matters: the paths below are taken from this folder and the studio from the cache
    // path, so each must be built before its user. The folder is also destroyed last.
    const ContentFolder folder_;
    const QString output_ = folder_.Beside("output");
    const QString cache_ = folder_.Beside("cache");
    Studio studio_{cache_};
};

TEST_F(ContentBuild, RedoesOnlyWhatAnEditChanges) {
    const QString id = ContentFolder::LoopId;
    const QString bundle = "host/PlatformBundles/manual/Android/" + id + ".bundle";
    folder_.Write("knots/loop/diagram", FigureEight("over under over under"));
    EXPECT_THAT(Touched(), testing::Contains(bundle));
    const QStringList products = Files::ListFolders(cache_);

    EXPECT_THAT(Touched(), testing::IsEmpty());

    folder_.Write("knots/loop/es.txt", "name: Gaza");
    const QString record = "host/api/knots/" + id + "/es.json";
    EXPECT_THAT(Touched(), testing::UnorderedElementsAre("packaged/KnotText/es.json.bytes", "host/data/knots-es.json",
                                                         record, "generated/content_manifest.cpp"));
    // A changed text must make no new product in the cache, and the drawing count stays at 1 over
    // three builds.
    EXPECT_EQ(Files::ListFolders(cache_), products);
    EXPECT_EQ(studio_.Drawn(), 1);

    const auto info = FromJsonText<KnotInfoData>(Files::ReadText(Paths::Join(output_, record)));
    EXPECT_EQ(info.name, "Gaza");
    // The Spanish file gives only a name, so the description comes from the English one.
    EXPECT_EQ(info.description, "Long.");
    EXPECT_TRUE(info.similarRelatedKnots.empty()) << "the bend has no diagram, so nothing may lead to it";

    Files::Delete(Paths::Join(folder_.Root(), "knots/loop/diagram"));
    Touched();
    // Without its diagram a knot is no longer published, and every output file with its id in the
    // path has to go.
    EXPECT_THAT(Times().keys().filter(id), testing::IsEmpty());
}

TEST_F(ContentBuild, AFlippedCrossingFailsWithTheKnotsNameAndWritesNothing) {
    // One word differs from the true figure-eight, "over" for "under" at the second crossing, and
    // that is enough to undo the knot.
    folder_.Write("knots/loop/diagram", FigureEight("over over over under"));
    EXPECT_THAT([&] { Touched(); },
                testing::AllOf(FailsWith("loop: "), FailsWith("diagram:8: declared as 4_1, and closes up to unknot")));
    EXPECT_THAT(FilesBelow(output_), testing::IsEmpty());
}

TEST_F(ContentBuild, AKnotWhoseClaimsAlsoHoldForALookalikeFailsNamingBothAndWritesNothing) {
    // Both knots get the same diagram, so the claims of either hold for the other and the build
    // must report the two together.
    folder_.Write("knots/loop/diagram", FigureEight("over under over under"));
    folder_.Write("knots/bend/diagram", FigureEight("over under over under"));
    folder_.Write("lookalikes", "# Alike\nloop bend\n");
    EXPECT_THAT([&] { Touched(); },
                testing::AllOf(FailsWith("loop: every claim also holds for its look-alike bend"),
                               FailsWith("bend: every claim also holds for its look-alike loop"),
                               FailsWith("diagram:8: holds: declared as 4_1, and closes up to 4_1")));
    EXPECT_THAT(FilesBelow(output_), testing::IsEmpty());

    folder_.Write("lookalikes", "loop\n");
    EXPECT_THAT([&] { Touched(); }, FailsWith("lookalikes:1: a knot needs a look-alike beside it"));
}

}  // namespace
}  // namespace tovrel::content
