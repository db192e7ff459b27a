/*
 * Builds the JSON for the knots in one language, and the step captions of the neckties. Each
 * catalogue knot is wrapped in a KnotView, which mixes facts that are the same in every language
 * with texts and group names looked up for its own language. A related knot gets a view of its own
 * but is written in a smaller shape without relations, so the nesting ends after one level.
 */
#include "content/package/knot_records.h"

#include "content/necktie/moves.h"
#include "content/package/addresses.h"
#include "engine/io/json_record.h"

namespace tovrel::content {
namespace {

constexpr char Status[] = "active";

/// A knot as one language tells it.
class KnotView {
public:
    KnotView(const Sources& sources, const KnotSource& knot, const QString& language)
        : sources_(sources), knot_(knot), language_(language) {}

    Json Record() const {
        // Some values change form between here and AsVariation: `isMobileModelUploaded` is a
        // string here and a boolean there, and `category` is a list here and a single name there.
        return {{"id", knot_.Id()},
                {"web3dModelUrl", ""},
                {"isMobileModelUploaded", knot_.IsNecktie() ? "false" : "true"},
                {"imageUrl", ThumbnailAddress(knot_)},
                {"description", Text("description")},
                {"shortDescription", Text("summary")},
                {"internalId", knot_.Fact("number")},
                {"name", Text("name")},
                {"category", ToJson(GroupNames(section::Categories))},
                {"types", ToJson(GroupNames(section::Types))},
                {"abok", knot_.Fact("abok")},
                {"status", Status},
                {"tags", List("tags")},
                {"otherNames", List("other-names")},
                {"blogArticle", knot_.Fact("article")},
                {"videoTutorial", knot_.Fact("video")},
                {"safetyAndSecurity", Text("safety")},
                {"spriteEnabled", !knot_.IsNecktie()},
                {"notableFeatures", List("features")},
                {"advantages", List("advantages")},
                {"disadvantages", List("disadvantages")},
                {"variations", Related("variations", &KnotView::AsVariation)},
                {"similarRelatedKnots", Related("similar", &KnotView::AsSimilarKnot)},
                {"useCases", UseCases()}};
    }

private:
    QString Text(const QString& key) const { return knot_.texts.Entry(language_, {}, key).Text(); }
    Json List(const QString& key) const { return ToJson(knot_.texts.Entry(language_, {}, key).List()); }

    // The facts hold group keys, so each is looked up for its name in this language, in the order
    // of the facts.
    QStringList GroupNames(const QString& kind) const {
        QStringList names;
        for (const QString& key : knot_.Facts(kind)) names.append(sources_.Interface().GroupName(language_, kind, key));
        return names;
    }

    Json AsVariation() const {
        // Only the first category is given; `value(0)` yields an empty string when the knot has
        // none.
        return {{"id", knot_.Id()},
                {"web3dModelUrl", ""},
                {"isMobileModelUploaded", !knot_.IsNecktie()},
                {"imageUrl", ThumbnailAddress(knot_)},
                {"internalId", knot_.Fact("number")},
                {"name", Text("name")},
                {"category", GroupNames(section::Categories).value(0)},
                {"types", ToJson(GroupNames(section::Types))},
                {"abok", knot_.Fact("abok")},
                {"status", Status}};
    }

    Json AsSimilarKnot() const {
        return {{"id", knot_.Id()},
                {"name", Text("name")},
                {"advantages", List("advantages")},
                {"disadvantages", List("disadvantages")},
                {"imageUrl", ThumbnailAddress(knot_)},
                {"abok", knot_.Fact("abok")}};
    }

    /// Leaves out the knots that are not in the catalogue yet.
    Json Related(const QString& key, Json (KnotView::*shape)() const) const {
        // Starting from an array makes a knot without relations give [] rather than null.
        Json related = Json::array();
        for (const QString& slug : knot_.Facts(key)) {
            if (const KnotSource* other = sources_.Find(slug)) {
                // The view is a temporary that lives until the chosen shape has been built.
                // Neither shape calls Related, so two knots that name each other cannot recurse.
                related.push_back((KnotView(sources_, *other, language_).*shape)());
            }
        }
        return related;
    }

    Json UseCases() const {
        Json cases = Json::array();
        // The English entries decide which use cases exist and in what order; `List` then fetches
        // the uses in this view's language. What follows the prefix in the key is the key of a
        // category.
        for (const TextEntry& english : knot_.texts.EnglishEntries()) {
            if (!english.key.startsWith(UseCasePrefix)) continue;
            const QString category = english.key.sliced(UseCasePrefix.size());
            // `cases` is already an array, so the two pairs are appended as one object.
            cases.push_back({{"category", sources_.Interface().GroupName(language_, section::Categories, category)},
                             {"uses", List(english.key)}});
        }
        return cases;
    }

    // All three are references, so a view must not outlive the sources, the knot or the language
    // string it was made from.
    const Sources& sources_;
    const KnotSource& knot_;
    const QString& language_;
};

}  // namespace

Json KnotRecords(const Sources& sources, const QString& language) {
    Json records = Json::array();
    for (const KnotSource& knot : sources.Catalogue()) records.push_back(KnotView(sources, knot, language).Record());
    return records;
}

Json NecktieCaptions(const Sources& sources, const QString& language) {
    Json captions = Json::object();
    for (const KnotSource& knot : sources.Catalogue()) {
        if (!knot.IsNecktie()) continue;
        for (const QString& key : TieRecipe::Parse(knot.facts).CaptionKeys()) {
            // The first caption creates the necktie's array, so a tie without caption keys has no
            // entry at all.
            captions[knot.Id().toStdString()].push_back(sources.Interface().Caption(language, key));
        }
    }
    return captions;
}

}  // namespace tovrel::content
