#pragma once

#include "app/kit/surfaces.h"

// A control's caption is its child "Text", and its icon its child "icon".

namespace tovrel {

enum class Emphasis { Primary, Secondary, Quiet, Danger };

/// Makes `object`, with the background that it has or a clear one, a button.
Button& MakeButton(SceneObject& object);
/// As wide and high as its caption needs.
Button& AddTextButton(SceneObject& parent, QString name, const Words& caption, Emphasis emphasis = Emphasis::Primary,
                      const QString& icon = {});
/// A round touch target, clear unless it is given a ground.
Button& AddIconButton(SceneObject& parent, QString name, const QString& icon, ThemeColor color = Palette::Text,
                      ThemeColor ground = Color::Clear());
/// A card that leads somewhere: an icon, a title over an optional hint, and a chevron.
Button& AddLinkCard(SceneObject& parent, QString name, const QString& icon, const Words& title, const Words& hint = {});

/// One of several choices, for a FlowLayout or a row.
Button& AddChip(SceneObject& parent, QString name, const Words& caption);
void SetChipSelected(Button& chip, bool selected);

/// A box with a tick, in a full touch target.
Toggle& AddCheckbox(SceneObject& parent, QString name);
/// A row of a caption and, as its child "Toggle", a checkbox.
Toggle& AddCheckRow(SceneObject& parent, QString name, const Words& caption);
Slider& AddSlider(SceneObject& parent, QString name, float min = 0, float max = 1);
/// One line high; set `multiLine` and a height for more.
InputField& AddTextField(SceneObject& parent, QString name, const Words& placeholder, const QString& icon = {});

/// Bind a click that shows or hides `target`.
Button& Shows(Button& button, SceneObject& target);
Button& Hides(Button& button, SceneObject& target);

}  // namespace tovrel
