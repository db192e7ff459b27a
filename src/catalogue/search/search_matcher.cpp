/*
 * Rates how well the words of a task fit the texts about one knot. Score first looks for a name
 * equal to the query; failing that, it takes the best hit of each query word among the phrases and
 * averages them. Phrases with a negation are left out beforehand. Texts pass through Tokens before
 * words are compared, so the word lists here must be lower-case.
 */
#include "catalogue/search/search_matcher.h"

#include <algorithm>

#include <QRegularExpression>

#include "catalogue/search/search_score.h"

namespace tovrel {
namespace {

constexpr double NameScore = 1000;
// A word without a hit counts as 0 in the mean: one exact word of two gives 0.5 and fails, two of
// three give 0.67 and pass.
constexpr double LeastMeanScore = 0.6;

const QStringList Stop =
    QString(
        "a an the i me my want need how can do to for of with and is are some please knot knots rope ropes use "
        "using what which would like help find")
        .split(u' ');
const QStringList Negations{"not", "never", "avoid", "without", "unsuitable"};
const QList<QStringList> Groups{{"hang", "hanging", "suspend", "suspending"},
                                {"join", "joining", "connect", "connecting"},
                                {"adjust", "adjustable", "adjusting"},
                                {"tighten", "tightening", "tension", "tensioning"}};

struct Phrase {
    QString text;
    QStringList tokens;
};

struct Hit {
    double score = 0;
    QString phrase;
};

// Knows only the plain "s" ending: "loops" is a plural of "loop", but "boxes" is not one of "box".
bool IsPluralOf(const QString& plural, const QString& word) {
    return plural.size() == word.size() + 1 && plural.endsWith(u's') && plural.startsWith(word);
}

// In short words or numbers, one changed character often makes another valid word, so they get no
// typo allowance.
bool CanHideTypo(const QString& word) {
    return word.size() > 4 && std::ranges::all_of(word, [](QChar unit) { return unit.isLetter(); });
}

/// A text that says what a knot is not for must never recommend it.
std::vector<Phrase> Phrases(const QStringList& texts) {
    std::vector<Phrase> phrases;
    for (const QString& text : texts) {
        if (KnotSearchMatcher::HasNegation(text)) continue;
        phrases.push_back({KnotSearchMatcher::Clean(text), KnotSearchMatcher::Tokens(text)});
    }
    return phrases;
}

Hit BestHit(const QString& word, const std::vector<Phrase>& phrases) {
    Hit best;
    for (const Phrase& phrase : phrases) {
        for (const QString& token : phrase.tokens) {
            const double score = KnotSearchMatcher::WordScore(word, token);
            // The strict comparison keeps the earliest of equally good phrases, and leaves the
            // phrase empty when nothing scores above 0.
            if (score > best.score) best = {score, phrase.text};
        }
    }
    return best;
}

}  // namespace

QString KnotSearchMatcher::Clean(const QString& text) {
    static const QRegularExpression markup("<[^>]+>");
    return (text.contains(u'<') ? QString(text).remove(markup) : text).simplified();
}

QStringList KnotSearchMatcher::Tokens(const QString& text) {
    QString words = Clean(text).toLower();
    // Punctuation turns into a blank instead of vanishing, so "figure-eight" gives "figure" and
    // "eight".
    std::ranges::replace_if(
        words, [](QChar unit) { return !unit.isLetterOrNumber(); }, QChar(u' '));
    return words.split(u' ', Qt::SkipEmptyParts);
}

QStringList KnotSearchMatcher::QueryWords(const QString& text) {
    QStringList words = Tokens(text);
    // "how to hang a hammock" leaves "hang" and "hammock". A query of stop words alone leaves
    // nothing, which Score treats as no match.
    words.removeIf([](const QString& word) { return Stop.contains(word); });
    words.removeDuplicates();
    return words;
}

bool KnotSearchMatcher::HasNegation(const QString& text) {
    // Whole tokens are compared, so the "not" inside "knot" is no negation.
    return std::ranges::any_of(Tokens(text), [](const QString& token) { return Negations.contains(token); });
}

double KnotSearchMatcher::WordScore(const QString& a, const QString& b) {
    if (a == b) return 1;
    if (a.size() >= 4 && (IsPluralOf(a, b) || IsPluralOf(b, a))) return 0.9;
    const auto holdsBoth = [&](const QStringList& group) { return group.contains(a) && group.contains(b); };
    if (std::ranges::any_of(Groups, holdsBoth)) return 0.8;
    // "hamock" is one edit from "hammock" and gets 0.65. Two swapped letters count as two edits,
    // so "clmib" does not match "climb".
    return CanHideTypo(a) && CanHideTypo(b) && LevenshteinDistance(a, b, 1) == 1 ? 0.65 : 0;
}

double KnotSearchMatcher::Score(const QString& query, const QStringList& words, const QStringList& names,
                                const QStringList& evidence, QString& reason) {
    for (const QString& name : names) {
        // Comparing tokens ignores case and punctuation: "Figure-Eight" equals "figure eight".
        if (Tokens(name) != Tokens(query)) continue;
        reason = Clean(name);
        return NameScore;
    }

    const std::vector<Phrase> phrases = Phrases(names + evidence);
    QStringList hitPhrases;
    double sum = 0;
    int exactWords = 0;
    for (const QString& word : words) {
        const Hit hit = BestHit(word, phrases);
        if (hit.score > 0 && !hitPhrases.contains(hit.phrase)) hitPhrases.append(hit.phrase);
        if (hit.score == 1) ++exactWords;
        sum += hit.score;
    }
    reason = hitPhrases.mid(0, 2).join("; ");

    const auto count = static_cast<double>(words.size());
    // "hang hammock" against the tag "hanging hammocks" gives 0.8 and 0.9, a mean of 85 with no
    // bonus; each exact word would add 1. The empty test must come first: 0 / 0 is not a number,
    // which would not count as below the limit.
    return words.isEmpty() || sum / count < LeastMeanScore ? NoMatch : sum * 100 / count + exactWords;
}

}  // namespace tovrel
