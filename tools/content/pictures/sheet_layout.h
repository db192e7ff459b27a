#pragma once

#include <vector>

#include <QImage>

#include "engine/io/json_record.h"

namespace tovrel::content {

/// The transparent pixels round the picture in one cell.
struct CellMargins {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    TOVREL_JSON_FIELDS(left, bottom, right, top)
};

/// Where the pictures lie in one sprite sheet.
struct SheetLayout {
    QString digest;  ///< Of the PNG file.
    int width = 0;   ///< Of a cell.
    int height = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    std::vector<CellMargins> cells;  ///< Row by row from the top left, blank ones included.
    /// Whether some frame slips between the points that the app samples to tell a blank cell.
    bool needsFullScan = false;
    TOVREL_JSON_FIELDS(digest, width, height, textureWidth, textureHeight, cells, needsFullScan)

    static SheetLayout Measure(const QImage& sheet, QSize cell, const QByteArray& png);
    /// The name of the packaged folder for sheets of this cell size.
    QString FolderName() const { return QString("%1x%2").arg(width).arg(height); }
};

/// The gzipped table that the app reads the layouts from.
QByteArray FrameLayoutTable(const std::vector<SheetLayout>& sheets, const QString& version);

}  // namespace tovrel::content
