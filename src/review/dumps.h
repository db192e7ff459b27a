#pragma once

#include <QString>

namespace tovrel::review {

/// Writes `name` + "-state.json": the text size, the colour pairs and every control of the settings page.
void Dump(const QString& name);
/// Writes "geometry.json": whether the pair editor's buttons are in view.
void Geometry();
/// Writes the screen as `name` + ".png", and the state dump of that name.
void Capture(const QString& name);

}  // namespace tovrel::review
