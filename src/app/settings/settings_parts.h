#pragma once

#include "app/kit/kit.h"
#include "settings/knot_settings_panel.h"

// The pieces of the settings page. The cards, the editor and the pop-ups are dark, with white text, in both themes.

namespace tovrel {

constexpr float ActionHeight = 120;
constexpr float ChoiceRadius = 28;
/// Under white text: for the action that a panel is there for.
constexpr Color DeepGold = Color::Hex(0x7A6C0E);

/// Fills in the sprites, the font and the templates of `page`, which the other pieces use.
void ProvideAssets(KnotSettingsPanel& page);
Sprite PlainSprite(Color color);

/// A label that the page translates, colours and sizes, by a key of SettingsCopy::English.
Label& AddCopy(SceneObject& parent, const QString& key, TextStyle style = Style::Body);
/// A label that repeats the one that the UI text table has under `key`.
Label& AddMirror(SceneObject& parent, const QString& key, TextStyle style);

/// Gives `object` a dark, rounded ground.
Image& MakeFace(SceneObject& object, const Sprite& sprite, float radius = ChoiceRadius);
/// A row of equally wide children.
SceneObject& AddEvenRow(SceneObject& parent, QString name);
/// A dark button with a centred caption from the page's copy; `face` replaces the usual ground.
Button& AddAction(KnotSettingsPanel& page, SceneObject& parent, QString name, const QString& key, Sprite face = {});
/// An edge over the whole of `object`, which the page styles.
SettingsSurface& AddFrame(SceneObject& object, float radius = ChoiceRadius);
/// A clear image over the whole of `object`.
Image& AddBorder(SceneObject& object);
/// A column in a rounded outline.
SceneObject& AddSection(KnotSettingsPanel& page, QString name);
/// An "i" in a ring that opens the help on `topic`. The page places it.
Button& AddInfoButton(KnotSettingsPanel& page, SceneObject& row, const QString& topic);

/// A slider with a knob but no rail.
Slider& AddBareSlider(SceneObject& parent, QString name, float min, float max);
/// A child of a slider that runs its length.
SceneObject& AddLane(const Slider& slider, QString name, float height = SettingsTheme::RailThickness);
/// Shows `source` as a pill.
void AddRoundedRail(Graphic& source);
/// A slider with the thin gold rail.
Slider& AddBrandedSlider(SceneObject& parent, QString name, float min = 0, float max = 1);

void BuildRopeColours(KnotSettingsPanel& page);
void BuildPairEditor(KnotSettingsPanel& page);
void BuildHelpPopup(KnotSettingsPanel& page, SceneObject& root);
void BuildTryItPopup(KnotSettingsPanel& page, SceneObject& root);

}  // namespace tovrel
