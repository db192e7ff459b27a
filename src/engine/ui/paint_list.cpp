/*
 * Turns the scene's canvases into a flat list of items in frame pixels. Visit carries transform,
 * clip and opacity down the tree in `state_` and puts them back on the way out, listing a parent's
 * graphic before its children. A graphic's Paint calls the public drawing methods; these place an
 * item with Over, which reads the current state, and finish in Add, which drops what would not
 * show.
 */
#include "engine/ui/paint_list.h"

#include "engine/base/qt_geometry.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace tovrel {
namespace {

/// Rounds each edge, so that rectangles that meet on the canvas meet on the screen; a hairline keeps one pixel.
QRect SnapEdges(const QRectF& rect) {
    // Sizes come from the rounded edges. A rectangle from 10.4 to 20.6 covers 10 to 21, and its
    // neighbour from 20.6 starts at 21 with no gap.
    const int left = qRound(rect.left());
    const int top = qRound(rect.top());
    return {left, top, std::max(1, qRound(rect.right()) - left), std::max(1, qRound(rect.bottom()) - top)};
}

int FitRadius(int radius, const QRect& target) {
    return std::min({radius, target.width() / 2, target.height() / 2});
}

}  // namespace

std::vector<PaintItem> PaintList::OfScene(QSize frameSize) {
    PaintList list;
    // Canvas y goes up and frame y goes down: in a frame 1080 high, y = 0 maps to 1080.
    list.state_ = {QTransform(1, 0, 0, -1, 0, frameSize.height()), QRect({}, frameSize)};
    for (const SceneObject* top : Scene::Root().Children()) {
        if (top->GetEnabled<Canvas>()) list.Visit(*top, {});
    }
    return std::move(list.items_);
}

void PaintList::Visit(const SceneObject& object, const Rect& parentRect) {
    if (!object.IsActive()) return;
    const State outer = state_;
    const Rect rect = object.box.RectIn(parentRect.Size());
    // Qt applies the left factor first, so points go to the parent and from there to the frame.
    state_.toFrame = object.ToParent(parentRect) * outer.toFrame;
    if (const auto* fade = object.GetEnabled<FadeGroup>()) state_.opacity *= Clamp01(fade->alpha);
    if (object.GetEnabled<ClipMask>()) ClipTo(rect);

    if (state_.opacity > 0 && !state_.clip.isEmpty()) {
        if (const auto* graphic = object.GetEnabled<Graphic>()) {
            const State shared = state_;
            Guarded([&] { graphic->Paint(*this, rect); });
            // Undoes what Paint did to the state, such as the clip of a scrolled label, before the
            // children are visited.
            state_ = shared;
        }
        for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), rect);
    }
    state_ = outer;
}

void PaintList::ClipTo(const Rect& rect) {
    // An empty rectangle must clip everything away, but SnapEdges would widen it to a pixel. For a
    // turned object the clip is the upright box around it.
    state_.clip &= rect.IsEmpty() ? QRect() : SnapEdges(state_.toFrame.mapRect(ToQt(rect)));
}

bool PaintList::IsUpright() const {
    const QTransform& m = state_.toFrame;
    // The y scale of an upright object is negative because of the flip in OfScene; turned or
    // mirrored objects fail.
    return m.type() <= QTransform::TxScale && m.m11() > 0 && m.m22() < 0;
}

QSizeF PaintList::Scale() const {
    const QTransform& m = state_.toFrame;
    return {std::hypot(m.m11(), m.m12()), std::hypot(m.m21(), m.m22())};
}

int PaintList::Pixels(float length) const {
    return length > 0 ? std::max(1, qRound(length * Scale().width())) : 0;
}

PaintItem PaintList::Over(const Rect& rect, Color color) const {
    const QSizeF scale = Scale();
    const QSize size(qRound(rect.Width() * scale.width()), qRound(rect.Height() * scale.height()));
    const QPointF topLeft(rect.min.x, rect.max.y);

    PaintItem item{.content = PaintItem::Shape{},
                   .color = color.WithAlpha(color.a * state_.opacity),
                   .target = {{}, size},
                   .sweep = state_.sweep};
    if (IsUpright()) {
        item.target.moveTo(state_.toFrame.map(topLeft).toPoint());
    } else if (!scale.isEmpty()) {
        // Maps the item's own pixels, counted from its top left corner, back to local units and
        // then to the frame. At scale 2 with the corner at (10, 50), pixel (20, 8) is local (20,
        // 46).
        item.turn = QTransform(1 / scale.width(), 0, 0, -1 / scale.height(), topLeft.x(), topLeft.y()) * state_.toFrame;
    }
    return item;
}

void PaintList::Add(PaintItem item, const QRect& ink) {
    item.bounds = state_.clip & (item.turn.isIdentity() ? ink : item.turn.mapRect(ink).adjusted(-1, -1, 1, 1));
    if (item.color.a > 0 && !item.bounds.isEmpty() && !Scale().isEmpty()) items_.push_back(std::move(item));
}

void PaintList::AddShape(const Rect& rect, Color color, float radius, float stroke) {
    if (rect.IsEmpty()) return;
    PaintItem item = Over(rect, color);
    // Over rounds place and size separately, which can open gaps between shapes that touch.
    if (IsUpright()) item.target = SnapEdges(state_.toFrame.mapRect(ToQt(rect)));
    item.content = PaintItem::Shape{FitRadius(Pixels(radius), item.target), FitRadius(Pixels(stroke), item.target)};
    const QRect ink = item.target;
    Add(std::move(item), ink);
}

void PaintList::AddPicture(const Rect& rect, Color color, const Sprite& sprite, float radius, bool cover) {
    PaintItem item = Over(rect, color);
    const QRect ink = item.target;
    const QSize natural = sprite.Region().size();
    if (ink.isEmpty() || natural.isEmpty()) return;

    // Covering 100 by 100 with a 200 by 100 sprite keeps it at 200 by 100, wider than the target;
    // otherwise it is squeezed to 100 by 100.
    const QSize scaled = natural.scaled(ink.size(), cover ? Qt::KeepAspectRatioByExpanding : Qt::IgnoreAspectRatio);
    item.content = PaintItem::Picture{sprite, sprite.Revision(), scaled, FitRadius(Pixels(radius), ink)};
    Add(std::move(item), ink);
}

void PaintList::AddText(Vec2 topLeft, Color color, std::shared_ptr<const TextBlock> block) {
    // An empty rectangle will do, since only the place is used; the extent comes from the block's
    // ink.
    PaintItem item = Over({topLeft, topLeft}, color);
    const QSizeF scale = Scale();
    const QRect ink = QTransform(scale.width(), 0, 0, scale.height(), item.target.x(), item.target.y())
                          .mapRect(block->InkBounds())
                          .toAlignedRect();
    item.content = PaintItem::Text{std::move(block), scale};
    Add(std::move(item), ink);
}

void PaintList::AddMesh(UiMesh mesh) {
    if (mesh.vertices.empty()) return;
    // Starts at a vertex, as starting at zero would draw the origin into the extent.
    Rect extent{mesh.vertices.front().position, mesh.vertices.front().position};
    for (const UiMesh::Vertex& vertex : mesh.vertices) {
        for (const int axis : {0, 1}) {
            extent.min[axis] = std::min(extent.min[axis], vertex.position[axis]);
            extent.max[axis] = std::max(extent.max[axis], vertex.position[axis]);
        }
    }

    PaintItem item = Over(extent, Color::White());
    const QRect ink = item.target;
    // A flat mesh ends here, before its zero width or height is divided by.
    if (ink.isEmpty()) return;
    const Vec2 scale{static_cast<float>(ink.width()) / extent.Width(),
                     static_cast<float>(-ink.height()) / extent.Height()};
    for (UiMesh::Vertex& vertex : mesh.vertices) {
        vertex.position = (vertex.position - Vec2{extent.min.x, extent.max.y}) * scale;
    }
    item.content = std::move(mesh);
    Add(std::move(item), ink);
}

}  // namespace tovrel
