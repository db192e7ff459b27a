/*
 * Keeps two indexes of knots by id, one for the catalogue and one for English, with their texts
 * normalised in advance, and scores queries against them. A classic query tries the ABOK number,
 * then names and tags, and a band added to the text score keeps the kinds of match apart. A smart
 * query looks at tags alone. Rank scores a list, drops what does not match and sorts the rest.
 * SetCatalogue must come first, since a knot absent from that index never matches, even if the
 * English one has it.
 */
#include "catalogue/search/knot_search.h"

#include <algorithm>

#include "catalogue/search/search_matcher.h"
#include "engine/base/geometry.h"
#include "frame/text/alphabet.h"

namespace tovrel {
namespace {

constexpr int LongestSmartQuery = 300;
// Text scores end at 5000, so bands 10000 apart cannot overlap: the best tag gets 15000, and the
// weakest whole match of another name 24000.
constexpr int AbokBand = 40000;
constexpr int NameBand = 30000;
constexpr int OtherNameBand = 20000;
constexpr int TagBand = 10000;
// Word scores stay below WholeQueryScore, so that these bands never meet.
constexpr int NameWordsBand = 4000;
// Word scores run from 2000 to 3900, so names land in 6000 to 7900, other names in 4000 to 5900,
// and tags stay below 4000.
constexpr int OtherNameWordsBand = 2000;

std::vector<SearchText> SearchTexts(const QStringList& texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace

KnotQuery::KnotQuery(const QString& typed, bool smart, const QString& language)
    : search(typed, language), smart(smart) {
    // When this test fails for a smart query, the word list stays empty and the matcher then
    // reports no match for every knot.
    if (smart && search.text.size() <= LongestSmartQuery && !KnotSearchMatcher::HasNegation(search.text)) {
        smartQueryWords = KnotSearchMatcher::QueryWords(search.text);
    }
}

KnotSearch::Entry::Entry(const KnotData& knot)
    : abok(NormalizeSearchText(knot.abok)),
      name(knot.name),
      otherNames(SearchTexts(knot.otherNames)),
      tags(SearchTexts(knot.tags)),
      knot(knot) {}

KnotSearch::Index KnotSearch::MakeIndex(const KnotList& knots) {
    Index index;
    // A repeated id replaces the earlier entry, so the last knot wins.
    for (const KnotData& knot : knots) index.insert(knot.id, Entry(knot));
    return index;
}

void KnotSearch::SetCatalogue(const KnotList& knots) {
    knotsById_ = MakeIndex(knots);
}

void KnotSearch::SetEnglishSearchIndex(const KnotList& knots) {
    englishSearchKnotsById_ = MakeIndex(knots);
}

// The pointer leads into the English index and is good only until that index is replaced.
const KnotSearch::Entry* KnotSearch::GetEnglishSearchKnot(const Entry& entry) const {
    const auto english = englishSearchKnotsById_.constFind(entry.knot.id);
    return english == englishSearchKnotsById_.cend() || english->knot == entry.knot ? nullptr : &*english;
}

int KnotSearch::GetKnotSearchScore(const QString& knotId, const KnotQuery& query) const {
    const auto own = knotsById_.constFind(knotId);
    if (own == knotsById_.cend()) return NoMatch;
    const Entry* english = GetEnglishSearchKnot(*own);
    return query.smart ? GetSmartKnotSearchScore(*own, english, query)
                       : GetClassicKnotSearchScore(*own, english, query.search);
}

int KnotSearch::GetClassicKnotSearchScore(const Entry& own, const Entry* english, const SearchText& search) {
    const auto best = [&](auto score, auto Entry::*field) {
        return std::max(score(search, own.*field), english ? score(search, english->*field) : NoMatch);
    };

    int abok = ScoreExactAbokSearch(search.text, own.abok);
    if (abok == NoMatch && english) abok = ScoreExactAbokSearch(search.text, english->abok);
    if (abok != NoMatch) return AbokBand + abok;
    // A query in the form of a number is never tried on names: "12" that fits no ABOK number finds
    // nothing.
    if (IsLikelyAbokSearch(search.text)) return NoMatch;

    // A tag that holds the whole phrase tells more than a name that shares one of its words.
    const int name = best(ScoreSearchText, &Entry::name);
    const int other = best(ScoreSearchTextList, &Entry::otherNames);
    const int tag = best(ScoreSearchTextList, &Entry::tags);
    // For "fishing line", an equal tag gives 10000 + 5000 = 15000, while the name "Fishing Knot"
    // shares one word of two and gets 4000 + 3400 = 7400.
    if (name >= WholeQueryScore) return NameBand + name;
    if (other >= WholeQueryScore) return OtherNameBand + other;
    if (tag >= WholeQueryScore) return TagBand + tag;
    if (name != NoMatch) return NameWordsBand + name;
    if (other != NoMatch) return OtherNameWordsBand + other;
    return tag;
}

int KnotSearch::GetSmartKnotSearchScore(const Entry& own, const Entry* english, const KnotQuery& query) {
    const QStringList evidence = english ? own.knot.tags + english->knot.tags : own.knot.tags;
    QString reason;
    const double score = KnotSearchMatcher::Score(query.search.text, query.smartQueryWords, {}, evidence, reason);
    // The factor keeps one decimal of the score through rounding: one exact word and one plural
    // give 95 + 1 = 96, stored as 960.
    return score < 0 ? NoMatch : RoundToInt(score * 10);
}

KnotList KnotSearch::Rank(const KnotList& knots, const KnotQuery& query) const {
    struct Match {
        // Points into the caller's list, so sorting moves small records and the knots are copied
        // once, at the end.
        const KnotData* knot;
        int score;
    };
    std::vector<Match> matches;
    for (const KnotData& knot : knots) {
        if (const int score = GetKnotSearchScore(knot.id, query); score != NoMatch) matches.push_back({&knot, score});
    }
    std::ranges::stable_sort(matches, [](const Match& a, const Match& b) {
        return a.score != b.score ? a.score > b.score : Alphabet::Compare(a.knot->name, b.knot->name) < 0;
    });

    KnotList ranked;
    ranked.reserve(matches.size());
    for (const Match& match : matches) ranked.push_back(*match.knot);
    return ranked;
}

}  // namespace tovrel
