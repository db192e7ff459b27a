#include "content/pictures/rope_pictures.h"

#include <cmath>
#include <numbers>

#include <QPainter>

#include "content/files.h"
#include "content/pictures/crop.h"
#include "content/pictures/encode.h"
#include "content/pictures/knot_body.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"
#include "engine/render/bundle_format.h"
#include "engine/render/gltf.h"
#include "engine/render/picture.h"

namespace tovrel::content {
namespace {

/// What the player's camera sees of a model, which faces +x: across the screen and up it, with y up.
constexpr QRectF Stage(-1.3, -1.7, 2.6, 3.4);
constexpr float CameraDistance = 5;

struct Grid {
    QSize cell;
    int columns;
    int tyingFrames;
    int rotateFrames;
};
/// Either keeps a sheet within 12 megapixels, which decode without a noticeable wait.
constexpr Grid TallGrid{{400, 640}, 5, 40, 20};
constexpr Grid SquareGrid{{640, 640}, 5, 30, 20};
constexpr int FadePixels = 14;
/// Fewer make smaller files, but rough edges.
constexpr int SheetColours = 200;

using Surfaces = std::vector<Surface>;

/// The part of the stage that the surfaces take up, with some air round them.
QRectF Extent(const Surfaces& surfaces) {
    constexpr double Air = 0.1;
    const Bounds box = BoundsOf(surfaces);
    return QRectF(-box.max.z(), box.min.y(), box.Size().z(), box.Size().y()).adjusted(-Air, -Air, Air, Air) & Stage;
}

/// A picture of `size` that holds all of `area`, from `degrees` round the upright axis through its middle.
Shot Framing(const QRectF& area, QSize size, float degrees = 0) {
    const double height = std::max(area.height(), area.width() * size.height() / size.width());
    const QVector3D target(0, float(area.center().y()), float(-area.center().x()));
    Shot shot{size};
    shot.lens.fieldOfView = float(std::atan2(height / 2, CameraDistance) * 360 / std::numbers::pi);
    shot.Aim(target + QQuaternion::fromAxisAndAngle(0, 1, 0, degrees) * QVector3D(CameraDistance, 0, 0), target);
    return shot;
}

SheetLayout WriteSheet(const QString& path, const Grid& grid, int frames, const std::function<QImage(int)>& draw) {
    const int rows = (frames + grid.columns - 1) / grid.columns;
    QImage sheet(grid.columns * grid.cell.width(), rows * grid.cell.height(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int frame = 0; frame < frames; ++frame) {
        QImage picture = draw(frame);
        FadeEdges(picture, FadePixels);
        painter.drawImage(frame % grid.columns * grid.cell.width(), frame / grid.columns * grid.cell.height(), picture);
    }
    painter.end();

    const QByteArray png = Encode(WithPalette(sheet, SheetColours), "png");
    WriteIfChanged(path, png);
    return SheetLayout::Measure(sheet, grid.cell, png);
}

/// The square that holds the knot's body once the model is rolled about the line of sight.
QRectF BodySquare(const KnotBody& body, const QMatrix4x4& roll) {
    QPolygonF seen;
    for (const QVector3D& point : body.points) {
        if (!Stage.contains(-point.z(), point.y())) continue;
        const QVector3D rolled = roll.map(point);
        seen << QPointF(-rolled.z(), rolled.y());
    }
    const QRectF bounds = seen.boundingRect();
    const double side = std::max(bounds.width(), bounds.height()) + 2.5 * body.ropeDiameter;
    return {bounds.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

/// Close to the knot's body. A long knot lies on the diagonal, where it can be larger.
QByteArray Thumbnail(const Model& model) {
    const KnotBody body(model);
    QMatrix4x4 roll;
    roll.rotate(-40, 1, 0, 0);
    if (BodySquare(body, roll).width() > 0.92 * BodySquare(body, {}).width()) roll.setToIdentity();

    const ModelClip& clip = model.clips.at(0);
    const Surfaces tight = ModelSurfaces(model, PoseAt(model, clip, clip.Length()), roll);
    QImage picture = DrawPicture(tight, Framing(BodySquare(body, roll), ThumbnailSize * 3));
    FadeEdges(picture, FadePixels);
    return Encode(picture.scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "png");
}

}  // namespace

PictureFacts DrawRopePictures(const QByteArray& glb, const QString& folder) {
    const Model model = ReadGlb(glb);
    const ModelClip& clip = model.clips.at(0);
    const auto at = [&](int frame, int frames) {
        return ModelSurfaces(model, PoseAt(model, clip, clip.Length() * float(frame) / float(frames - 1)));
    };
    constexpr int Probes = 8;
    const Surfaces tight = at(Probes - 1, Probes);
    QRectF action;
    for (int probe = 0; probe < Probes; ++probe) action |= Extent(at(probe, Probes));
    const Grid& grid = action.width() < 0.7 * action.height() ? TallGrid : SquareGrid;

    const BundleContent bundle{glb};
    const QByteArray thumbnail = Thumbnail(model);
    WriteIfChanged(Paths::Join(folder, picture_file::Bundle), PackBundle(bundle));
    WriteIfChanged(Paths::Join(folder, picture_file::Thumbnail), thumbnail);

    PictureFacts facts{Sha256Hex(thumbnail), bundle.Crc()};
    facts.tying = WriteSheet(Paths::Join(folder, picture_file::TyingSheet), grid, grid.tyingFrames, [&](int frame) {
        return DrawPicture(at(frame, grid.tyingFrames), Framing(action, grid.cell));
    });
    // The last frame is the one shown first, so the turn ends at the front.
    facts.rotate = WriteSheet(Paths::Join(folder, picture_file::RotateSheet), grid, grid.rotateFrames, [&](int frame) {
        return DrawPicture(tight,
                           Framing(Extent(tight), grid.cell, 360.F * float(frame + 1) / float(grid.rotateFrames)));
    });
    return facts;
}

}  // namespace tovrel::content
