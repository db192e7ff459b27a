#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace tovrel {

/// What every score is when nothing matches.
constexpr int NoMatch = -1;

/// The form in which queries and candidates are compared: trimmed, lower-case, without accents and without
/// full-width or other compatibility forms.
QString NormalizeSearchText(const QString& value);

QStringList SplitSearchWords(const QString& value);

/// A query or a candidate, normalised and split once so that it can be compared many times.
struct SearchText {
    SearchText() = default;
    explicit SearchText(const QString& raw) : text(NormalizeSearchText(raw)), words(SplitSearchWords(text)) {}
    /// A query typed in `language`: its filler words match no word of a candidate, and a query of filler alone
    /// matches only where a word of the candidate begins.
    SearchText(const QString& raw, const QString& language);

    QString text;
    QStringList words;
    bool fillerOnly = false;
};

/// A text score from here up means that the candidate holds the whole query; below it, only some of its words.
constexpr int WholeQueryScore = 4000;

/// The edit distance, or `maxDistance` + 1 as soon as it is sure to be larger.
int LevenshteinDistance(QStringView source, QStringView target, int maxDistance);

/// 900 for the same word, 800 for its beginning, 700 for a part of it, and less for a typo.
int ScoreSearchWord(QStringView searchWord, QStringView candidateWord);

/// 5000 for the same text, 4500 for its beginning, 4000 for a part of it, and 2000 to 3900 for matching words.
/// Scores from WholeQueryScore up hold the whole query.
int ScoreSearchText(const SearchText& search, const SearchText& candidate);
int ScoreSearchTextList(const SearchText& search, const std::vector<SearchText>& candidates);

/// The digits of `value`, in order.
QString ExtractAbokNumber(const QString& value);

/// Whether a normalised query asks for an ABOK number: "abok 12", "#12" or "12".
bool IsLikelyAbokSearch(const QString& search);

/// 5000 for the same number and 4500 for its beginning. Both texts are normalised.
int ScoreExactAbokSearch(const QString& search, const QString& abok);

}  // namespace tovrel
