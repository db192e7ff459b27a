/*
 * Scales a canvas from its reference size to the screen; Create fits it once before handing it
 * back.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/scene.h"
#include "engine/ui/screen.h"

namespace tovrel {

float Canvas::ScaleFactor() const {
    const Vec2 screen = Screen::Size();
    // A weighted geometric mean: width and height ratios of 4 and 1 with match 0.5 give 2 * 1 = 2.
    return std::pow(screen.x / referenceWidth, 1 - match) * std::pow(screen.y / referenceHeight, match);
}

void Canvas::FitToScreen() {
    const float scale = ScaleFactor();
    // Replaces the whole box, so the scale has to be set afterwards.
    Box& box = Object().box = Box::At(Align::Center, Screen::Size() / scale, Screen::Size() / 2);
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
