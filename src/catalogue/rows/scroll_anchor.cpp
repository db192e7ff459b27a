/*
 * Remembers a scroll position by knot rather than by distance, so that it holds when rows are
 * reordered or change height. Capture stores the knot, the part of its row already scrolled past,
 * and the scroll view's own position as a fallback. Restore turns these back into an offset
 * through Target.
 */
#include "catalogue/rows/scroll_anchor.h"

#include "catalogue/rows/row_parts.h"
#include "engine/ui/layout.h"

namespace tovrel {
namespace {

float OffsetOf(const SceneObject& content) {
    return std::max(0.0F, content.box.position.y);
}

float RowTop(const SceneObject& content, const SceneObject& row) {
    // The y axis points up, so the difference of the two top edges is the row's distance below the
    // top of the content.
    return content.LocalRect().max.y - row.RectIn(content).max.y;
}

}  // namespace

int FirstVisibleIndex(const SceneObject& content, float pitch, int count) {
    // The pitch must not be 0. The inner maximum keeps the upper bound at 0 for an empty list.
    return std::clamp(static_cast<int>(OffsetOf(content) / pitch), 0, std::max(0, count - 1));
}

KnotLanguageScrollAnchor KnotLanguageScrollAnchor::Capture(const ScrollView* scroll, const KnotList* knots,
                                                           float pitch) {
    KnotLanguageScrollAnchor anchor;
    if (!scroll || !scroll->content) return anchor;
    const SceneObject& content = *scroll->content;
    const float offset = OffsetOf(content);
    anchor.normalized_ = scroll->VerticalPosition();

    if (knots && !knots->empty() && pitch > 0) {
        const int index = FirstVisibleIndex(content, pitch, static_cast<int>(knots->size()));
        anchor.knotId_ = (*knots)[index].id;
        // An offset of 900 with a pitch of 400 gives index 2 and 0.25; if the knot is later at
        // index 5, Target returns 5.25 * 400 = 2100.
        anchor.withinRow_ = offset / pitch - static_cast<float>(index);
        return anchor;
    }
    for (const SceneObject* row : content.Children()) {
        // There is no break, so the last row that starts at or above the edge wins. The half unit
        // absorbs rounding.
        if (!row->IsActive() || RowKnotId(*row).isEmpty() || RowTop(content, *row) > offset + 0.5F) continue;
        anchor.knotId_ = RowKnotId(*row);
        anchor.withinRow_ = (offset - RowTop(content, *row)) / std::max(1.0F, row->Height());
    }
    return anchor;
}

void KnotLanguageScrollAnchor::Restore(ScrollView* scroll, const KnotList* knots, float pitch) const {
    if (!scroll || !scroll->content) return;
    // Rows that were just rebuilt have to be laid out before their tops and heights can be
    // measured.
    UpdateLayout();
    scroll->StopMovement();
    SceneObject& content = *scroll->content;
    if (const std::optional<float> target = Target(content, knots, pitch)) {
        content.box.position.y = std::min(*target, std::max(0.0F, content.Height() - scroll->Viewport().Height()));
    } else {
        scroll->SetVerticalPosition(normalized_);
    }
}

std::optional<float> KnotLanguageScrollAnchor::Target(const SceneObject& content, const KnotList* knots,
                                                      float pitch) const {
    if (knots && pitch > 0) {
        const KnotData* knot = FindKnot(*knots, knotId_);
        if (knot) return (withinRow_ + static_cast<float>(knot - knots->data())) * pitch;
    } else if (const SceneObject* row = FindRowByKnotId(content, knotId_)) {
        return RowTop(content, *row) + withinRow_ * row->Height();
    }
    return std::nullopt;
}

}  // namespace tovrel
