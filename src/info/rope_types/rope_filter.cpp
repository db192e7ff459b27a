/*
 * Keeps the search text, one browse value on one axis and a mode for each property, and passes the
 * listed entries that meet all of them at once. The setters check an axis, property or mode before
 * they store anything. A property without a stored mode counts as mode 0, so clearing the hash
 * lifts all property demands.
 */
#include "info/rope_types/rope_filter.h"

#include <stdexcept>

namespace tovrel {
namespace {

using Catalogue = RopeTypesCatalogue;

const QString AnyProperty = QStringLiteral("Any");

}  // namespace

void RopeFilter::RequireAxis(const QString& axis) {
    if (!Catalogue::Axes.contains(axis)) throw std::invalid_argument("Unknown browse axis");
}

const Catalogue::PropertyFilter& RopeFilter::RequireProperty(const QString& key) {
    const auto* filter = Catalogue::FindProperty(key);
    if (!filter) throw std::invalid_argument("Unknown property");
    return *filter;
}

void RopeFilter::SetBrowse(const QString& axis, const QString& value) {
    RequireAxis(axis);
    axis_ = axis;
    value_ = value;
}

void RopeFilter::ChooseProperty(const QString& key, int mode) {
    if (!Catalogue::FindProperty(key) || mode < 0 || mode >= Catalogue::PropertyFilter::ModeCount) {
        throw std::invalid_argument("Unknown property choice");
    }
    propertyModes_[key] = mode;
}

void RopeFilter::CycleProperty(const QString& key) {
    RequireProperty(key);
    // Goes 0, 1, 2 and back to 0.
    ChooseProperty(key, (GetPropertyMode(key) + 1) % Catalogue::PropertyFilter::ModeCount);
}

void RopeFilter::SetProperty(const QString& tag) {
    // Built aside, so that an unknown tag throws with the old modes intact. "Sinks" gives Floats
    // mode 2 and drops the other properties.
    QHash<QString, int> modes;
    for (const auto& filter : Catalogue::Properties) {
        if (tag == filter.Key) modes[filter.Key] = 1;
        if (tag == filter.OppositeTag) modes[filter.Key] = 2;
    }
    if (modes.isEmpty() && tag != AnyProperty) throw std::invalid_argument("Unknown property");
    propertyModes_ = modes;
}

QString RopeFilter::Property() const {
    QStringList tags;
    for (const auto& filter : Catalogue::Properties) {
        // Slippery at 1 and Floats at 2 give "Slippery+Sinks".
        if (const int mode = GetPropertyMode(filter.Key); mode > 0) tags << filter.Tag(mode);
    }
    return tags.isEmpty() ? AnyProperty : tags.join('+');
}

void RopeFilter::Reset() {
    ResetBrowse();
    propertyModes_.clear();
    query.clear();
}

RopeTypes RopeFilter::Apply(const RopeTypes& entries) const {
    const auto modeOf = [this](const QString& key) { return GetPropertyMode(key); };
    RopeTypes passed;
    for (const RopeType& entry : entries) {
        // Trimming makes a query of blanks alone count as empty, which lets every entry through
        // that test.
        if (Catalogue::IsListed(entry) && Catalogue::MatchesBrowse(entry, axis_, value_) &&
            Catalogue::MatchesProperties(entry, modeOf) && Catalogue::MatchesQuery(entry, query.trimmed())) {
            passed.push_back(entry);
        }
    }
    return passed;
}

}  // namespace tovrel
