#pragma once

#include <QImage>
#include <QRegion>

#include "engine/ui/paint_list.h"
#include "engine/ui/stamps.h"

class QPainter;

namespace tovrel {

/// Keeps a picture of the scene, repainting only where this frame's paint list differs from the last one's.
class Painter {
public:
    /// Returns the pixels that were repainted.
    QRegion Update(QSize frameSize);
    const QImage& Frame() const { return frame_; }

private:
    void Repaint(QPainter& painter, const QRect& area);
    void Draw(QPainter& painter, const PaintItem& item, const PaintItem::Shape& shape);
    void Draw(QPainter& painter, const PaintItem& item, const PaintItem::Picture& picture);
    void Draw(QPainter& painter, const PaintItem& item, const UiMesh& mesh);
    static void Draw(QPainter& painter, const PaintItem& item, const PaintItem::Text& text);

    QImage frame_;
    std::vector<PaintItem> items_;
    Stamps stamps_;
};

}  // namespace tovrel
