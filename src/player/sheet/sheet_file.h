#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "engine/render/texture.h"
#include "player/sheet/frame_layout_table.h"
#include "player/sheet/sheet_grid.h"

// Finding and cutting the packaged sprite sheets. All of it is safe on any thread.

namespace tovrel {

/// A sheet as it was found.
struct SheetFile {
    QString name;
    QSize cell;
    QByteArray pngBytes;
};

/// A sheet cut into its frames.
struct CutSheet {
    std::shared_ptr<Texture> texture;
    QSize cell;
    std::vector<SheetCell> frames;
    /// None for a sheet that the prepared table does not list.
    const SheetLayout* layout = nullptr;
};

/// The sheets whose frames are so sparse that a cell is searched in full before it counts as blank.
struct CompleteCellSpriteSheets {
    static bool Contains(const QString& sheetDigest);
};

/// The sheet `name` from the first cell-size folder that holds it. None for a name that is no plain file name.
std::optional<SheetFile> FindSheet(const QString& name);

/// Throws std::runtime_error, with a line for the log, when the picture does not decode or is smaller than one cell.
CutSheet Cut(const SheetFile& file);

}  // namespace tovrel
