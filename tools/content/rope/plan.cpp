/*
 * Draws a diagram as seen from the front, with z used for depth alone. Props and ropes are first
 * collected as short strokes, then sorted by depth and painted, so they must be added before
 * DrawStrokes runs; dots and labels follow, to lie on top. The scale and centre come from the
 * guides and stay fixed after construction. Ropes appear as laid out if the layout succeeds, and
 * as bare guides if it fails.
 */
#include "content/rope/plan.h"

#include <QPainter>

#include "content/rope/diagram_error.h"
#include "content/rope/layout.h"

namespace tovrel::rope {
namespace {

class Plan {
public:
    Plan(QImage& image, const std::vector<Guide>& guides) : painter_(&image), size_(image.size()) {
        QPolygonF points;
        for (const Guide& guide : guides) {
            for (const Point point : guide.strand.points) points.append({point.x, point.y});
        }
        // The margin of three diameters on each side also keeps the area at least 6 by 6, so that
        // the scale never divides by zero, even without guides.
        area_ = points.boundingRect().adjusted(-3, -3, 3, 3);
        // The smaller ratio lets the whole area fit: 40 by 20 diameters on 800 by 600 pixels give
        // min(20, 30), so 20 pixels to a diameter.
        scale_ = std::min(size_.width() / area_.width(), size_.height() / area_.height());
        painter_.setRenderHint(QPainter::Antialiasing);
        QFont font("Inter");
        font.setPixelSize(13);
        painter_.setFont(font);
    }

    void DrawGrid() {
        for (int line = -200; line <= 200; ++line) {
            // One point on the diagonal serves both lines: its x places the upright one and its y
            // the level one.
            const QPointF at = OnPage({static_cast<double>(line), static_cast<double>(line)});
            painter_.setPen(QColor(255, 255, 255, line % 5 == 0 ? 44 : 12));
            painter_.drawLine(QLineF(at.x(), 0, at.x(), size_.height()));
            painter_.drawLine(QLineF(0, at.y(), size_.width(), at.y()));
            if (line % 5 != 0) continue;
            painter_.setPen(Qt::gray);
            painter_.drawText(QPointF(at.x() + 3, size_.height() - 4), QString::number(line));
            painter_.drawText(QPointF(3, at.y() - 3), QString::number(line));
        }
    }

    // Cuts the curve into one stroke for each pair of neighbours, so that a rope can pass over
    // another in one place and under it in the next. The width is in diameters.
    void Add(const Curve& curve, double width, QColor colour) {
        for (int i = 0; i < LastIndex(curve); ++i) strokes_.push_back({curve[i], curve[i + 1], width, colour});
    }

    /// From back to front. Each stroke clears a border for itself, which breaks whatever it passes over.
    void DrawStrokes() {
        // The sum of the two depths sorts as their mean would. The sort is stable, so at equal
        // depth a prop, added first, stays behind a rope.
        std::ranges::stable_sort(strokes_, {}, [](const Stroke& stroke) { return stroke.from.z + stroke.to.z; });
        for (const Stroke& stroke : strokes_) {
            const QLineF line(OnPage(stroke.from), OnPage(stroke.to));
            // The border is 3.5 pixels on either side at any scale.
            painter_.setPen(QPen(Qt::black, stroke.width * scale_ + 7, Qt::SolidLine, Qt::FlatCap));
            painter_.drawLine(line);
            // Depth 0 keeps the colour as it is. Values under 100 darken it, down to 55 from z =
            // -3.2, and nearer strokes brighten up to 125 from about z = 1.8.
            const int light = std::clamp(static_cast<int>(100 + 14 * stroke.from.z), 55, 125);
            painter_.setPen(QPen(stroke.colour.lighter(light), stroke.width * scale_, Qt::SolidLine, Qt::FlatCap));
            // The colour runs a quarter of the stroke's length past both ends, over the borders of
            // its neighbours; without this, black gaps would cut the rope at its joints.
            const QPointF overlap = (line.p2() - line.p1()) * 0.25;
            painter_.drawLine(line.p1() - overlap, line.p2() + overlap);
        }
    }

    void DrawDot(Point at, QColor colour, double radius) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colour);
        painter_.drawEllipse(OnPage(at), radius, radius);
    }

    void DrawLabel(Point at, const QString& text, QColor colour) {
        const QRectF box = painter_.fontMetrics().boundingRect(text).adjusted(-3, 0, 3, 0);
        // The offset is in pixels, up and to the right, so the label stays clear of its point at
        // any scale.
        const QRectF placed(OnPage(at) + QPointF(9, -24), box.size());
        painter_.fillRect(placed, QColor(0, 0, 0, 190));
        painter_.setPen(colour);
        painter_.drawLine(OnPage(at), placed.bottomLeft());
        painter_.drawText(placed, Qt::AlignCenter, text);
    }

private:
    struct Stroke {
        Point from;
        Point to;
        double width;
        QColor colour;
    };

    QPointF OnPage(Point point) const {
        // The y axis is turned over, because image rows count downwards: at 20 pixels to a
        // diameter, a point one above the centre lands 20 pixels higher up.
        return {size_.width() / 2.0 + (point.x - area_.center().x()) * scale_,
                size_.height() / 2.0 - (point.y - area_.center().y()) * scale_};
    }

    QPainter painter_;
    QSize size_;
    QRectF area_;
    double scale_;
    std::vector<Stroke> strokes_;
};

QColor ColourOf(int rope) {
    return rope % 2 == 0 ? QColor(214, 172, 80) : QColor(70, 164, 130);
}

/// The plan is most needed while a diagram is still wrong, so it makes do with as much as can be worked out.
void AddRopes(Plan& plan, const Diagram& diagram, const Drawing& drawing) {
    std::vector<Guide> guides = drawing.guides;
    try {
        // If Lift throws, the handler still has the drawing's own guides; if only LayOut throws,
        // it has the lifted ones, with their depths.
        guides = Lift(diagram, drawing);
        int index = 0;
        // LayOut finishes before the first Add, so a failure there leaves no half-drawn ropes
        // among the strokes.
        for (const Strand& rope : LayOut(diagram, guides).ropes) plan.Add(rope.points, rope.radius, ColourOf(index++));
    } catch (const DiagramError&) {
        for (const Guide& guide : guides) {
            plan.Add(guide.strand.points, guide.strand.radius + 2 * guide.halfGap, ColourOf(guide.rope));
        }
    }
}

}  // namespace

QImage DrawPlan(const Diagram& diagram, const Drawing& drawing, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 20, 16));
    Plan plan(image, drawing.guides);
    plan.DrawGrid();
    for (const Prop& prop : diagram.props) plan.Add(prop.strand.points, 2 * prop.strand.radius, QColor(110, 100, 96));
    AddRopes(plan, diagram, drawing);
    plan.DrawStrokes();
    for (const RopeSource& rope : diagram.ropes) {
        for (const Run& run : rope.runs) {
            for (const Waypoint& waypoint : run.waypoints) {
                if (!waypoint.axis) plan.DrawDot(waypoint.at, Qt::white, 2);
                if (!waypoint.mark.isEmpty()) plan.DrawLabel(waypoint.at, '@' + waypoint.mark, QColor(150, 200, 255));
            }
        }
        // The red dot marks the last waypoint of the rope. Each rope needs a run, and its last run
        // a waypoint.
        plan.DrawDot(rope.runs.back().waypoints.back().at, QColor(230, 64, 48), 6);
    }
    int number = 0;
    for (const Crossing& crossing : drawing.crossings) {
        plan.DrawLabel(crossing.otherAt, QString("%1 %2").arg(++number).arg(WordOf(crossing)), Qt::white);
    }
    return image;
}

}  // namespace tovrel::rope
