/*
 * Checks where the information page takes a record from: a saved file, the host, or a saved file
 * in another language. Load asks for a knot and runs the app until the page reports the expected
 * state, while TestHost gives scripted answers and counts the requests. Records differ only in
 * their names, so the name on the page tells which answer or file was used. The first tests check
 * the validity and path rules on which the loading rests.
 */
#include "info/info_test.h"
#include "info/record/info_files.h"
#include "info/record/info_record.h"

namespace tovrel {
namespace {

QByteArray Record(const QString& id, const QString& name) {
    return JsonText({{"id", id}, {"name", name}}).toUtf8();
}

// The host's answers are scripted and counted under this exact target, so it must match the
// address the app builds.
QString Target(const QString& id, const QString& language = "en") {
    return "/api/knots/" + id + "?lang=" + language;
}

/// The ids here are in no packaged edition.
class InfoLoadingTest : public InfoTest {
protected:
    // The frames after the state is reached give the page time to show the record before a test
    // reads it.
    void Load(const QString& id, KnotLoadState expected) {
        Info().RequestKnot(id);
        EXPECT_TRUE(stage->RunUntil([&] { return Info().LoadState() == expected; }));
        stage->Frames(3);
    }

    TestHost host{BuildPath("host")};
};

TEST(InfoRecordTest, OnlyARecordWithTheExpectedIdIsValid) {
    // Being JSON is not enough: the id must be there and not empty, and a field of the wrong type
    // spoils the record. The comparison with an expected id, further down, respects case.
    for (const char* json : {"", "  ", "null", "{}", "[]", R"({"id": ""})", R"({"id": "a", "types": 3})"}) {
        EXPECT_FALSE(IsValidKnotInfoJson(json)) << json;
    }
    EXPECT_TRUE(IsValidKnotInfoJson(R"({"id": "a"})"));
    EXPECT_FALSE(IsValidKnotInfoJson(R"({"id": "a"})", "A"));
}

TEST_F(InfoLoadingTest, AnIdCannotLeaveItsPlaceInAPath) {
    EXPECT_TRUE(KnotInfoUrl("../a?b#", "en").endsWith("/api/knots/..%2Fa%3Fb%23?lang=en"));
    // An id that would climb out of the folder gets no cache path at all, while in the address its
    // separators are merely encoded.
    EXPECT_EQ(GetKnotCachePath("../a", "en"), "");
    Files::Write(GetKnotCachePath("a", "fr"), Record("a", "A"));
    // The star is taken literally. As a pattern it would match the French file of a, and the
    // result would not be the path of "*" itself.
    EXPECT_EQ(GetReadableKnotCachePath("*", "en"), GetKnotCachePath("*", "en"));
}

TEST_F(InfoLoadingTest, ASlowAnswerForAnEarlierKnotIsNotShown) {
    host.Script(Target("a"), {{Record("a", "A"), 200, Reply::Fault::Silence}});
    host.Serve(Target("b"), Record("b", "B"));
    Launch();
    UseHost(host);
    Info().RequestKnot("a");
    // Knot b is asked for only once the host holds the request for a, so the late answer really
    // belongs to an earlier request.
    ASSERT_TRUE(stage->RunUntil([&] { return host.Held() == 1; }));
    Load("b", KnotLoadState::Ready);

    host.Release();
    // The wait is expected to fail: for one second after the release the name must never change
    // from "B".
    EXPECT_FALSE(stage->RunUntil([] { return ShownName() != "B"; }, 1));
}

TEST_F(InfoLoadingTest, SavedInformationServesUntilItIsStaleOrARefreshIsForced) {
    // The answers are used in order, so "First", "Second" and "Third" number the requests that
    // reached the host.
    host.Script(Target("a"), {{Record("a", "First")}, {Record("a", "Second")}, {Record("a", "Third")}});
    Launch();
    UseHost(host);
    Load("a", KnotLoadState::Ready);

    Restart();
    Load("a", KnotLoadState::Ready);
    EXPECT_EQ(ShownName(), "First");
    // The count is still 1 after the restart, so the name came from the saved file.
    EXPECT_EQ(host.Count(Target("a")), 1);

    // A file three hours old is stale and is fetched again. The forced refresh below replaces one
    // that is still fresh.
    Files::SetModifiedAt(GetKnotCachePath("a", "en"), QDateTime::currentDateTimeUtc().addSecs(-3 * 3600));
    Load("a", KnotLoadState::Ready);
    EXPECT_EQ(ShownName(), "Second");

    Info().ForceRefreshCurrentKnot();
    EXPECT_TRUE(stage->RunUntil([] { return ShownName() == "Third"; }));
    EXPECT_FALSE(Preferences::HasKey("knotinfo_force_a"));
}

TEST_F(InfoLoadingTest, AnotherLanguageStandsInButIsNotRemembered) {
    // No host is set up in this test, so the saved files are all that the page can show.
    Files::Write(GetKnotCachePath("a", "fr"), Record("a", "Nœud"));
    Launch();
    Load("a", KnotLoadState::Cached);
    EXPECT_EQ(ShownName(), "Nœud");
    EXPECT_TRUE(Says("Showing saved content"));

    // Had the French record been remembered as the English one, this file would go unnoticed. It
    // must win as soon as it exists.
    Files::Write(GetKnotCachePath("a", "en"), Record("a", "Knot"));
    Load("a", KnotLoadState::Cached);
    EXPECT_EQ(ShownName(), "Knot");
}

TEST_F(InfoLoadingTest, ABadAnswerIsNotSavedAndATapTriesAgain) {
    // The first answer is well formed but carries another id, the second is a server error, and
    // only the third may be shown and saved.
    host.Script(Target("a"), {{Record("other", "Wrong")}, {"", 500}, {Record("a", "A")}});
    Launch();
    // The page must be open, because the status text is tapped to try again.
    OpenDetails("Bowline");
    UseHost(host);
    Load("a", KnotLoadState::Unavailable);
    EXPECT_EQ(log.Take("API returned invalid JSON"), 1);
    EXPECT_FALSE(Files::Exists(GetKnotCachePath("a", "en")));

    Tap(*Info().loadStatusText);
    ASSERT_TRUE(stage->RunUntil([] { return Info().LoadState() == KnotLoadState::Unavailable; }));
    EXPECT_EQ(log.Take("Network fetch failed"), 1);
    Tap(*Info().loadStatusText);
    EXPECT_TRUE(stage->RunUntil([] { return ShownName() == "A"; }));
}

TEST_F(InfoLoadingTest, PrefetchFillsOnlyTheGapsOfALanguageWithoutAnEdition) {
    Launch();
    UseHost(host);
    Info().StartPrefetchingAllKnotInfo();
    EXPECT_EQ(log.Take("Starting prefetch"), 0);

    const QStringList ids = KnotIds(Catalogue().AllKnots());
    for (const QString& id : ids) host.Serve(Target(id, "nl"), Record(id, "Knoop"));
    // One knot is saved beforehand, so the prefetch should ask for one fewer than there are ids.
    // The file is written behind the index's back, and the refresh on the next line makes it
    // known.
    Files::Write(GetKnotCachePath(ids.first(), "nl"), Record(ids.first(), "Knoop"));
    Info().cacheIndex.RequestCacheStatsRefresh();
    Info().switcherLanguage = [] { return "nl"; };
    Info().SaveAllActiveKnots(ids);
    Info().StartPrefetchingAllKnotInfo();
    // The second call comes while the first prefetch is under way and must not double the
    // requests, as the count below shows.
    Info().StartPrefetchingAllKnotInfo();

    ASSERT_TRUE(stage->RunUntil([&] { return log.Take("Prefetch completed") == 1; }, 120));
    EXPECT_EQ(host.Count("lang=nl"), ids.size() - 1);
    EXPECT_EQ(ListKnotCacheFiles(DataPath()).size(), ids.size());

    // Clearing empties both the files and the index. The update that follows fills one entry
    // again, and the index knows it without being refreshed.
    Info().ClearAllCache();
    EXPECT_FALSE(Info().cacheIndex.IsKnotInfoCached(ids.first(), "nl"));
    Info().UpdateKnotInfo(ids.first());
    ASSERT_TRUE(stage->RunUntil([&] { return Info().cacheIndex.IsKnotInfoCached(ids.first(), "nl"); }));
    EXPECT_EQ(ListKnotCacheFiles(DataPath()).size(), 1);
}

}  // namespace
}  // namespace tovrel
