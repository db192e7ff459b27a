#pragma once

#include <optional>

#include <QSet>

#include "engine/ui/label.h"
#include "model/knot_data.h"

namespace tovrel {

/// The category or type to which the list is narrowed, named by the text of a label.
class KnotFilter {
public:
    void SelectCurrentFilter(Label& type, bool usesTypes);
    /// Notes which knots of a catalogue in the label's language pass.
    void Observe(const KnotList& knots);
    /// From now on the knots that were observed pass, whatever their categories are called in the next language.
    void PreserveAcrossLanguages() { preserveLanguageFilterIds_ = IsActive(); }

    bool IsActive() const { return currentTypeFilter_ != nullptr; }
    bool UsesTypes() const { return currentFilterUsesTypes_; }
    QString Name() const { return IsActive() ? currentTypeFilter_->text : QString(); }
    bool MatchesCurrentFilter(const KnotData& knot) const;
    /// Whether the filter lets knots pass, and none of them has a 3D model.
    bool IsSpriteOnlyCategory() const;

private:
    Ref<Label> currentTypeFilter_;
    bool currentFilterUsesTypes_ = false;
    std::optional<QSet<QString>> languageFilterKnotIds_;
    bool preserveLanguageFilterIds_ = false;
};

}  // namespace tovrel
