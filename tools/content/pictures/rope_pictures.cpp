#include "content/pictures/rope_pictures.h"

#include <cmath>
#include <numbers>

#include <QPolygonF>

#include "content/files.h"
#include "content/pictures/crop.h"
#include "content/pictures/encode.h"
#include "content/pictures/knot_body.h"
#include "content/pictures/sprite_sheet.h"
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

/// Either way a sheet is about 12 megapixels, which decode without a noticeable wait.
constexpr int TallFrames = 40;
constexpr int SquareFrames = 30;
constexpr int RotateFrames = 20;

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

QImage Photograph(const Surfaces& surfaces, const Shot& shot) {
    constexpr int FadePixels = 14;
    QImage picture = DrawPicture(surfaces, shot);
    FadeEdges(picture, FadePixels);
    return picture;
}

/// The model at a share of its clip.
Surfaces Posed(const Model& model, float progress, const QMatrix4x4& matrix = {}) {
    const ModelClip& clip = model.clips.at(0);
    return ModelSurfaces(model, PoseAt(model, clip, clip.Length() * progress), matrix);
}

/// All of the stage that the tying takes up.
QRectF Action(const Model& model) {
    constexpr int Probes = 8;
    QRectF action;
    for (int probe = 0; probe <= Probes; ++probe) action |= Extent(Posed(model, float(probe) / Probes));
    return action;
}

std::vector<QImage> TyingFrames(const Model& model, const QRectF& action, QSize cell) {
    const int count = cell == TallCell ? TallFrames : SquareFrames;
    std::vector<QImage> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        frames.push_back(Photograph(Posed(model, float(i) / float(count - 1)), Framing(action, cell)));
    }
    return frames;
}

/// The last frame is the one shown first, so the turn ends at the front.
std::vector<QImage> TurningFrames(const Model& model, QSize cell) {
    const Surfaces tight = Posed(model, 1);
    std::vector<QImage> frames;
    for (int i = 1; i <= RotateFrames; ++i) {
        frames.push_back(Photograph(tight, Framing(Extent(tight), cell, 360.F * float(i) / RotateFrames)));
    }
    return frames;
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

    const QImage picture = Photograph(Posed(model, 1, roll), Framing(BodySquare(body, roll), ThumbnailSize * 3));
    return Encode(picture.scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "png");
}

}  // namespace

PictureFacts DrawRopePictures(const QByteArray& glb, const QString& folder) {
    const BundleContent bundle{glb};
    WriteIfChanged(Paths::Join(folder, picture_file::Bundle), PackBundle(bundle));

    const Model model = ReadGlb(glb);
    const QByteArray thumbnail = Thumbnail(model);
    WriteIfChanged(Paths::Join(folder, picture_file::Thumbnail), thumbnail);

    const QRectF action = Action(model);
    const QSize cell = action.width() < 0.7 * action.height() ? TallCell : SquareCell;
    return {Sha256Hex(thumbnail),
            WriteSpriteSheet(Paths::Join(folder, picture_file::TyingSheet), TyingFrames(model, action, cell)),
            WriteSpriteSheet(Paths::Join(folder, picture_file::RotateSheet), TurningFrames(model, cell)), bundle.Crc()};
}

}  // namespace tovrel::content
