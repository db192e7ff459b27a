#pragma once

#include <QStringList>

#include "engine/ui/label.h"

// Clones of the page's templates. They bring their text size and theme colours with them. No template, no clone.

namespace tovrel {

/// The colour of the section headings, in both themes.
constexpr Color NativeGold = Color::Hex(0xB08B17);

/// An active clone at the end of `container`, or null.
SceneObject* AddBlock(const SceneObject* blockTemplate, SceneObject& container);

/// Makes the first label of `block` a bold, centred heading, and returns it. If the block holds the label in a column
/// named "plate", that shows its image and closes around the heading.
Label* StyleAsHeading(const SceneObject& block, Color color);

void AddBulletRows(const SceneObject& rowTemplate, SceneObject& container, const QStringList& texts);

/// One bullet a line.
QString BulletLines(const QStringList& texts);

}  // namespace tovrel
