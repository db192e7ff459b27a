#pragma once

#include <span>

#include "content/pictures/sheet_layout.h"

namespace tovrel::content {

/// The cell sizes that we use, of those the player looks for.
inline constexpr QSize TallCell(400, 640);
inline constexpr QSize SquareCell(640, 640);

/// Writes premultiplied frames, all of one cell size, as a PNG sheet.
SheetLayout WriteSpriteSheet(const QString& path, std::span<const QImage> frames);

}  // namespace tovrel::content
