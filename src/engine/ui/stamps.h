#pragma once

#include <QCache>
#include <QImage>

#include "engine/ui/paint_list.h"

namespace tovrel {

/// Ready-made pixels for whatever is slow to draw, kept so that scrolling only has to copy them.
class Stamps {
public:
    /// The four corners of a rounded shape: a disc or a ring.
    QImage Corners(const PaintItem::Shape& shape, Color color);
    /// Scaled, cut to `size`, rounded, and multiplied by `tint` but for its alpha.
    QImage Picture(const PaintItem::Picture& picture, QSize size, Color tint);
    QImage Mesh(const UiMesh& mesh, QSize size);

private:
    template <class Draw>
    QImage Remember(std::size_t key, Draw draw);

    static constexpr qsizetype MostBytes = 32 << 20;
    QCache<std::size_t, QImage> cache_{MostBytes};
};

}  // namespace tovrel
