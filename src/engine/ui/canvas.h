#pragma once

#include "engine/scene/scene_object.h"

namespace tovrel {

/// Makes its top-level object cover the screen, `referenceWidth` units wide. Only what is under a canvas is shown.
class Canvas : public Component {
public:
    float referenceWidth = 1080;
    float referenceHeight = 2400;
    /// 0 keeps the canvas `referenceWidth` wide, 1 keeps it `referenceHeight` high; between them the scales are
    /// blended.
    float match = 0;

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    void FitToScreen();

    /// A new top-level object with a fitted canvas.
    static SceneObject& Create(QString name);
    /// The scale factor of the canvas above `object`; 1 without one.
    static float ScaleOf(const SceneObject& object);
};

/// Clips the painting and the hit area of everything below its object to the object's rectangle.
class ClipMask : public Component {};

/// Fades a whole subtree, or takes it out of pointer input.
class FadeGroup : public Component {
public:
    float alpha = 1;
    /// Off, the controls in the subtree behave as if they were not interactable.
    bool interactable = true;
    /// Off, pointers pass through the subtree.
    bool hitTestable = true;
};

}  // namespace tovrel
