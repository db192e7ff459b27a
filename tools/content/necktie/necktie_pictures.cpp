/*
 * Poses the lesson of a long tie or a bow tie step by step, photographs each pose with the shirt,
 * and writes the pictures to a folder. Each view goes through WriteView, which names the frames,
 * lists them in an index and hands them back. The front frames then feed the sprite sheet, and the
 * last pose is shot once more from close by for the thumbnail. Both views share the lesson's focus
 * and width, and differ in the camera's offset and up direction.
 */
#include "content/necktie/necktie_pictures.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "content/files.h"
#include "content/necktie/lesson.h"
#include "content/necktie/shirt.h"
#include "content/pictures/encode.h"
#include "content/pictures/sprite_sheet.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"
#include "engine/render/picture.h"

namespace tovrel::content {
namespace {

constexpr QSize FrameSize(600, 900);
constexpr int FramesPerStep = 5;
constexpr int JpegQuality = 82;
constexpr Color Backdrop = Color::Hex(0x46411E);

Shot Looking(QSize size, QVector3D focus, float viewWidth, QVector3D offset, QVector3D up = {0, 1, 0}) {
    const float viewHeight = viewWidth * float(size.height()) / float(size.width());
    Shot shot{size};
    // Twice the arctangent of half the view's height over the distance, in degrees. A width of 28
    // on a 600 by 900 frame gives a height of 42, and from an offset of {0, 6, 80} an angle of
    // about 29.3.
    shot.lens.fieldOfView = std::atan2(viewHeight / 2, offset.length()) * 360 / Pi;
    shot.lens.nearClip = 10;
    shot.lens.background = Backdrop;
    shot.Aim(focus + offset, focus, up);
    shot.lighting.rotation = {};  // The lamps stay put, wherever the camera is.
    return shot;
}

/// A hidden way is dashed.
void DrawArrow(QImage& picture, const Arrow& arrow, const Shot& shot) {
    if (arrow.points.empty()) return;
    QPolygonF shaft;
    for (const QVector3D& point : arrow.points) {
        const QVector3D clip = shot.ViewProjection().map(point);
        // Clip coordinates run from -1 to 1 with y upwards, while pixels count down from the top,
        // so y changes sign. The point 0, 0 lands at 300, 450 of a 600 by 900 frame.
        shaft << QPointF((1 + clip.x()) * float(picture.width()), (1 - clip.y()) * float(picture.height())) / 2;
    }
    QPen pen(Qt::black, 7, Qt::SolidLine, Qt::RoundCap);
    if (arrow.hidden) pen.setDashPattern({1.2, 2.2});
    QPainterPath line;
    line.addPolygon(shaft);

    QPainterPath head;
    head.addPolygon(QPolygonF({{22, 0}, {-6, 15}, {-6, -15}, {22, 0}}));
    const QLineF end(shaft[shaft.size() - 2], shaft.last());
    // QLineF measures its angle anticlockwise and the transform rotates clockwise on the picture,
    // hence the minus.
    head = QTransform::fromTranslate(end.x2(), end.y2()).rotate(-end.angle()).map(head);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = QPainterPathStroker(pen).createStroke(line);
    // Both outlines come before both fills, or the head's outline would cut across the shaft.
    for (const QPainterPath& part : {shape, head}) painter.strokePath(part, QPen(QColor(0x20, 0x1C, 0x10), 4));
    for (const QPainterPath& part : {shape, head}) painter.fillPath(part, QColor(0xFF, 0xE2, 0x4A));
}

QImage Photograph(const TiePose& pose, const Shot& shot) {
    std::vector<Surface> surfaces = Shirt(pose.collarFold);
    surfaces.insert(surfaces.begin(), pose.tie.begin(), pose.tie.end());
    QImage picture = DrawPicture(surfaces, shot);
    DrawArrow(picture, pose.arrow, shot);
    return picture;
}

/// Gives back the frames that it wrote.
std::vector<QImage> WriteView(const Lesson& lesson, const Shot& shot, const QString& folder) {
    std::vector<QImage> pictures;
    QString index;
    for (size_t step = 0; step < lesson.steps.size(); ++step) {
        // The still is asked for at progress 1, the other steps at 0.2, 0.4 and so on up to 1.
        const int frames = step == 0 ? 1 : FramesPerStep;
        for (int frame = 1; frame <= frames; ++frame) {
            const QString name = QString("Step %1/%2.jpg").arg(step + 1).arg(frame);
            pictures.push_back(Photograph(lesson.steps[step](float(frame) / float(frames)), shot));
            WriteIfChanged(Paths::Join(folder, name), Encode(pictures.back(), "jpg", JpegQuality));
            index += name + '\n';
        }
    }
    WriteIfChanged(Paths::Join(folder, "index.txt"), index.toUtf8());
    return pictures;
}

/// The middle and the end of each step, filling a tall cell.
std::vector<QImage> SheetFrames(const std::vector<QImage>& view) {
    std::vector<QImage> frames;
    for (size_t i = 0; i < view.size(); ++i) {
        // The still sits at index 0, so the frames of the next step are 1 to 5. A remainder of 3
        // is progress 0.6, and a remainder of 0 is the end of a step or the still itself.
        if (i % FramesPerStep != 0 && i % FramesPerStep != FramesPerStep / 2 + 1) continue;
        const QImage scaled = view[i].scaledToHeight(TallCell.height(), Qt::SmoothTransformation);
        frames.push_back(scaled.copy({QPoint((scaled.width() - TallCell.width()) / 2, 0), TallCell}));
    }
    return frames;
}

/// The finished knot from close by, on a tile with round corners.
QByteArray Thumbnail(const Lesson& lesson) {
    const Shot shot = Looking(ThumbnailSize * 3, {0, -1.5F, 2}, 15, {0, 4, 70});
    const QImage picture = Photograph(lesson.steps.back()(1), shot);
    QImage tile(ThumbnailSize, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The shot has three times the tile's size both ways, so this shrinks it without distortion.
    painter.setBrush(picture.scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawRoundedRect(tile.rect(), 14, 14);
    painter.end();
    return Encode(tile, "png");
}

}  // namespace

PictureFacts DrawNecktiePictures(const TieRecipe& recipe, const QString& folder) {
    const Lesson lesson = recipe.IsBow() ? BowTieLesson() : LongTieLesson(recipe);
    const auto view = [&](const char* name, QVector3D offset, QVector3D up) {
        return WriteView(lesson, Looking(FrameSize, lesson.focus, lesson.viewWidth, offset, up),
                         Paths::Join(folder, picture_file::Views, name));
    };
    const std::vector<QImage> front = view("Front", {0, 6, 80}, {0, 1, 0});
    // Looking down, the wearer has the collar nearest and the left hand on the left.
    view("Top", {0, 32, 62}, {0, -1, 0});

    const QByteArray thumbnail = Thumbnail(lesson);
    WriteIfChanged(Paths::Join(folder, picture_file::Thumbnail), thumbnail);
    return {Sha256Hex(thumbnail), WriteSpriteSheet(Paths::Join(folder, picture_file::TyingSheet), SheetFrames(front))};
}

}  // namespace tovrel::content
