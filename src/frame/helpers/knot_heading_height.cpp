/*
 * Unless a layout group does the sizing, sets the heading's height from its wrapped text every
 * late update and keeps its top edge in place.
 */
#include "frame/helpers/knot_heading_height.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace tovrel {

void KnotHeadingHeight::OnCreate() {
    const Box& box = Object().box;
    minimum_ = Object().Height();
    initialTop_ = box.position.y + minimum_ * (1 - box.pivot.y);
}

void KnotHeadingHeight::OnLateUpdate() {
    auto* label = Object().Get<Label>();
    if (!label) return;
    label->wrap = true;
    // In a layout group a wrapping label grows by itself.
    const SceneObject* parent = Object().Parent();
    if (parent && parent->GetEnabled<LayoutGroup>()) return;

    const float height = std::max(label->PreferredHeight() + 12, minimum_);
    Object().SetHeight(height);
    // With a pivot of 0.5, a top of 120 and a height of 60, y becomes 90.
    Object().box.position.y = initialTop_ - height * (1 - Object().box.pivot.y);
}

}  // namespace tovrel
