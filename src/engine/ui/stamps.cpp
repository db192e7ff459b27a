/*
 * Draws rounded corners, scaled pictures and coloured meshes into premultiplied 32-bit images, and
 * keeps all three kinds in one cache limited by bytes. Each public method hashes what decides its
 * pixels into a key and gives Remember a lambda, which runs only when that key is not cached.
 * Picture takes its rounding from Corners, so one miss there can add two entries. The helpers read
 * and write scan lines as QRgb, so they need 32-bit images such as Blank makes.
 */
#include "engine/ui/stamps.h"

#include <array>
#include <span>

#include <QPainter>
#include <QPainterPath>

namespace tovrel {
namespace {

// Used as the hash seeds, because the three kinds of stamp share one cache and are found by their
// hash alone.
enum StampKind : std::size_t { CornersSeed, PictureSeed, MeshSeed };

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Adding 127 before dividing rounds to the nearest value: 200 tinted by 128 gives 25727 / 255 =
// 100. A channel never grows, so it stays within the untouched alpha, as premultiplied pixels
// require.
void Multiply(QImage& image, QRgb tint) {
    const auto times = [](int a, int b) { return (a * b + 127) / 255; };
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            pixel = qRgba(times(qRed(pixel), qRed(tint)), times(qGreen(pixel), qGreen(tint)),
                          times(qBlue(pixel), qBlue(tint)), qAlpha(pixel));
        }
    }
}

// DestinationIn scales what is already in the image by the alpha of the disc, whose colour does
// not matter. Each quarter of the disc goes to its own corner: with a width of 100 and a radius of
// 10, the right quarters are read from x = 10 and drawn at x = 90.
void CutCorners(QImage& image, const QImage& disc) {
    const int radius = disc.width() / 2;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    for (const int right : {0, 1}) {
        for (const int bottom : {0, 1}) {
            painter.drawImage(right * (image.width() - radius), bottom * (image.height() - radius), disc,
                              right * radius, bottom * radius, radius, radius);
        }
    }
}

UiMesh::Vertex AtHeight(const UiMesh::Vertex& from, const UiMesh::Vertex& to, float y) {
    const float t = InverseLerp(from.position.y, to.position.y, y);
    return {Lerp(from.position, to.position, t), Lerp(from.color, to.color, t)};
}

/// The first pixel whose centre is at or past `coordinate`.
int FirstPixel(float coordinate, int limit) {
    // A coordinate of 2.5 gives pixel 2 and 2.6 gives pixel 3. The same rule gives the start and
    // the exclusive end of a span, so triangles that share an edge neither overlap nor leave a
    // gap. The clamp keeps both ends inside the image.
    return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5F)), 0, limit);
}

// Colours are blended with straight alpha and premultiplied last. Pixels are replaced, not
// blended, so where triangles overlap the later one wins.
void FillSpan(QRgb* row, int width, const UiMesh::Vertex& left, const UiMesh::Vertex& right) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    for (int x = FirstPixel(left.position.x, width), end = FirstPixel(right.position.x, width); x < end; ++x) {
        const float t = InverseLerp(left.position.x, right.position.x, static_cast<float>(x) + 0.5F);
        const Color color = Lerp(left.color, right.color, t);
        row[x] = qPremultiply(qRgba(byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
    }
}

// Walks the rows whose centres lie between the highest and the lowest corner. One side of each row
// is on the long edge from top to bottom, the other on one of the two edges that meet at the
// middle corner.
void FillTriangle(QImage& image, std::array<UiMesh::Vertex, 3> corners) {
    std::ranges::sort(corners, {}, [](const UiMesh::Vertex& vertex) { return vertex.position.y; });
    const auto& [top, middle, bottom] = corners;
    const int end = FirstPixel(bottom.position.y, image.height());
    for (int row = FirstPixel(top.position.y, image.height()); row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5F;
        UiMesh::Vertex left = AtHeight(top, bottom, y);
        // An edge without height is never divided by: a flat top fails this test on every row, a
        // flat bottom passes it on every row, and a wholly flat triangle has no rows.
        UiMesh::Vertex right = y < middle.position.y ? AtHeight(top, middle, y) : AtHeight(middle, bottom, y);
        if (left.position.x > right.position.x) std::swap(left, right);
        FillSpan(reinterpret_cast<QRgb*>(image.scanLine(row)), image.width(), left, right);
    }
}

}  // namespace

template <class Draw>
QImage Stamps::Remember(std::size_t key, Draw draw) {
    if (const QImage* known = cache_.object(key)) return *known;
    QImage image = draw();
    // The cache owns its copy, which shares pixels with the returned one. QCache deletes at once
    // an object that costs more than the whole limit, so the result is returned from `image` and
    // not from the cache.
    cache_.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Stamps::Corners(const PaintItem::Shape& shape, Color color) {
    const QColor ink = color.ToQColor();
    return Remember(qHashMulti(CornersSeed, shape.radius, shape.stroke, ink.rgba()), [&] {
        QImage image = Blank({2 * shape.radius, 2 * shape.radius});
        QPainterPath outline;
        outline.addEllipse(image.rect());
        // The default odd-even fill turns the second ellipse into a hole. A radius of 10 with a
        // stroke of 2 gives a 20 pixel disc with a 16 pixel hole; a stroke of 0, or one as wide as
        // the radius, gives a full disc.
        if (shape.stroke > 0 && shape.stroke < shape.radius) {
            outline.addEllipse(image.rect().adjusted(shape.stroke, shape.stroke, -shape.stroke, -shape.stroke));
        }
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outline, ink);
        painter.end();
        return image;
    });
}

QImage Stamps::Picture(const PaintItem::Picture& picture, QSize size, Color tint) {
    // The tint's alpha is left out of both key and pixels, so a picture that fades keeps using one
    // stamp.
    const QRgb rgb = tint.ToQColor().rgb();
    const std::size_t key = qHashMulti(PictureSeed, picture.revision, picture.sprite.Region(), picture.scaledSize, size,
                                       picture.radius, rgb);
    return Remember(key, [&] {
        // Cuts from the middle: a picture scaled to 200 by 100 for a size of 100 by 100 loses 50
        // pixels on the left and on the right.
        const QSize margin = (picture.scaledSize - size) / 2;
        QImage image = picture.sprite.Rasterise(picture.scaledSize, QRect({margin.width(), margin.height()}, size));
        if (rgb != qRgb(255, 255, 255)) Multiply(image, rgb);
        if (picture.radius > 0) CutCorners(image, Corners({picture.radius, 0}, Color::White()));
        return image;
    });
}

QImage Stamps::Mesh(const UiMesh& mesh, QSize size) {
    // Hashes the raw bytes, which relies on Vertex holding plain values without padding.
    const std::size_t shape = qHashBits(mesh.vertices.data(), mesh.vertices.size() * sizeof(UiMesh::Vertex));
    return Remember(qHashMulti(MeshSeed, shape, size), [&] {
        // Drawn larger and averaged down: smoothing each triangle's own edges would leave seams between them.
        const int oversize = size.width() * size.height() > 256 * 256 ? 2 : 4;
        // A 100 by 50 mesh is drawn at 400 by 200, so 16 samples make up each pixel; above 65536
        // pixels it is 4 samples, to limit the work.
        QImage image = Blank(size * oversize);
        for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
            std::array corners{mesh.vertices[i], mesh.vertices[i + 1], mesh.vertices[i + 2]};
            for (UiMesh::Vertex& corner : corners) corner.position = corner.position * static_cast<float>(oversize);
            FillTriangle(image, corners);
        }
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

}  // namespace tovrel
