#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

// Unstyled building blocks. Each Add makes a child of `parent` that fills it until a group or a Box places it.

namespace tovrel {

Image& AddImage(SceneObject& parent, QString name, Color color, float cornerRadius = 0);
/// A picture that keeps its proportions and lets pointers through.
Image& AddPicture(SceneObject& parent, QString name, Sprite sprite, Color color = Color::White());
Label& AddLabel(SceneObject& parent, QString name, QString text, float fontSize, Color color);
/// A button on an image that shows its presses.
Button& AddButton(SceneObject& parent, QString name, Color color, float cornerRadius = 0);
SceneObject& AddColumn(SceneObject& parent, QString name, float spacing = 0, Insets padding = {});
SceneObject& AddRow(SceneObject& parent, QString name, float spacing = 0, Insets padding = {});
/// A view along `axis` with a clipping "Viewport" and in it "Content", a stack that grows with its children.
ScrollView& AddScrollView(SceneObject& parent, QString name, int axis = 1, float spacing = 0, Insets padding = {});

// These change an object and hand it back.

ColumnLayout& MakeColumn(SceneObject& object, float spacing = 0, Insets padding = {});
RowLayout& MakeRow(SceneObject& object, float spacing = 0, Insets padding = {});
/// Fixes the size that the object has in a group; a negative length stays free.
SceneObject& FixSize(SceneObject& object, float width, float height);
SceneObject& FixHeight(SceneObject& object, float height);
/// The object takes the room that is left along `axis`, and asks for none before that.
SceneObject& Grow(SceneObject& object, int axis = 0, float share = 1);
/// The object keeps its own box inside a group.
SceneObject& Float(SceneObject& object, const Box& box = {});

}  // namespace tovrel
