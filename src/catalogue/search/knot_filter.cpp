/*
 * Matches knots against a label's current text, or against a set of ids once the filter is carried
 * into another language. Observe must run before that switch, while the names still agree.
 */
#include "catalogue/search/knot_filter.h"

#include <algorithm>

#include "engine/io/text.h"

namespace tovrel {

void KnotFilter::SelectCurrentFilter(Label& type, bool usesTypes) {
    *this = {};
    currentTypeFilter_ = type;
    currentFilterUsesTypes_ = usesTypes;
}

void KnotFilter::Observe(const KnotList& knots) {
    if (!IsActive()) return;
    // Collected apart, because MatchesCurrentFilter may be reading the old set during the loop.
    // With preserved ids, knots missing from the new catalogue drop out.
    QSet<QString> ids;
    for (const KnotData& knot : knots) {
        if (MatchesCurrentFilter(knot)) ids.insert(knot.id);
    }
    languageFilterKnotIds_ = ids;
}

bool KnotFilter::MatchesCurrentFilter(const KnotData& knot) const {
    if (!IsActive()) return true;
    if (preserveLanguageFilterIds_ && languageFilterKnotIds_) return languageFilterKnotIds_->contains(knot.id);
    const QStringView name = QStringView(currentTypeFilter_->text).trimmed();
    return std::ranges::any_of(currentFilterUsesTypes_ ? knot.types : knot.category,
                               [&](QStringView entry) { return EqualsIgnoreCase(entry.trimmed(), name); });
}

bool KnotFilter::IsSpriteOnlyCategory() const {
    // Without an observed, non-empty set the answer is false.
    return languageFilterKnotIds_ && !languageFilterKnotIds_->isEmpty() &&
           std::none_of(languageFilterKnotIds_->begin(), languageFilterKnotIds_->end(), Supports3DDownload);
}

}  // namespace tovrel
