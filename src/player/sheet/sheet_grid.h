#pragma once

#include <array>
#include <vector>

#include <QImage>
#include <QString>

namespace tovrel {

/// The cell sizes of the packaged sheets, in the order in which their folders are searched.
inline constexpr std::array<QSize, 5> PossibleResolutions{
    {{400, 640}, {640, 640}, {700, 640}, {800, 640}, {1200, 800}}};

/// The folder of the sheets with this cell size, such as "400x640".
QString ResolutionName(QSize cell);

/// A cell of a sheet: its number in reading order, blank cells counted, and its pixels (y down).
struct SheetCell {
    int index = 0;
    QRect rect;
};

/// How many whole cells fit across and down a sheet.
QSize GridOf(QSize sheet, QSize cell);

/// Whether any of about 16 x 16 evenly spread pixels of `frame` is visible.
bool IsSampledFrameNotBlank(const QImage& sheet, const QRect& frame);

/// With `complete`, a cell whose samples are all empty is searched pixel by pixel.
bool IsFrameNotBlank(const QImage& sheet, const QRect& frame, bool complete);

/// The cells that show something, in reading order: the frames of the animation.
std::vector<SheetCell> VisibleCells(const QImage& sheet, QSize cell, bool complete);

}  // namespace tovrel
