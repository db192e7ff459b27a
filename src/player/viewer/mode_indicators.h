#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace tovrel {

/// The controls that show what kind of picture the viewer has. Each is optional.
struct ModeIndicators {
    enum class Medium { None, Model, Sprite };

    /// The colours of a button whose mode is on, and off.
    struct Colours {
        Color on;
        Color off;
    };

    Ref<Image> modeIndicatorImage;
    Sprite bundleLoadedSprite;
    Sprite spriteLoadedSprite;
    /// Shown only with a sprite sheet.
    Ref<SceneObject> spriteModeButton;
    Ref<Button> freeformButton;
    Ref<Button> rotateButton;
    Ref<Image> rotateToggleButton;
    /// Stands in for the animation slider while the rotate sheet, which has no steps, is shown.
    Ref<Slider> dummySlider;

    Colours freeformColours{Color::Hex(0x46411E), Color::Hex(0x442128)};
    Colours rotateColours{Color::Hex(0xBAA726), Color::Hex(0x46411E)};
    Colours rotateToggleColours{Color::Hex(0x442128), Color::Hex(0x46411E)};

    void ShowMedium(Medium medium) const;
    void PaintModeButtons(bool freeform, bool rotateSheet) const;
};

}  // namespace tovrel
