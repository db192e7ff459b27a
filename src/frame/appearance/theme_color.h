#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace tovrel {

/// Whether the scene's theme is the dark one; true without a theme.
bool IsDarkTheme();

/// One colour for each theme. A plain Color converts to one that is the same in both.
struct ThemeColor {
    constexpr ThemeColor(Color both) : dark(both), light(both) {}
    constexpr ThemeColor(Color inDark, Color inLight) : dark(inDark), light(inLight) {}

    constexpr Color For(bool isDark) const { return isDark ? dark : light; }
    Color Now() const { return For(IsDarkTheme()); }
    constexpr ThemeColor WithAlpha(float alpha) const { return {dark.WithAlpha(alpha), light.WithAlpha(alpha)}; }

    Color dark;
    Color light;
};

/// Gives the graphic beside it its colours whenever a theme is applied, ahead of the theme's lists and signals.
class ThemedGraphic : public Component {
public:
    std::optional<ThemeColor> color;
    /// For an image.
    std::optional<ThemeColor> outline;

    void Apply(bool isDark) const;
};

/// Colours `graphic` now and after every change of theme, and its clones too. A colour that is the same in both themes
/// is set once, and the theme leaves the graphic alone from then on.
void SetThemeColor(Graphic& graphic, ThemeColor color);

}  // namespace tovrel
