/*
 * Sets the looks of the settings page's rounded shapes, and lets SettingsRoundedRail copy the
 * colour and texture of its Source in its late update.
 */
#include "settings/widgets/settings_surface.h"

namespace tovrel {

SettingsSurface::SettingsSurface(float radius) {
    cornerRadius = radius;
    hitTestable = false;
    SetStyle(Color::Clear(), Color::Clear(), 2);
}

void SettingsSurface::SetStyle(Color fillColour, Color edgeColour, float width) {
    color = fillColour;
    outlineColor = edgeColour;
    outlineWidth = width;
}

SettingsRoundedRail::SettingsRoundedRail() {
    cornerRadius = FullyRound;
    hitTestable = false;
}

void SettingsRoundedRail::OnLateUpdate() {
    if (!Source) return;
    // Only the tint's alpha is cleared, so the colour can still be copied from `color`.
    Source->tint.a = 0;
    color = Source->color;
    // A sprite is made only when the texture changes; a null texture gives an empty one.
    if (const auto* view = Source->As<TextureView>(); view && view->texture != sprite.GetTexture()) {
        sprite = view->texture ? Sprite::FromTexture(view->texture) : Sprite();
    }
}

}  // namespace tovrel
