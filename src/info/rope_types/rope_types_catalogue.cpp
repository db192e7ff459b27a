/*
 * Holds the tables behind the guide and works out from them what a chooser offers, whether an
 * entry passes a test and how a chosen value is named. An option pairs a fixed value with a
 * translated label; browsing compares the value alone, so a change of language leaves a filter
 * valid. Material values are entry ids, construction values are entry ids or extra keys, uses go
 * by their English names and families by the entries' kind.
 */
#include "info/rope_types/rope_types_catalogue.h"

#include <algorithm>

#include "engine/io/text.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

using Option = RopeTypesCatalogue::Option;
using Options = std::vector<Option>;

// Entries with these ids stay out of the filtered results, yet FindRopeType still finds them.
const QStringList HiddenIds{"slippery", "ridgeline", "reflective-guyline", "reflective-nylon-paracord"};

// Values are compared with an entry's kind; the order here is the order in the chooser.
const Options Families{
    {"material", "Fibers & materials"}, {"construction", "Rope constructions"},
    {"cordage", "Cords & lines"},       {"webbing", "Webbing & tape"},
    {"twine", "Twine & thread"},        {"named-product", "Named products"},
    {"loop-form", "Loops & slings"},    {"performance-type", "Performance types"},
};

/// Constructions that have no entry of their own.
const Options ExtraConstructions{
    {"flat-woven", "Flat woven"},
    {"tubular-woven", "Tubular woven"},
    {"twisted-yarn", "Twisted yarn"},
};

Option Translated(const Option& english) {
    return {english.value, LocaleText::RopeLabel(english.label)};
}

Options StartingWithAll(const QString& englishLabel) {
    // Only the label is translated, as the value is compared with All.
    return {Translated({RopeTypesCatalogue::All, englishLabel})};
}

Options KindOptions(const RopeTypes& entries, const QString& kind, const QString& allLabel) {
    Options options = StartingWithAll(allLabel);
    for (const RopeType& entry : entries) {
        // The entry's id becomes the value, which MatchesBrowse also looks for among the ids that
        // other entries list.
        if (entry.kind == kind) options.push_back({entry.id, entry.Localized().shortName});
    }
    return options;
}

Options ConstructionOptions(const RopeTypes& entries) {
    Options options = KindOptions(entries, "construction", "All constructions");
    for (const Option& extra : ExtraConstructions) options.push_back(Translated(extra));
    return options;
}

Options UseOptions(const RopeTypes& entries) {
    QStringList uses;
    for (const RopeType& entry : entries) uses += entry.useCategories;
    // Keeps the first of each, so uses stand in the order in which the entries bring them up.
    uses.removeDuplicates();

    Options options = StartingWithAll("All uses");
    for (const QString& use : uses) options.push_back(Translated({use, use}));
    return options;
}

Options FamilyOptions(const RopeTypes& entries) {
    Options options = StartingWithAll("All families");
    for (const Option& family : Families) {
        const auto isMember = [&](const RopeType& entry) {
            return entry.kind == family.value && RopeTypesCatalogue::IsListed(entry);
        };
        // A family with no listed entry is left out, as choosing it would show nothing.
        if (std::ranges::any_of(entries, isMember)) options.push_back(Translated(family));
    }
    return options;
}

}  // namespace

// The tags must be spelt as in the entries' properties. In the Floats row, mode 1 looks for
// "Floats" and mode 2 for "Sinks".
const std::array<RopeTypesCatalogue::PropertyFilter, 4> RopeTypesCatalogue::Properties{{
    {"Slippery", "Slipperiness", "Slippery", "MoreGrip", "Not slippery"},
    {"Stretch", "Stretch", "Can stretch", "LowStretch", "Low stretch"},
    {"Floats", "Water", "Floats", "Sinks", "Sinks"},
    {"Reflective", "Reflectivity", "Reflective", "NonReflective", "Non-reflective"},
}};

QString RopeTypesCatalogue::PropertyFilter::ChoiceLabel(int mode) const {
    if (mode == 0) return LocaleText::RopeLabel("Any");
    return LocaleText::RopeLabel(mode == 1 ? Label : OppositeLabel);
}

bool RopeTypesCatalogue::IsListed(const RopeType& entry) {
    return !HiddenIds.contains(entry.id);
}

const RopeTypesCatalogue::PropertyFilter* RopeTypesCatalogue::FindProperty(const QString& key) {
    const auto* found = std::ranges::find(Properties, key, &PropertyFilter::Key);
    return found == Properties.end() ? nullptr : found;
}

bool RopeTypesCatalogue::MatchesBrowse(const RopeType& entry, const QString& axis, const QString& value) {
    if (value == All) return true;
    // The value "nylon" would pass the entry with that id and every entry with "nylon" among its
    // materials.
    if (axis == MaterialAxis) return entry.id == value || entry.materialIds.contains(value);
    if (axis == ConstructionAxis) return entry.id == value || entry.constructionIds.contains(value);
    if (axis == UseAxis) return entry.useCategories.contains(value);
    // Any other axis counts as the family axis.
    return entry.kind == value;
}

bool RopeTypesCatalogue::MatchesProperties(const RopeType& entry, const std::function<int(const QString&)>& modeOf) {
    return std::ranges::all_of(Properties, [&](const PropertyFilter& filter) {
        const int mode = modeOf(filter.Key);
        // An entry with neither tag passes only at mode 0: silence about floating doesn't count as
        // sinking.
        return mode == 0 || entry.properties.contains(filter.Tag(mode));
    });
}

bool RopeTypesCatalogue::MatchesQuery(const RopeType& entry, const QString& query) {
    QStringList texts{entry.title, entry.shortName, entry.clue, entry.aliases};
    for (const char* field : {"title", "shortName", "clue"}) texts << LocaleText::RopeField(entry.id, field, {});
    // Joined by spaces, the texts are searched as one, so a match may run from the end of one into
    // the next.
    return query.isEmpty() || ContainsIgnoreCase(texts.join(' '), query);
}

Options RopeTypesCatalogue::BrowseOptions(const RopeTypes& entries, const QString& axis) {
    if (axis == MaterialAxis) return KindOptions(entries, "material", "All materials");
    if (axis == ConstructionAxis) return ConstructionOptions(entries);
    return axis == UseAxis ? UseOptions(entries) : FamilyOptions(entries);
}

QString RopeTypesCatalogue::BrowseValueLabel(const RopeTypes& entries, const QString& axis, const QString& value) {
    if (value == All) return LocaleText::RopeLabel("All types");
    if (const RopeType* entry = FindRopeType(entries, value)) return entry->Localized().shortName;
    // A use is in neither table, so its value, already the English name, goes to translation.
    const Options& named = axis == FamilyAxis ? Families : ExtraConstructions;
    const auto found = std::ranges::find(named, value, &Option::value);
    return LocaleText::RopeLabel(found == named.end() ? value : found->label);
}

QString RopeTypesCatalogue::FamilyForGroup(const QString& group) {
    static const QHash<QString, QString> families{
        {"Webbing", "webbing"}, {"Materials", "material"}, {"Construction", "construction"}, {"Guides", "use-guide"}};
    // A group without a family of its own falls under "cordage".
    return families.value(group, "cordage");
}

RopeTypes RopeTypesCatalogue::RelatedEntries(const RopeTypes& entries, const RopeType& entry) {
    RopeTypes related;
    // From "a, b,a" this takes a and b once each, in that order, if both are named products.
    for (const QString& id : entry.relatedProduct.split(',')) {
        const RopeType* other = FindRopeType(entries, id.trimmed());
        if (other && other->kind == "named-product" && !FindRopeType(related, other->id)) related.push_back(*other);
    }
    return related;
}

}  // namespace tovrel
