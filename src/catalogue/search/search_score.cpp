/*
 * Normalises texts, splits them into words and scores a query against a candidate. ScoreSearchText
 * tries the whole text first, as equal, beginning or contained, and only then single words, where
 * ScoreSearchWord allows for typos. ABOK numbers take their own path, which compares digits.
 * Comparisons here are exact about case and accents, so both sides must have gone through
 * NormalizeSearchText.
 */
#include "catalogue/search/search_score.h"

#include <algorithm>
#include <numeric>

#include <QVarLengthArray>

#include "catalogue/search/filler_words.h"

namespace tovrel {
namespace {

constexpr int EqualScore = 5000;
constexpr int PrefixScore = 4500;
constexpr int ContainsScore = WholeQueryScore;

/// What parts the words of a query or a name.
constexpr QStringView Separators = u" ,;-_/\\";

/// Whether `part` is in `text` where a word of it begins.
bool ContainsAtWordStart(const QString& text, const QString& part) {
    // Goes on past a hit in mid-word: in "stop to", the "to" at 1 is rejected and the one at 5
    // accepted.
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) {
        if (at == 0 || Separators.contains(text[at - 1])) return true;
    }
    return false;
}

bool IsAccent(QChar unit) {
    // The kana sound marks make another syllable; they are not decoration.
    return unit.category() == QChar::Mark_NonSpacing && unit != u'\u3099' && unit != u'\u309A';
}

int AllowedTypos(qsizetype wordLength) {
    if (wordLength <= 4) return 1;
    return wordLength <= 8 ? 2 : 3;
}

int ScoreWords(const QStringList& searchWords, const QStringList& candidateWords) {
    int matched = 0;
    int sum = 0;
    for (const QString& word : searchWords) {
        int best = NoMatch;
        for (const QString& candidate : candidateWords) best = std::max(best, ScoreSearchWord(word, candidate));
        if (best == NoMatch) continue;
        ++matched;
        sum += best;
    }
    // Adds the share of query words matched to the mean quality of those matches. One of two words
    // matched exactly gives 2000 + 500 + 900 = 3400, and a full match 3900, still below
    // WholeQueryScore. An empty word list has no match, so it returns before the division.
    return matched == 0 ? NoMatch : 2000 + matched * 1000 / static_cast<int>(searchWords.size()) + sum / matched;
}

}  // namespace

QString NormalizeSearchText(const QString& value) {
    QString text = value.trimmed().normalized(QString::NormalizationForm_KC).toLower();
    // Form D splits an accented letter into base and mark; without it the marks could not be
    // removed one by one. "Épissure" becomes "epissure". The last step joins what was kept, such
    // as kana with their sound marks.
    text = text.normalized(QString::NormalizationForm_D);
    text.removeIf(IsAccent);
    return text.normalized(QString::NormalizationForm_C);
}

SearchText::SearchText(const QString& raw, const QString& language) : SearchText(raw) {
    const qsizetype typed = words.size();
    words.removeIf([&](const QString& word) { return IsFillerWord(word, language); });
    // Only `words` loses the filler; `text` keeps it, so whole-phrase comparison still sees what
    // was typed. An empty query does not count as filler.
    fillerOnly = typed > 0 && words.isEmpty();
}

QStringList SplitSearchWords(const QString& value) {
    QString spaced = value;
    for (const QChar separator : Separators) spaced.replace(separator, u' ');
    return spaced.split(u' ', Qt::SkipEmptyParts);
}

int LevenshteinDistance(QStringView source, QStringView target, int maxDistance) {
    // The distance is never less than the difference in length.
    if (std::abs(source.size() - target.size()) > maxDistance) return maxDistance + 1;
    QVarLengthArray<int, 32> cells(target.size() + 1);
    int* const row = cells.data();
    std::iota(cells.begin(), cells.end(), 0);
    for (const QChar unit : source) {
        // One row serves for the whole table: `diagonal` saves the cell up and to the left before
        // it is overwritten.
        int diagonal = row[0]++;
        int smallest = row[0];
        for (qsizetype column = 1; column <= target.size(); ++column) {
            const int substituted = diagonal + (unit == target[column - 1] ? 0 : 1);
            diagonal = row[column];
            row[column] = std::min(substituted, std::min(diagonal, row[column - 1]) + 1);
            smallest = std::min(smallest, row[column]);
        }
        // The smallest cell of a row never falls in later rows, so the limit can no longer be met.
        if (smallest > maxDistance) return maxDistance + 1;
    }
    return cells.back();
}

int ScoreSearchWord(QStringView searchWord, QStringView candidateWord) {
    if (candidateWord.startsWith(searchWord)) return candidateWord.size() == searchWord.size() ? 900 : 800;
    if (candidateWord.contains(searchWord)) return 700;
    if (searchWord.size() <= 2) return NoMatch;
    const int allowed = AllowedTypos(searchWord.size());
    const int distance = LevenshteinDistance(searchWord, candidateWord, allowed);
    if (distance > allowed) return NoMatch;
    // One typo in "loup" for "loop" gives 600 - 125 = 475. Typos stay below the 700 of a contained
    // word.
    return 600 - distance * 500 / static_cast<int>(std::max(searchWord.size(), candidateWord.size()));
}

int ScoreSearchText(const SearchText& search, const SearchText& candidate) {
    if (candidate.text.isEmpty()) return NoMatch;
    if (candidate.text == search.text) return EqualScore;
    // An empty query is the beginning of any text, so every candidate that is not empty gets this
    // score.
    if (candidate.text.startsWith(search.text)) return PrefixScore;
    const bool contains =
        search.fillerOnly ? ContainsAtWordStart(candidate.text, search.text) : candidate.text.contains(search.text);
    if (contains) return ContainsScore;
    return ScoreWords(search.words, candidate.words);
}

int ScoreSearchTextList(const SearchText& search, const std::vector<SearchText>& candidates) {
    int best = NoMatch;
    for (const SearchText& candidate : candidates) best = std::max(best, ScoreSearchText(search, candidate));
    return best;
}

QString ExtractAbokNumber(const QString& value) {
    return QString(value).removeIf([](QChar unit) { return !unit.isDigit(); });
}

bool IsLikelyAbokSearch(const QString& search) {
    if (search.startsWith(u"abok")) return true;
    const auto isDigit = [](QChar unit) { return unit.isDigit(); };
    const auto belongs = [](QChar unit) { return unit.isDigit() || unit.isSpace() || unit == u'#'; };
    // The digit is required because "#" or blanks alone also pass the first test.
    return std::ranges::all_of(search, belongs) && std::ranges::any_of(search, isDigit);
}

int ScoreExactAbokSearch(const QString& search, const QString& abok) {
    if (search.isEmpty() || abok.isEmpty()) return NoMatch;
    // Tested before the digits, so an ABOK text that is not a number can still be found by typing
    // it in full.
    if (search == abok) return EqualScore;
    if (!IsLikelyAbokSearch(search)) return NoMatch;
    const QString wanted = ExtractAbokNumber(search);
    const QString number = ExtractAbokNumber(abok);
    // An empty `wanted`, as from "abok" alone, would be the beginning of every number. "#12"
    // matches "1234" as a beginning, and "abok 1234" matches it in full.
    if (wanted.isEmpty() || !number.startsWith(wanted)) return NoMatch;
    return number == wanted ? EqualScore : PrefixScore;
}

}  // namespace tovrel
