/*
 * Resolves two-theme colours and lets a graphic carry its own pair, so that it can be recoloured
 * without being in the theme's lists.
 */
#include "frame/appearance/theme_color.h"

#include "engine/scene/scene.h"
#include "frame/appearance/theme_change.h"

namespace tovrel {

bool IsDarkTheme() {
    const auto* theme = Scene::Find<theme_change>();
    return !theme || theme->isDarkMode;
}

void ThemedGraphic::Apply(bool isDark) const {
    if (auto* graphic = Object().Get<Graphic>(); graphic && color) graphic->color = color->For(isDark);
    if (auto* image = Object().Get<Image>(); image && outline) image->outlineColor = outline->For(isDark);
}

void SetThemeColor(Graphic& graphic, ThemeColor color) {
    graphic.color = color.Now();
    // Equal colours need no component. One that already exists loses only its colour and is kept,
    // because it may still hold an outline.
    if (color.dark != color.light) {
        graphic.Object().GetOrAdd<ThemedGraphic>().color = color;
    } else if (auto* themed = graphic.Object().Get<ThemedGraphic>()) {
        themed->color.reset();
    }
}

}  // namespace tovrel
