#pragma once

#include "settings/page/settings_texts.h"

namespace tovrel {

class theme_change;

/// Paints the settings page in the colours that the app's theme gives to a few objects of the scene.
class SettingsTheme {
public:
    static constexpr Color RailBackground{0.4433962F, 0.4044422F, 0.13176396F, 1};
    static constexpr Color RailFill = Color::Bytes(158, 144, 83);
    static constexpr float RailThickness = 9;

    SettingsTheme(const SettingsReferences& page, const SettingsTexts& texts) : page_(page), texts_(texts) {}

    /// Without a theme manager the saved theme counts.
    void Bind(theme_change* theme);
    /// Whether the theme, or a colour that follows it, has changed since Apply.
    bool IsStale() const;
    void Apply();
    /// Gives every slider but the hue slider the thin gold rail, if it has lost it.
    void KeepRailsBranded() const;

    Color Gold() const { return gold_; }
    /// So far from the page's background towards the gold.
    Color TowardsGold(float share) const { return Lerp(background_, gold_, share); }
    /// One of a few dark buttons: white on its own artwork, with a gold edge if it is the chosen one.
    void StyleChoice(Button& button, SettingsSurface& frame, bool chosen) const;

private:
    bool IsDark() const;
    void PaintPage() const;
    void PaintEditor() const;

    const SettingsReferences& page_;
    const SettingsTexts& texts_;
    Ref<theme_change> theme_;
    Ref<Label> originalLabel_;
    Color background_;
    Color ink_;
    Color gold_;
    bool lastDark_ = true;
};

}  // namespace tovrel
