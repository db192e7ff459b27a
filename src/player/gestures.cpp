/*
 * Reads one- and two-finger gestures from the current touches, tests whether a point belongs to a
 * page, and resizes pictures in proportion. `ZoomAbout` scales first and corrects the position
 * second, then lets `KeepInView` have the last word, so the point under the pointer can still move
 * at an edge.
 */
#include "player/gestures.h"

#include "engine/ui/control.h"
#include "engine/ui/event_router.h"

namespace tovrel {

std::optional<Pinch> Pinch::Current() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) return std::nullopt;
    const Vec2 now = touches[0].position - touches[1].position;
    // Taking back each finger's movement gives the earlier gap. Fingers at x 300 and 100 that
    // moved by 10 and -10 are 200 apart now and were 180, so the spread is 20.
    const Vec2 before = now - (touches[0].delta - touches[1].delta);
    return Pinch{now.Length() - before.Length(), (touches[0].delta + touches[1].delta) / 2,
                 (touches[0].position + touches[1].position) / 2};
}

const Touch* SingleTouch() {
    return Input::Touches().size() == 1 ? &Input::Touches().front() : nullptr;
}

bool ReachesPage(Vec2 screenPoint, const SceneObject* page) {
    if (!page) return true;
    const SceneObject* hit = EventRouter::HitTest(screenPoint);
    return hit && hit->IsWithin(*page) && !hit->GetInParents<Slider>();
}

void ZoomWidth(SceneObject& picture, float change, float minWidth, float maxWidth) {
    const Vec2 size = picture.Size();
    if (size.x <= 0) return;
    const float width = std::clamp(size.x + change, minWidth, maxWidth);
    picture.SetWidth(width);
    picture.SetHeight(width * size.y / size.x);
}

void ZoomAbout(SceneObject& picture, Vec2 screenPoint, float width, float minWidth, float maxWidth) {
    const SceneObject* parent = picture.Parent();
    const Vec2 size = picture.Size();
    if (!parent || size.x <= 0) return;
    // The width is clamped before the factor is taken, so at a limit the factor is 1 and the
    // picture doesn't drift.
    const float factor = std::clamp(width, minWidth, maxWidth) / size.x;
    const Vec2 fixed = parent->FromScreen(screenPoint);
    const Vec2 pivot = picture.box.PivotIn(parent->LocalRect());
    picture.SetWidth(size.x * factor);
    picture.SetHeight(size.y * factor);
    // Scaling moves points away from the pivot, and this moves the pivot to make up for it. With
    // the pivot at 0, the fixed point at 100 and factor 2, the shift is -100.
    picture.box.position += (fixed + (pivot - fixed) * factor) - pivot;
    KeepInView(picture);
}

void KeepInView(SceneObject& picture) {
    const SceneObject* parent = picture.Parent();
    if (!parent) return;
    const Rect room = parent->LocalRect();
    const Rect shown = picture.RectIn(*parent);
    for (const int axis : {0, 1}) {
        float shift = 0;
        if (shown.Size()[axis] <= room.Size()[axis]) {
            shift = room.Center()[axis] - shown.Center()[axis];
        } else if (shown.min[axis] > room.min[axis]) {
            // A picture spanning 20..220 in a room of 0..100 shifts by -20, which closes the gap
            // at the low edge.
            shift = room.min[axis] - shown.min[axis];
        } else if (shown.max[axis] < room.max[axis]) {
            shift = room.max[axis] - shown.max[axis];
        }
        picture.box.position[axis] += shift;
    }
}

}  // namespace tovrel
