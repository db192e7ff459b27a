/*
 * Turns successive paint lists into pixels of one kept image. Update swaps in the new list, has
 * Damage compare it with the previous one, and hands each resulting rectangle to Repaint, which
 * starts at the topmost item that hides all behind it and paints forward, with a Draw overload for
 * each kind of content. The previous list must match what the image holds, because items found
 * equal are not painted again outside the damaged areas.
 */
#include "engine/ui/painter.h"

#include <span>

#include <QPainter>
#include <QPainterPath>

namespace tovrel {
namespace {

// In frame pixels, after the text's scale is applied: a 40 pixel font at scale 0.5 counts as 20
// and is small.
constexpr double SmallTextPixels = 24;

using Items = std::span<const PaintItem>;

/// Where two lists can paint different pixels, as a few rectangles that do not overlap.
std::vector<QRect> Damage(Items before, Items after) {
    // Dropping the equal tail first keeps one inserted item from putting all later ones out of
    // step in the comparison by index below. With A B C before and A X B C after, C and B go, and
    // only X counts as damage.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }

    std::vector<QRect> areas;
    // Joins the new area with those less than about 64 pixels away, so that close changes cost one
    // repaint. Each union can bring the area near others already passed over, so the search
    // repeats until it absorbs nothing; that is what keeps the stored areas apart.
    const auto add = [&areas](QRect area) {
        const auto absorb = [&area](const QRect& other) {
            const bool near = area.adjusted(-64, -64, 64, 64).intersects(other);
            if (near) area |= other;
            return near;
        };
        while (std::erase_if(areas, absorb) > 0) continue;
        areas.push_back(area);
    };
    // Where the lists differ, the old bounds need clearing and the new ones painting. Past the end
    // of the shorter list, each item left in the longer one counts as changed.
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
        if (i < before.size()) add(before[i].bounds);
        if (i < after.size()) add(after[i].bounds);
    }
    return areas;
}

/// Whether nothing behind `item` can be seen in `area`.
bool Hides(const PaintItem& item, const QRect& area) {
    // A wrong yes would leave stale pixels on show, since Repaint then skips both the black fill
    // and all items further back.
    if (item.color.a < 1 || item.sweep < 1 || !item.turn.isIdentity() || !item.bounds.contains(area)) return false;
    // Equal to the default means no rounding and no stroke, which is a full rectangle.
    if (const auto* shape = std::get_if<PaintItem::Shape>(&item.content)) return *shape == PaintItem::Shape{};
    const auto* picture = std::get_if<PaintItem::Picture>(&item.content);
    const Texture* texture = picture && picture->radius == 0 ? picture->sprite.GetTexture().get() : nullptr;
    return texture != nullptr && !texture->Pixels().hasAlphaChannel();
}

// The radius is the target's whole diagonal, so the arc lies outside the corners and only the two
// straight sides cut. Qt counts angles counter-clockwise from three o'clock, hence the start at 90
// and the negative length: a sweep of 0.25 runs -90 degrees, from the top to the right.
QPainterPath Wedge(const QRectF& target, float sweep) {
    const qreal reach = std::hypot(target.width(), target.height());
    QPainterPath wedge(target.center());
    wedge.arcTo(target.center().x() - reach, target.center().y() - reach, 2 * reach, 2 * reach, 90, -360 * sweep);
    wedge.closeSubpath();
    return wedge;
}

// With a stroke, the path's default odd-even rule leaves the inner rectangle empty, so a ring
// remains. The inner radius shrinks by the stroke to keep the band even: radius 12 and stroke 4
// give 8.
void DrawTurnedShape(QPainter& painter, const PaintItem& item, const PaintItem::Shape& shape) {
    QPainterPath outline;
    outline.addRoundedRect(item.target, shape.radius, shape.radius);
    if (const int stroke = shape.stroke; stroke > 0) {
        const int inner = std::max(0, shape.radius - stroke);
        outline.addRoundedRect(item.target.adjusted(stroke, stroke, -stroke, -stroke), inner, inner);
    }
    painter.fillPath(outline, item.color.ToQColor());
}

/// A large bitmap at about its own size or above is drawn straight from its texture: it is likely a moving picture.
bool DrawsDirectly(const PaintItem& item, const PaintItem::Picture& picture) {
    // Tint, rounding and cropping rule a picture out, because the direct path only maps the
    // sprite's region onto the target. Alpha is ignored here, as Draw sets it as the painter's
    // opacity. A region 1000 pixels wide qualifies from a target width of 500.
    const QSize size = item.target.size();
    return picture.sprite.GetTexture() && picture.radius == 0 && picture.scaledSize == size &&
           item.color.WithAlpha(1) == Color::White() && size.width() * size.height() > 256 * 256 &&
           size.width() * 2 >= picture.sprite.Region().width();
}

}  // namespace

QRegion Painter::Update(QSize frameSize) {
    const std::vector<PaintItem> before = std::exchange(items_, PaintList::OfScene(frameSize));
    std::vector<QRect> areas = Damage(before, items_);
    // A new QImage has undefined pixels, so the whole frame is repainted whatever Damage found.
    if (frame_.size() != frameSize) {
        frame_ = QImage(frameSize, QImage::Format_RGB32);
        areas = {frame_.rect()};
    }
    if (areas.empty()) return {};

    QRegion changed;
    QPainter painter(&frame_);
    for (const QRect& area : areas) {
        Repaint(painter, area);
        changed += area;
    }
    return changed;
}

void Painter::Repaint(QPainter& painter, const QRect& area) {
    const auto ground = std::find_if(items_.rbegin(), items_.rend(), [&](auto& item) { return Hides(item, area); });
    if (ground == items_.rend()) painter.fillRect(area, Qt::black);

    // The base of a reverse iterator points one past its item, so one step back gives the hiding
    // item itself, which still has to be painted.
    for (const PaintItem& item : Items(ground == items_.rend() ? items_.begin() : ground.base() - 1, items_.end())) {
        if (!item.bounds.intersects(area)) continue;
        painter.save();
        // The clip is set before the turn because bounds and area are in frame pixels. The wedge
        // follows after it, as the sweep belongs to the target's own space.
        painter.setClipRect(item.bounds & area);
        if (!item.turn.isIdentity()) {
            painter.setTransform(item.turn);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        }
        if (item.sweep < 1) painter.setClipPath(Wedge(item.target, item.sweep), Qt::IntersectClip);
        std::visit([&](const auto& content) { Draw(painter, item, content); }, item.content);
        painter.restore();
    }
}

void Painter::Draw(QPainter& painter, const PaintItem& item, const PaintItem::Shape& shape) {
    if (!item.turn.isIdentity()) return DrawTurnedShape(painter, item, shape);

    // Plain rectangles and four stamped corners cost a fraction of a smoothed path.
    const QColor color = item.color.ToQColor();
    const int width = item.target.width();
    const int height = item.target.height();
    // Example: 100 by 40 with radius 10 and no stroke gives an 80 by 10 strip at the top and
    // bottom and a 100 by 20 middle; the fourth fill has no width and is skipped. With a stroke of
    // 2 the strips are 2 thick, and the middle becomes two 2 by 20 sides. The pieces do not
    // overlap while the target is at least two corners wide and high, so translucent colour is not
    // laid twice.
    const int corner = std::max(shape.radius, shape.stroke);
    const int edge = shape.stroke > 0 ? shape.stroke : corner;
    const auto fill = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) painter.fillRect(item.target.x() + x, item.target.y() + y, w, h, color);
    };
    fill(corner, 0, width - 2 * corner, edge);
    fill(corner, height - edge, width - 2 * corner, edge);
    fill(0, corner, shape.stroke > 0 ? edge : width, height - 2 * corner);
    fill(width - edge, corner, shape.stroke, height - 2 * corner);
    if (corner == 0) return;

    // The image holds the four corners as a grid of two by two squares; with a corner of 10, the
    // bottom right one is cut from (10, 10).
    const QImage corners = stamps_.Corners({corner, shape.stroke}, item.color);
    for (const int right : {0, 1}) {
        for (const int bottom : {0, 1}) {
            const QPoint at = item.target.topLeft() + QPoint(right * (width - corner), bottom * (height - corner));
            painter.drawImage(at, corners, QRect(right * corner, bottom * corner, corner, corner));
        }
    }
}

void Painter::Draw(QPainter& painter, const PaintItem& item, const PaintItem::Picture& picture) {
    painter.setOpacity(item.color.a);
    if (DrawsDirectly(item, picture)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(item.target, picture.sprite.GetTexture()->Pixels(), picture.sprite.Region());
    } else {
        painter.drawImage(item.target.topLeft(), stamps_.Picture(picture, item.target.size(), item.color));
    }
}

void Painter::Draw(QPainter& painter, const PaintItem& item, const UiMesh& mesh) {
    painter.setOpacity(item.color.a);
    painter.drawImage(item.target.topLeft(), stamps_.Mesh(mesh, item.target.size()));
}

void Painter::Draw(QPainter& painter, const PaintItem& item, const PaintItem::Text& text) {
    painter.translate(item.target.topLeft());
    painter.scale(text.scale.width(), text.scale.height());
    for (const TextBlock::Run& run : text.block->Runs()) {
        // A run's own colour still fades with the item: alpha 0.5 in an item of 0.5 gives 0.25.
        const QColor ink = (run.color ? run.color->WithAlpha(run.color->a * item.color.a) : item.color).ToQColor();
        painter.setPen(ink);
        painter.drawGlyphRun({}, run.glyphs);
        // Qt blends these fonts in linear light, which starves small dark strokes. A second coat restores them.
        const bool small = run.glyphs.rawFont().pixelSize() * text.scale.height() < SmallTextPixels;
        // Only opaque ink qualifies, since a second coat would make translucent ink denser than
        // asked.
        if (small && ink.alpha() == 255 && ink.lightness() < 96) painter.drawGlyphRun({}, run.glyphs);
    }
}

}  // namespace tovrel
