/*
 * Pins down knot search without starting the app: how text is normalised, which scores KnotSearch
 * gives and in what order it ranks, and how KnotSearchMatcher splits and weighs words. A
 * KnotSearch gets its catalogue, and in some tests an English index, before it is asked anything.
 * Exact scores are checked because the ranking rests on them.
 */
#include <gtest/gtest.h>

#include "catalogue/search/knot_search.h"
#include "catalogue/search/search_matcher.h"
#include "support/printers.h"

namespace tovrel {
namespace {

TEST(Search, NormalisesCaseAccentsAndWidthButKeepsKanaApart) {
    EXPECT_EQ(NormalizeSearchText("  BÔWLINE "), "bowline");
    EXPECT_EQ(NormalizeSearchText("ｂｏｗｌｉｎｅ　１２"), "bowline 12");
    // Half-width kana become full-width, and the voicing mark joins its letter. It must not be
    // stripped like an accent, or バ would turn into ハ, another sound.
    EXPECT_EQ(NormalizeSearchText("ﾊﾞｯｸ"), "バック");
}

TEST(Search, ScoresByBandAndByHowWellTheTextMatches) {
    KnotSearch search;
    search.SetCatalogue(
        {{.id = "k", .name = "As de guía 77", .abok = "1234", .tags = {"amarrar"}, .otherNames = {"Bolina"}}});
    // The English entry shares the id "k", so an English query finds the knot that the catalogue
    // names in Spanish.
    search.SetEnglishSearchIndex(
        {{.id = "k", .name = "Bowline", .tags = {"moor a boat"}, .otherNames = {"King of knots"}}});

    // A whole match scores the top of its band, the beginning of a text 500 less, a later word
    // 1000 less: "Bowline" 35000, "bowlin" 34500, "GUIA" 34000. Misspelt, reordered or partly
    // matched queries fall below 8000, under the tags. A single letter must begin a word, so "o"
    // is found in "King of knots" and not in "Bowline". "77" finds nothing although the name
    // contains it.
    const std::pair<const char*, int> cases[]{
        {"1234", 45000},         {"#12", 44500},    {"ABOK 1234", 45000}, {"abok", NoMatch},      {"77", NoMatch},
        {" Bowline ", 35000},    {"bowlin", 34500}, {"GUIA", 34000},      {"bowlnie", 7458},      {"guia as", 7900},
        {"guia xyzzy", 7400},    {"bw", NoMatch},   {"king of", 24500},   {"amarrar", 15000},     {"boat", 14000},
        {"sheepshank", NoMatch}, {"b", 34500},      {"o", 24000},         {"moor a boat", 15000}, {"xyzzy a", NoMatch},
    };
    for (const auto& [query, score] : cases)
        EXPECT_EQ(search.GetKnotSearchScore("k", KnotQuery(query)), score) << query;
}

TEST(Search, RanksByScoreThenNameThenCatalogueOrder) {
    const KnotList knots{{.id = "tag", .name = "Anchor", .tags = {"bowline"}},
                         {.id = "water", .name = "Water Bowline"},
                         {.id = "upper", .name = "RUNNING BOWLINE"},
                         {.id = "lower", .name = "running bowline"},
                         {.id = "none", .name = "Reef"},
                         {.id = "exact", .name = "Bowline"}};
    KnotSearch search;
    search.SetCatalogue(knots);
    // "Bowline" matches whole, three names hold the word later and tie, and the tag comes last.
    // The tie is settled by name without case, so the two running bowlines stay equal and keep
    // their catalogue order.
    EXPECT_EQ(KnotIds(search.Rank(knots, KnotQuery("bowline"))).join(' '), "exact upper lower water tag");
}

TEST(Search, AWholePhraseOutranksPartsOfItAndFillerWordsMatchNothingInsideAName) {
    const KnotList knots{{.id = "anchor", .name = "Anchor Hitch"},
                         {.id = "mooring", .name = "Mooring Hitch"},
                         {.id = "boat", .name = "Boat Knot"},
                         {.id = "reef", .name = "Reef Knot", .tags = {"tie a parcel"}},
                         {.id = "bowline", .name = "Bowline", .tags = {"Moor a boat"}}};
    KnotSearch search;
    search.SetCatalogue(knots);
    // The "a" of the query earns nothing by itself, otherwise Anchor Hitch and the parcel tag
    // would appear too.
    EXPECT_EQ(KnotIds(search.Rank(knots, KnotQuery("moor a boat"))).join(' '), "bowline boat mooring");
    EXPECT_EQ(KnotIds(search.Rank(knots, KnotQuery("a"))).join(' '), "anchor bowline reef");

    // Each language has its own: "de" joins "nœud de chaise", but is a part of "cordelette" in any language.
    const KnotList french{{.id = "chaise", .name = "Nœud de chaise"}, {.id = "cordelette", .name = "Cordelette"}};
    search.SetCatalogue(french);
    EXPECT_EQ(KnotIds(search.Rank(french, KnotQuery("de", false, "fr"))).join(' '), "chaise");
    EXPECT_EQ(KnotIds(search.Rank(french, KnotQuery("de", false, "en"))).join(' '), "cordelette chaise");
}

TEST(Search, SmartScorerMatchesTagsOnlyAndRefusesNegatedOrLongQueries) {
    KnotSearch search;
    search.SetCatalogue({{.id = "k", .name = "Ballestrinque", .tags = {"acampar"}}});
    search.SetEnglishSearchIndex({{.id = "k", .tags = {"Hammock hanging"}}});
    const auto score = [&](const QString& query) { return search.GetKnotSearchScore("k", KnotQuery(query, true)); };

    EXPECT_EQ(score("hang a hammock"), 910);
    EXPECT_EQ(score("ballestrinque"), NoMatch);
    EXPECT_EQ(score("not a hammock"), NoMatch);
    // Seven letters and 293 marks make 300 characters, the longest query accepted. Punctuation
    // counts towards the length though it does not change the match.
    EXPECT_EQ(score("hammock" + QString(293, '!')), 1010);
    EXPECT_EQ(score("hammock" + QString(294, '!')), NoMatch);
}

TEST(SearchMatcher, SplitsQueriesIntoWordsThatCount) {
    EXPECT_EQ(KnotSearchMatcher::Clean("<b>Bowline</b>   knot\n"), "Bowline knot");
    // Words come out in lower case, without the filler "a" or punctuation, and a repeated "hang"
    // is kept once.
    EXPECT_EQ(KnotSearchMatcher::QueryWords("Hang a HAMMOCK, 2x! hang").join(' '), "hang hammock 2x");
    EXPECT_TRUE(KnotSearchMatcher::HasNegation("Not for climbing"));
    EXPECT_FALSE(KnotSearchMatcher::HasNegation("knotted, can't"));
}

TEST(SearchMatcher, ScoresWords) {
    // The order of the two words matters: "ties" accepts "tie", but "tie" is too short to accept
    // "ties". One missing or extra letter gives 0.65, while two swapped letters give nothing.
    const std::tuple<const char*, const char*, double> cases[]{
        {"rope", "ropes", 0.9},      {"tie", "ties", 0},          {"ties", "tie", 0.9},  {"hang", "suspending", 0.8},
        {"hamock", "hammock", 0.65}, {"hammock", "hamock", 0.65}, {"knot5", "knots", 0}, {"bend", "band", 0},
        {"climbing", "climbers", 0}, {"hammock", "hammokc", 0},
    };
    for (const auto& [a, b, score] : cases) EXPECT_EQ(KnotSearchMatcher::WordScore(a, b), score) << a << " " << b;
}

TEST(SearchMatcher, ExplainsAMatchAndIgnoresNegatedTags) {
    QString reason;
    const QStringList tags{"Never hang a hammock", "Hammock hanging", "Camping"};
    // The first tag holds both words but is passed over for its "Never", so the second one becomes
    // the reason.
    EXPECT_DOUBLE_EQ(KnotSearchMatcher::Score({}, {"hang", "hammock"}, {}, tags, reason), 91);
    EXPECT_EQ(reason, "Hammock hanging");
    EXPECT_EQ(KnotSearchMatcher::Score({}, {"boat", "mooring"}, {}, {"Boating"}, reason), -1);
    // A failed match clears the reason, so the tag found by the call before does not linger.
    EXPECT_EQ(reason, "");
    EXPECT_EQ(KnotSearchMatcher::Score("reef  KNOT", {"reef"}, {"Reef Knot"}, {}, reason), 1000);
}

}  // namespace
}  // namespace tovrel
