/*
 * Derives sizes and transforms from the boxes by recursing up to the root on each call; nothing is
 * cached, so a changed box counts at once.
 */
#include "engine/base/qt_geometry.h"
#include "engine/scene/scene_object.h"

namespace tovrel {

Vec2 SceneObject::Size() const {
    return box.SizeIn(parent_ ? parent_->Size() : Vec2{});
}

Rect SceneObject::LocalRect() const {
    return box.RectIn(parent_ ? parent_->Size() : Vec2{});
}

void SceneObject::SetLength(int axis, float length) {
    // The part of the length that the anchors span: in a parent 200 wide with anchors 0 and 1, a
    // wanted width of 150 stores 150 - 200 = -50.
    const float anchored = parent_ ? parent_->Size()[axis] * (box.anchorMax[axis] - box.anchorMin[axis]) : 0;
    box.size[axis] = length - anchored;
}

QTransform SceneObject::ToParent(const Rect& parentRect) const {
    const Vec2 pivot = box.PivotIn(parentRect);
    return QTransform::fromTranslate(pivot.x, pivot.y).rotate(box.rotation).scale(box.scale.x, box.scale.y);
}

QTransform SceneObject::ToScreen() const {
    // Qt applies the left factor first: local to parent, then parent to screen.
    return parent_ ? ToParent(parent_->LocalRect()) * parent_->ToScreen() : QTransform();
}

Vec2 SceneObject::ToScreen(Vec2 local) const {
    return FromQt(ToScreen().map(ToQt(local)));
}

Vec2 SceneObject::FromScreen(Vec2 screen) const {
    return FromQt(ToScreen().inverted().map(ToQt(screen)));
}

Rect SceneObject::ScreenRect() const {
    return FromQt(ToScreen().mapRect(ToQt(LocalRect())));
}

Rect SceneObject::RectIn(const SceneObject& other) const {
    return FromQt((ToScreen() * other.ToScreen().inverted()).mapRect(ToQt(LocalRect())));
}

}  // namespace tovrel
