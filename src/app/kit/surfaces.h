#pragma once

#include "app/kit/text.h"
#include "engine/ui/builders.h"

namespace tovrel {

/// Gives `object` a themed background that catches pointers.
Image& Paint(SceneObject& object, ThemeColor color, float radius = 0);
Image& Outline(Image& image, ThemeColor color = Palette::Line, float width = 2.5F);
Image& AddSurface(SceneObject& parent, QString name, ThemeColor color, float radius = Space::Radius);
/// A rounded, padded column.
SceneObject& AddCard(SceneObject& parent, QString name, ThemeColor color = Palette::Card);
SceneObject& AddDivider(SceneObject& parent);

/// A Material icon by its name, of a fixed size in a group and centred outside one.
Image& AddIcon(SceneObject& parent, QString name, const QString& icon, ThemeColor color = Palette::Text,
               float size = Space::Icon);
/// An icon in a round well.
Image& AddBadge(SceneObject& parent, QString name, const QString& icon, float size = Space::Touch);
Image& AddSpinner(SceneObject& parent, QString name, float size = Space::Touch);

/// A vertical list with the page's margins and the app's flick. Its `content` is a column. It takes a column's spare
/// room.
ScrollView& AddScroller(SceneObject& parent, QString name);

/// Says what happened and what to do, in the children "txt-title" and "txt-hint" under a large icon.
SceneObject& AddEmptyState(SceneObject& parent, QString name, const QString& icon, const Words& title,
                           const Words& hint = {});

/// A card in the middle of a dimmed screen. It starts hidden: activate `root`. Back, or a tap beside the card, hides it
/// and raises `onDismiss` of the DismissOnBack on `root`.
struct Dialog {
    SceneObject& root;
    Label& title;
    /// A column between the title and the actions.
    SceneObject& body;
    /// A row of equally wide buttons.
    SceneObject& actions;
};
Dialog AddDialog(SceneObject& layer, QString name, const Words& title);

}  // namespace tovrel
