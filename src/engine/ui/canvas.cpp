#include "engine/ui/canvas.h"

#include "engine/scene/scene.h"
#include "engine/ui/screen.h"

namespace tovrel {

float Canvas::ScaleFactor() const {
    return Screen::Size().x / referenceWidth;
}

void Canvas::FitToScreen() {
    const float scale = ScaleFactor();
    Box& box = Object().box = Box::At(Align::Center, {referenceWidth, Screen::Size().y / scale}, Screen::Size() / 2);
    box.scale = {scale, scale};
}

SceneObject& Canvas::Create(QString name) {
    SceneObject& object = Scene::Root().AddChild(std::move(name));
    object.Add<Canvas>().FitToScreen();
    return object;
}

float Canvas::ScaleOf(const SceneObject& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

}  // namespace tovrel
