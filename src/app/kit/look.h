#pragma once

#include "engine/ui/font.h"
#include "frame/appearance/theme_color.h"

// The app's look. Lengths are units of the 1080-unit canvas; 2.5 of them make one pixel of a small phone.

namespace tovrel {

/// Text, Muted and Accent keep a contrast of 4.5:1 on Ground, Bar, Card and Well, in both themes.
namespace Palette {
constexpr ThemeColor Ground{Color::Hex(0x15140B), Color::Hex(0xF5F1E3)};
/// The bars, the menu and dialogs.
constexpr ThemeColor Bar{Color::Hex(0x211F10), Color::Hex(0xFFFDF6)};
constexpr ThemeColor Card{Color::Hex(0x46411E), Color::Hex(0xFFFDF6)};
/// Quieter than a card: text fields, chips, the ground of a picture.
constexpr ThemeColor Well{Color::Hex(0x2C2914), Color::Hex(0xE9E3CB)};
/// Dividers, outlines and empty tracks.
constexpr ThemeColor Line{Color::Hex(0x57512A), Color::Hex(0xD6CEAC)};
constexpr ThemeColor Text{Color::Hex(0xFBF8EA), Color::Hex(0x221F0E)};
constexpr ThemeColor Muted{Color::Hex(0xCDC6A2), Color::Hex(0x5C5637)};
/// For active text and icons.
constexpr ThemeColor Accent{Color::Hex(0xCAB738), Color::Hex(0x6B5E0C)};
constexpr ThemeColor Danger{Color::Hex(0xFF9E8C), Color::Hex(0xB02A18)};
/// For filling what is active, under OnGold.
constexpr Color Gold = Color::Hex(0xCAB738);
constexpr Color OnGold = Color::Hex(0x1A1708);
constexpr Color Brass = Color::Hex(0x9E9053);
constexpr Color Scrim{0, 0, 0, 0.62F};
}  // namespace Palette

/// Authored sizes; the user's text size adds -4 to 3.
struct TextStyle {
    float size;
    int weight = Font::Regular;
};

namespace Style {
constexpr TextStyle Title{58, Font::Bold};
constexpr TextStyle Heading{42, Font::SemiBold};
constexpr TextStyle Strong{37, Font::SemiBold};
constexpr TextStyle Body{35};
constexpr TextStyle Caption{30};
constexpr TextStyle Small{27, Font::Medium};
}  // namespace Style

namespace Space {
constexpr float Tight = 12;
constexpr float Gap = 24;
/// Between the screen's edge and a page's content, and inside a card.
constexpr float Gutter = 40;
constexpr float Radius = 36;
constexpr float Icon = 60;
/// The least width and height of anything that is tapped.
constexpr float Touch = 112;
constexpr float TopBar = 140;
constexpr float BottomBar = 164;
}  // namespace Space

}  // namespace tovrel
