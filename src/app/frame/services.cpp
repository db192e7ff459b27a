/*
 * Creates the components that serve the whole frame, all on one holder, and returns references to
 * them. The theme and the display fonts are filled from the app's palette and font weights on the
 * way; the others are added as they are.
 */
#include "app/frame/shell_parts.h"
#include "frame/display/screen_fit.h"

namespace tovrel {
namespace {

// Copies the palette's pairs into the theme's separate dark and light fields. The accent image
// mixes two entries: the dark side of `Card` with the light side of `Well`.
theme_change& AddTheme(SceneObject& holder) {
    auto& theme = holder.Add<theme_change>();
    const auto set = [](Color& dark, Color& light, ThemeColor color) {
        dark = color.dark;
        light = color.light;
    };
    set(theme.dark_textColor, theme.light_textColor, Palette::Text);
    set(theme.dark_imageColor, theme.light_imageColor, Palette::Card);
    set(theme.dark_accentTextColor, theme.light_accentTextColor, Palette::Accent);
    set(theme.dark_accentImageColor, theme.light_accentImageColor, {Palette::Card.dark, Palette::Well.light});
    set(theme.dark_panelColor, theme.light_panelColor, Palette::Bar);
    set(theme.dark_terminologyTextColor, theme.light_terminologyTextColor, Palette::Accent);
    set(theme.dark_terminologyImageColor, theme.light_terminologyImageColor, Palette::Line);
    return theme;
}

LocaleDisplay& AddDisplayFonts(SceneObject& holder) {
    auto& display = holder.Add<LocaleDisplay>();
    // The roles stand in the order of these weights, and each holds the default, the Japanese and
    // the Chinese font of its weight.
    for (const int weight : {Font::Regular, Font::Medium, Font::SemiBold, Font::Bold}) {
        display.roles.push_back(
            {Font{.weight = weight}, Font{FontFallbacks::Japanese, weight}, Font{FontFallbacks::Chinese, weight}});
    }
    return display;
}

}  // namespace

FrameServices BuildServices(SceneObject& holder) {
    holder.Add<Optimization>();
    // Matched to the members of `FrameServices` by position, so the two orders must change
    // together. `Optimization` has no member there and is simply added.
    return {AddTheme(holder),           holder.Add<fontadjuster>(), holder.Add<UILanguageMapper>(),
            AddDisplayFonts(holder),    holder.Add<backfeature>(),  holder.Add<email_sender>(),
            holder.Add<setfullscreen>()};
}

}  // namespace tovrel
