#pragma once

#include <QString>
#include <QStringList>

namespace tovrel {

/// Decides how well a task in the user's own words ("hang a hammock") matches the tags of one knot.
class KnotSearchMatcher {
public:
    /// The text without markup tags, with single blanks, trimmed.
    static QString Clean(const QString& text);
    /// The lower-case runs of letters and digits, repeats kept.
    static QStringList Tokens(const QString& text);
    /// The distinct tokens that are not stop words.
    static QStringList QueryWords(const QString& text);
    static bool HasNegation(const QString& text);

    /// How well the query word `a` matches the token `b`: 1 if equal, 0.9 for a plural, 0.8 for a word of like
    /// meaning, 0.65 for one typo, else 0.
    static double WordScore(const QString& a, const QString& b);

    /// 1000 when `query` is one of `names`; else from 60 up for `words` (the query's QueryWords) found in the names
    /// and the evidence, or -1 for no match. `reason` receives up to two of the texts that matched.
    static double Score(const QString& query, const QStringList& words, const QStringList& names,
                        const QStringList& evidence, QString& reason);
};

}  // namespace tovrel
