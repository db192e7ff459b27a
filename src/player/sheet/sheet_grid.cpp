/*
 * Divides a sheet into cells and keeps those that show something. VisibleCells walks the grid in
 * reading order and tests each cell by a coarse sample, followed by a search of every pixel if the
 * caller asks for it. The cells it returns keep their number in the full grid, so the numbers can
 * have gaps.
 */
#include "player/sheet/sheet_grid.h"

namespace tovrel {
namespace {

constexpr int SamplesPerSide = 16;
// This is 12.75, so an alpha of 13 is the lowest that counts as visible.
constexpr float VisibleAlpha = 0.05F * 255;

/// Looks at every `step`-th pixel of `frame`, starting from its lower left corner.
bool AnyVisible(const QImage& sheet, const QRect& frame, QSize step) {
    for (int y = frame.bottom(); y >= frame.top(); y -= step.height()) {
        for (int x = frame.left(); x <= frame.right(); x += step.width()) {
            if (sheet.valid(x, y) && static_cast<float>(qAlpha(sheet.pixel(x, y))) > VisibleAlpha) return true;
        }
    }
    return false;
}

}  // namespace

QString ResolutionName(QSize cell) {
    return QString("%1x%2").arg(cell.width()).arg(cell.height());
}

QSize GridOf(QSize sheet, QSize cell) {
    // Whole-number division drops a partial cell at the right or lower edge. Neither side of
    // `cell` may be 0.
    return {sheet.width() / cell.width(), sheet.height() / cell.height()};
}

bool IsSampledFrameNotBlank(const QImage& sheet, const QRect& frame) {
    // A 400 x 640 cell is sampled every 25 pixels across and every 40 down. A side shorter than 16
    // would give a step of 0 and an endless loop, which is why the step is raised to at least 1
    // below.
    const QSize step(frame.width() / SamplesPerSide, frame.height() / SamplesPerSide);
    return AnyVisible(sheet, frame, step.expandedTo({1, 1}));
}

bool IsFrameNotBlank(const QImage& sheet, const QRect& frame, bool complete) {
    return IsSampledFrameNotBlank(sheet, frame) || (complete && AnyVisible(sheet, frame, {1, 1}));
}

std::vector<SheetCell> VisibleCells(const QImage& sheet, QSize cell, bool complete) {
    const QSize grid = GridOf(sheet.size(), cell);
    std::vector<SheetCell> cells;
    for (int index = 0; index < grid.width() * grid.height(); ++index) {
        // With 5 columns of 400 x 640 cells, index 7 is column 2 of row 1, so its corner is at
        // (800, 640).
        const QRect rect({index % grid.width() * cell.width(), index / grid.width() * cell.height()}, cell);
        if (IsFrameNotBlank(sheet, rect, complete)) cells.push_back({index, rect});
    }
    return cells;
}

}  // namespace tovrel
