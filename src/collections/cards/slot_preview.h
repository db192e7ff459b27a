#pragma once

#include "catalogue/load_knot_list.h"
#include "engine/ui/pointer_event.h"

namespace tovrel {

/// The look and feel of a slot preview. Distances are screen pixels.
struct SlotPreviewStyle {
    /// Sideways movement from which a press is no longer a tap, and from which it turns the page.
    float myListPreviewSwipeIntentDistance = 28;
    float myListPreviewSwipeDistance = 115;
    float myListPreviewSwipeVerticalTolerance = 45;
    float myListPreviewSwipeDirectionRatio = 1.45F;
    Color myListPreviewDotActiveColor = Color::Bytes(202, 183, 56);
    Color myListPreviewDotInactiveColor = Color::Bytes(180, 180, 180, 140);
    Vec2 myListPreviewDotSize{32, 32};
    float myListPreviewDotSpacing = 10;
    float myListPreviewDotYOffset = -22;
    /// A row layout, for a card that has no dots of its own, and one dot.
    Ref<SceneObject> previewDotsTemplate;
    Ref<SceneObject> previewDotTemplate;

    bool IsSwipe(Vec2 travel, float distance) const;
};

/// The preview of a list card that has no strip: three fixed slots, paged by sideways swipes, with page dots.
class SlotPreview : public Component, public DragHandler {
public:
    static constexpr int MyListPreviewSlotCount = 3;

    SlotPreview(load_knotList& catalogue, KnotList knots, SlotPreviewStyle style);

    /// After a swipe, with the first knot shown.
    Signal<int> onTurned;

    /// Shows the page that holds the knot at `index`, or the nearest page.
    void BindCustomListPreviewSlots(int index);
    /// Hides the slots and dots of a card that shows a strip instead.
    static void Hide(SceneObject& card);

    bool DeclinesDrag(int axis) const override { return axis == 1 || GetMaxPreviewStartIndex() == 0; }
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    int GetMaxPreviewStartIndex() const;
    void UpdateCustomListPreviewDots();
    SceneObject* CreatePreviewDotsContainer();
    void PositionPreviewDotsContainer(SceneObject& dots) const;
    void EnsurePreviewDotChildren(SceneObject& dots, int pageCount) const;

    Ref<load_knotList> catalogue_;
    KnotList knots_;
    SlotPreviewStyle style_;
    int start_ = 0;
};

}  // namespace tovrel
