#include "player/gestures.h"

#include "engine/ui/control.h"
#include "engine/ui/event_router.h"

namespace tovrel {

std::optional<Pinch> Pinch::Current() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) return std::nullopt;
    const Vec2 now = touches[0].position - touches[1].position;
    const Vec2 before = now - (touches[0].delta - touches[1].delta);
    return Pinch{now.Length() - before.Length(), (touches[0].delta + touches[1].delta) / 2};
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

}  // namespace tovrel
