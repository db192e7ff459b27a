#pragma once

#include <map>
#include <vector>

#include <QByteArray>
#include <QSize>
#include <QString>

#include "engine/base/geometry.h"

namespace tovrel {

/// Where the visible part of one cell lies.
struct FrameLayout {
    /// The transparent margins of the cell, in pixels.
    Insets padding;
    /// The same area in the whole sheet, 0..1 from its lower left corner.
    Rect uv;
};

struct SheetLayout {
    QSize textureSize;
    /// One for each cell in reading order, blank cells included.
    std::vector<FrameLayout> frames;
};

/// The layouts of sprite sheets, by the digest of the sheet's file and its cell size.
class FrameLayoutTable {
public:
    /// Reads a gzipped table. One that does not have `digest`, is of another `version` or is damaged anywhere reads as
    /// empty: the layouts only save work, and every sheet plays without them.
    static FrameLayoutTable Read(const QByteArray& data, const QString& digest, const QString& version);
    /// The table that is compiled into the program, read on first use.
    static const FrameLayoutTable& Prepared();

    /// None unless the sheet is listed with this cell size and this decoded size.
    const SheetLayout* Find(const QString& sheetDigest, QSize cell, QSize textureSize) const;
    std::size_t Size() const { return sheets_.size(); }

private:
    std::map<QString, SheetLayout> sheets_;
};

/// The part of `shown`, where a whole cell of `cell` pixels is drawn, that the cell's visible content covers.
Rect TrimmedQuad(const Rect& shown, Vec2 cell, const Insets& padding);

}  // namespace tovrel
