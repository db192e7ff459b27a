#pragma once

#include <vector>

#include <QHash>

#include "catalogue/search/search_score.h"
#include "model/knot_data.h"

namespace tovrel {

/// What the user typed, prepared once for all the knots it is held against.
struct KnotQuery {
    /// The smart scorer matches a task against the tags; the classic one looks at numbers and names first.
    /// `language` is the one the user types in, which decides the words that only join a phrase.
    explicit KnotQuery(const QString& typed, bool smart = false, const QString& language = "en");

    bool IsEmpty() const { return search.text.isEmpty(); }

    SearchText search;
    bool smart;
    /// None when the smart scorer cannot take the query: it is too long, or negated.
    QStringList smartQueryWords;
};

/// Scores the knots of the catalogue against a query, by their own texts and by their English ones.
class KnotSearch {
public:
    /// The records in the language on screen.
    void SetCatalogue(const KnotList& knots);
    void SetEnglishSearchIndex(const KnotList& knots);
    int EnglishKnotCount() const { return static_cast<int>(englishSearchKnotsById_.size()); }

    /// NoMatch, or a score whose band tells what matched. The whole query: from 40000 the ABOK number, from 30000
    /// the name, from 20000 another name, from 10000 a tag. Only some of its words, or a part of a word: from 6000
    /// the name, from 4000 another name, and below that a tag.
    int GetKnotSearchScore(const QString& knotId, const KnotQuery& query) const;

    /// The knots that match, best first, then by name.
    KnotList Rank(const KnotList& knots, const KnotQuery& query) const;

private:
    struct Entry {
        Entry() = default;
        explicit Entry(const KnotData& knot);

        QString abok;
        SearchText name;
        std::vector<SearchText> otherNames;
        std::vector<SearchText> tags;
        KnotData knot;
    };
    using Index = QHash<QString, Entry>;

    static Index MakeIndex(const KnotList& knots);
    /// None when the English record would say nothing new.
    const Entry* GetEnglishSearchKnot(const Entry& entry) const;
    static int GetClassicKnotSearchScore(const Entry& own, const Entry* english, const SearchText& search);
    static int GetSmartKnotSearchScore(const Entry& own, const Entry* english, const KnotQuery& query);

    Index knotsById_;
    Index englishSearchKnotsById_;
};

}  // namespace tovrel
