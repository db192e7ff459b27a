#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace tovrel {

/// A slider whose value is a hue, over a rainbow track, with a swatch of the colour. Both parts are optional.
struct HueSlider {
    Ref<Slider> slider;
    Ref<Image> swatch;

    /// Prepares a slider of the scene. Without a `track` its child "Picker Rainbow Track" is used, or made.
    static HueSlider Adopt(Slider& slider, TextureView* track, Image* swatch);
    /// Moves the handle to the hue of `colour` without raising a change, and paints the swatch.
    void Show(Color colour) const;
};

/// Two hue sliders on a strip along the bottom of a parent, for a scene that has no sliders of its own.
struct HueStrip {
    Ref<SceneObject> panel;
    HueSlider first;
    HueSlider second;

    static HueStrip Build(SceneObject& parent);
};

}  // namespace tovrel
