/*
 * Reflects the viewer's medium and modes in an icon, a button's visibility and button colours; it
 * keeps no state of its own, so callers pass the current state each time.
 */
#include "player/viewer/mode_indicators.h"

namespace tovrel {
namespace {

void Paint(Graphic* graphic, const ModeIndicators::Colours& colours, bool on) {
    if (graphic) graphic->color = on ? colours.on : colours.off;
}

}  // namespace

void ModeIndicators::ShowMedium(Medium medium) const {
    if (modeIndicatorImage) {
        modeIndicatorImage->sprite = medium == Medium::Model ? bundleLoadedSprite : spriteLoadedSprite;
        modeIndicatorImage->Object().SetActive(medium != Medium::None);
    }
    // With no medium the button is left as it was, while the indicator above is hidden.
    if (medium != Medium::None) SetActive(spriteModeButton, medium == Medium::Sprite);
}

void ModeIndicators::PaintModeButtons(bool freeform, bool rotateSheet) const {
    if (freeformButton) Paint(freeformButton->targetGraphic, freeformColours, freeform);
    if (rotateButton) Paint(rotateButton->targetGraphic, rotateColours, rotateSheet);
    Paint(rotateToggleButton, rotateToggleColours, rotateSheet);
}

}  // namespace tovrel
