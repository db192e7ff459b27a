/*
 * Lays a small ring of row objects over a content object made as tall as the whole list.
 * ApplyVirtualizedData takes the records and fixes pitch and height; from then on the scroll
 * signal and the late update both lead to UpdateVirtualizedRows, which gives each slot an index
 * and lets Place move and refill its row. Release undoes this and destroys every child of the
 * content, so ordinary rows can be added after it, not before.
 */
#include "catalogue/rows/row_pool.h"

#include "catalogue/rows/row_parts.h"
#include "engine/ui/layout.h"

namespace tovrel {
namespace {

constexpr float DefaultRowHeight = 380;
constexpr int RowsWithoutViewport = 12;

}  // namespace

ScrollView* KnotRowPool::Scroll() const {
    return Object().GetInParents<ScrollView>();
}

float KnotRowPool::ResolveVirtualRowHeight() const {
    if (virtualizedRowHeightOverride > 0) return virtualizedRowHeightOverride + rowAllowance;
    const float authored = rowTemplate ? rowTemplate->Height() : 0;
    const auto* column = Object().Get<ColumnLayout>();
    return std::max(1.0F, (authored > 0 ? authored : DefaultRowHeight) + (column ? column->spacing : 0) + rowAllowance);
}

int KnotRowPool::GetVirtualizedPoolSize() const {
    const ScrollView* scroll = Scroll();
    const float view = scroll ? scroll->Viewport().Height() : 0;
    const bool measurable = view > 0 && virtualRowHeight_ > 0;
    // The extra 1 covers a row cut off at both edges: a view of 1000 with rows of 400 gives 3 + 1,
    // and the default 8 spare rows make 12.
    const int fit = measurable ? static_cast<int>(std::ceil(view / virtualRowHeight_)) + 1 : RowsWithoutViewport;
    return fit + std::max(2, virtualizedExtraRows);
}

void KnotRowPool::ApplyVirtualizedData(KnotList knots, bool resetScroll) {
    if (!rowTemplate) return;
    Engage();
    visibleKnots_ = std::move(knots);
    virtualRowHeight_ = ResolveVirtualRowHeight();
    SceneObject& content = Object();
    // The height must be set before the scroll position is clamped, since the end of the list is
    // worked out from it.
    content.SetHeight(virtualRowHeight_ * static_cast<float>(visibleKnots_.size()));
    if (ScrollView* scroll = Scroll()) {
        // A list that has grown shorter must not be left scrolled past its end.
        const float end = resetScroll ? 0 : std::max(0.0F, content.Height() - scroll->Viewport().Height());
        content.box.position.y = std::clamp(content.box.position.y, 0.0F, end);
        if (resetScroll) scroll->StopMovement();
    }
    UpdateVirtualizedRows(true);
}

void KnotRowPool::UpdateVirtualizedRows(bool force) {
    if (!inUse_) return;
    const int count = static_cast<int>(visibleKnots_.size());
    const int first = FirstVisibleIndex(Object(), virtualRowHeight_, count);
    const int poolSize = GetVirtualizedPoolSize();
    // The late update comes here every frame, so an unchanged view must cost little. The pool size
    // is compared too, because a resized viewport can need more rows at the same scroll position.
    if (!force && first == lastVirtualFirstIndex_ && poolSize == lastPoolSize_) return;
    lastVirtualFirstIndex_ = first;
    lastPoolSize_ = poolSize;

    if (std::ssize(virtualKnotRows_) < poolSize) virtualKnotRows_.resize(poolSize);
    // The rows form a ring, so that scrolling by one row refills only the one that wraps around.
    for (int position = 0; position < std::ssize(virtualKnotRows_); ++position) {
        // With 5 slots and first 7, slots 0 to 4 show 10, 11, 7, 8, 9; at first 8 only slot 2
        // changes, from 7 to 12. Slots beyond a shrunken pool get -1 and are hidden.
        const int index = first + (position - first % poolSize + poolSize) % poolSize;
        Place(virtualKnotRows_[position], position < poolSize && index < count ? index : -1, force);
    }
}

void KnotRowPool::Place(Slot& slot, int index, bool force) {
    // Compared before the index is overwritten. A hidden slot holds -1, so its next record counts
    // as a change and makes the row active again.
    const bool unchanged = slot.row && slot.index == index && !force;
    slot.index = index;
    if (index < 0) SetActive(slot.row, false);
    if (index < 0 || unchanged) return;

    if (!slot.row) slot.row = KnotLearnedCard::CloneTemplate(*rowTemplate, Object());
    slot.row->box = Box::Top(virtualRowHeight_, {.top = virtualRowHeight_ * static_cast<float>(index)});
    slot.row->SetActive(true);
    fillRow(*slot.row, visibleKnots_[index]);
}

void KnotRowPool::Engage() {
    if (std::exchange(inUse_, true)) return;
    SetContentLayoutEnabled(false);
    if (ScrollView* scroll = Scroll())
        scroll->onValueChanged.Connect(*this, [this](Vec2) { UpdateVirtualizedRows(false); });
}

void KnotRowPool::Release() {
    if (!std::exchange(inUse_, false)) return;
    if (ScrollView* scroll = Scroll()) scroll->onValueChanged.Disconnect(*this);
    Object().DestroyChildren();
    virtualKnotRows_.clear();
    visibleKnots_.clear();
    SetContentLayoutEnabled(true);
}

void KnotRowPool::SetContentLayoutEnabled(bool enabled) {
    // A layout left running would overwrite the boxes that Place sets and the height of the
    // content.
    for (const auto& component : Object().Components()) {
        if (component->As<LayoutController>()) component->SetEnabled(enabled);
    }
}

SceneObject* KnotRowPool::FindVirtualizedRowByKnotId(const QString& knotId) const {
    return FindRowByKnotId(Object(), knotId);
}

KnotLanguageScrollAnchor KnotRowPool::CaptureAnchor() const {
    return KnotLanguageScrollAnchor::Capture(Scroll(), inUse_ ? &visibleKnots_ : nullptr, virtualRowHeight_);
}

void KnotRowPool::RestoreAnchor(const KnotLanguageScrollAnchor& anchor) {
    anchor.Restore(Scroll(), inUse_ ? &visibleKnots_ : nullptr, virtualRowHeight_);
    UpdateVirtualizedRows(false);
}

}  // namespace tovrel
