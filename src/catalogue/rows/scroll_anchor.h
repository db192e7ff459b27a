#pragma once

#include "engine/ui/scroll_view.h"
#include "model/knot_data.h"

namespace tovrel {

/// A reading position that survives a rebuild of the list: the knot at the top edge, and how far into its row.
/// For recycled rows give the records and their pitch; without them the rows themselves are measured.
class KnotLanguageScrollAnchor {
public:
    static KnotLanguageScrollAnchor Capture(const ScrollView* scroll, const KnotList* knots = nullptr, float pitch = 0);
    /// Falls back to the same fraction of the list when the knot is gone.
    void Restore(ScrollView* scroll, const KnotList* knots = nullptr, float pitch = 0) const;

private:
    std::optional<float> Target(const SceneObject& content, const KnotList* knots, float pitch) const;

    QString knotId_;
    float withinRow_ = 0;
    float normalized_ = 1;
};

/// The index of the row at the top edge of `content`, whose `count` rows are `pitch` apart; 0 without rows.
int FirstVisibleIndex(const SceneObject& content, float pitch, int count);

}  // namespace tovrel
