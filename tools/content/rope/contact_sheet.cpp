/*
 * Draws one image and one text report by which a knot's diagram can be judged. DrawContactSheet
 * stores the crossings and the plan before it makes the knot, then adds the summary and paints
 * everything onto one sheet. A DiagramError at any step becomes a line of the report, and what was
 * finished before it is kept. The helpers only read the diagram, drawing and knot, and take times
 * in seconds of the clip.
 */
#include <QPainter>

#include "content/rope/compiler.h"
#include "content/rope/knot.h"
#include "content/rope/plan.h"
#include "engine/render/bundle_format.h"
#include "engine/render/gltf.h"
#include "engine/render/picture.h"

namespace tovrel::rope {
namespace {

// The plan and the tight knot from front and back stand in a row above the frames of the clip.
constexpr QSize PlanSize(640, 620);
// Both photograph sizes keep close to the shape of the view, 1.2 / 1.55 or about 0.77, because
// Photograph fits the height alone and relies on the width to follow.
constexpr QSize LargeSize(480, 620);
// Seven of these side by side take 1596 pixels, just inside the 640 + 2 * 480 = 1600 of the row
// above. Another frame or a wider cell would run off the sheet.
constexpr QSize SmallSize(228, 295);
constexpr int TyingFrames = 5;
constexpr int TighteningFrames = 2;

/// As the app shows the model, from the front (`side` 1) or the back (-1).
QImage Photograph(const Model& model, double seconds, QSize size, float side) {
    constexpr float CameraDistance = 5;
    Shot shot{size};
    // The full upright angle in degrees, with a tenth of room beyond the view: 2 * atan(1.705 / 5)
    // is about 37.7.
    shot.lens.fieldOfView = static_cast<float>(2 * std::atan(1.1 * ViewHalfHeight / CameraDistance) * 180 / Pi);
    shot.Aim({CameraDistance * side, 0, 0}, {});
    return DrawPicture(ModelSurfaces(model, PoseAt(model, model.clips.front(), static_cast<float>(seconds))), shot);
}

void DrawFrames(QPainter& painter, const Knot& knot) {
    const double length = knot.model.clips.front().Length();
    const auto draw = [&](QRect cell, double seconds, float side, const QString& caption) {
        painter.drawImage(cell.topLeft(), Photograph(knot.model, seconds, cell.size(), side));
        painter.setPen(QColor(90, 90, 80));
        painter.drawRect(cell);
        painter.setPen(Qt::white);
        painter.drawText(cell.adjusted(6, 4, 0, 0), caption);
    };
    draw({{PlanSize.width(), 0}, LargeSize}, length, 1, "front");
    draw({{PlanSize.width() + LargeSize.width(), 0}, LargeSize}, length, -1, "back");
    for (int i = 1; i <= TyingFrames + TighteningFrames; ++i) {
        // The tying frames end exactly at tiedAt, and the rest divide what follows without
        // reaching the end, which the large pictures already show. With tiedAt 10 and a length of
        // 16, the frames fall at 2, 4, 6, 8 and 10, then at 12 and 14.
        const double seconds = i <= TyingFrames
                                   ? knot.tiedAt * i / TyingFrames
                                   : std::lerp(knot.tiedAt, length, (i - TyingFrames) / (TighteningFrames + 1.0));
        draw({{(i - 1) * SmallSize.width(), PlanSize.height()}, SmallSize}, seconds, 1,
             QString("%1 s").arg(seconds, 0, 'f', 1));
    }
}

QStringList ListCrossings(const Diagram& diagram, const Drawing& drawing) {
    QStringList lines;
    for (const Crossing& crossing : drawing.crossings) {
        // A crossing knows its guide and the guide its rope, so the name is found in two steps.
        // Numbers start at 1 and follow the order of the drawing's crossings.
        lines.append(QString("crossing %1: %2 %3 %4 at %5")
                         .arg(lines.size() + 1)
                         .arg(diagram.ropes[drawing.guides[crossing.guide].rope].name, WordOf(crossing),
                              crossing.otherName, Describe(crossing.otherAt)));
    }
    return lines;
}

QStringList Summarise(const Diagram& diagram, const Knot& knot) {
    QStringList lines;
    // One index serves the tight ropes, the landmarks and the diagram's ropes, so all three must
    // keep the same order.
    for (std::size_t rope = 0; rope < knot.tight.size(); ++rope) {
        QStringList marks;
        for (const auto& [name, place] : knot.layout.landmarks[rope].marks) {
            // A mark is stored as a place along the rope, not as a point in space, so it can be
            // looked up on the tight rope as well.
            marks.append(name + ' ' + Describe(PointAt(knot.tight[rope].points, place)));
        }
        lines.append(QString("%1 is %2 long; when tight: %3")
                         .arg(diagram.ropes[rope].name)
                         .arg(std::round(LengthOf(knot.tight[rope].points)))
                         .arg(marks.join("  ")));
    }
    // The model is packed here only to learn its size, counted in thousands of bytes and rounded
    // down.
    lines.append(QString("the clip lasts %1 s, tied at %2 s; the bundle takes %3 kB")
                     .arg(knot.model.clips.front().Length(), 0, 'f', 1)
                     .arg(knot.tiedAt, 0, 'f', 1)
                     .arg(PackBundle({WriteGlb(knot.model)}).size() / 1000));
    // The minimum of an empty range is undefined, so a knot without passages gets no such line.
    if (!knot.passages.empty()) {
        lines.append(QString("the working end passes %1 parts, the quickest in %2 s")
                         .arg(knot.passages.size())
                         .arg(std::ranges::min(knot.passages), 0, 'f', 2));
    }
    for (const Verdict& verdict : knot.verdicts) {
        // The error is built for its text and not thrown, so a failed proof reads like other
        // faults of the source and the remaining verdicts still follow.
        lines.append(verdict.holds
                         ? "proved: " + verdict.finding
                         : "FAILED: " + QString(DiagramError(diagram.fileName, verdict.line, verdict.finding).what()));
    }
    return lines;
}

}  // namespace

ContactSheet DrawContactSheet(const QString& source, const QString& fileName) {
    ContactSheet sheet;
    QStringList report;
    try {
        const Diagram diagram = ReadDiagram(source, fileName);
        const Drawing drawing = Draw(diagram);
        report = ListCrossings(diagram, drawing);
        // Set before the knot is made, so the plan is still there to look at when MakeKnot throws.
        sheet.image = DrawPlan(diagram, drawing, PlanSize);

        const Knot knot = MakeKnot(diagram, drawing);
        report += Summarise(diagram, knot);
        // With no verdicts at all this is true. If an error comes earlier, the flag keeps its
        // false.
        sheet.proved = std::ranges::all_of(knot.verdicts, &Verdict::holds);
        QImage whole(PlanSize.width() + 2 * LargeSize.width(), PlanSize.height() + SmallSize.height(),
                     QImage::Format_RGB32);
        whole.fill(QColor(28, 28, 24));
        QPainter painter(&whole);
        painter.drawImage(0, 0, sheet.image);
        DrawFrames(painter, knot);
        // Painting has to end before the image is handed on, as QImage shares its pixels between
        // copies.
        painter.end();
        sheet.image = whole;
    } catch (const DiagramError& error) {
        report.append("FAILED: " + QString(error.what()));
    }
    sheet.report = report.join('\n') + '\n';
    return sheet;
}

}  // namespace tovrel::rope
