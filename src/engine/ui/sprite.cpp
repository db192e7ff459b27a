/*
 * Makes sprites from decoded textures or from vector drawings, either SVG or an icon's outline,
 * and turns both into pixels through Rasterise. A drawing is held by shared pointer together with
 * its revision, so sprites copied from a cache refer to the same one. Resources and icons are
 * cached by name in separate tables, and only the resource table is cleared by the startup hook.
 */
#include "engine/ui/sprite.h"

#include <atomic>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/startup.h"

namespace tovrel {
namespace {

constexpr int IconSize = 96;

QHash<QString, Sprite> resources;
const StartupHook forgetResources(StartupPhase::Registration, [] { resources.clear(); });

/// From the upper half of the range, which the revisions of textures never reach.
std::uint64_t NextDrawingRevision() {
    // Counting up atomically gives each drawing its own number even if several threads make them.
    static std::atomic<std::uint64_t> last = std::uint64_t{1} << 63;
    return ++last;
}

/// The font spells each icon as a ligature of its name, one em wide.
QPainterPath IconOutline(const QString& name) {
    QFont font("Material Icons");
    font.setPixelSize(IconSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);

    QPainterPath outline;
    // A name that forms no ligature is set as separate letters, whose total width is unlikely to
    // be one em. Font merging is off so that no other font supplies the glyphs.
    if (std::abs(QFontMetricsF(font).horizontalAdvance(name) - IconSize) > 1) {
        Log::Error(QString("There is no icon named '%1'").arg(name));
        return outline;
    }
    // Contours that overlap in the same direction stay solid, where the default rule would leave a
    // hole.
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, IconSize, font, name);
    return outline;
}

Sprite ReadResource(const QString& name) {
    // Bitmap decoding is tried first and SVG only when that fails; a missing or empty resource
    // gives an empty sprite.
    const QByteArray bytes = LoadResource(name).value_or(QByteArray());
    if (auto texture = Texture::Decode(bytes)) return Sprite::FromTexture(std::move(texture));
    return bytes.isEmpty() ? Sprite() : Sprite::FromSvg(bytes);
}

}  // namespace

struct Sprite::Drawing {
    QSize size;
    QByteArray svg;
    QPainterPath outline;
    std::uint64_t revision = NextDrawingRevision();
};

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, QRect region) {
    Sprite sprite;
    sprite.texture_ = std::move(texture);
    sprite.region_ = region;
    return sprite;
}

Sprite Sprite::FromSvg(const QByteArray& svg) {
    Sprite sprite;
    const QSvgRenderer renderer(svg);
    if (renderer.isValid()) sprite.drawing_ = std::make_shared<Drawing>(Drawing{renderer.defaultSize(), svg, {}});
    return sprite;
}

Sprite Sprite::FromResource(const QString& name) {
    // Empty results are stored as well, so a missing resource is not read again until the table is
    // cleared.
    if (!resources.contains(name)) resources.insert(name, ReadResource(name));
    return resources.value(name);
}

Sprite Sprite::Icon(const QString& name) {
    static QHash<QString, Sprite> icons;
    Sprite& icon = icons[name];
    // An unknown name still gets a drawing, whose empty outline paints nothing at the usual icon
    // size.
    if (!icon) icon.drawing_ = std::make_shared<Drawing>(Drawing{{IconSize, IconSize}, {}, IconOutline(name)});
    return icon;
}

QRect Sprite::Region() const {
    if (drawing_) return {{}, drawing_->size};
    if (!texture_) return {};
    // A null region stands for the whole texture. Others are cut to the pixels that exist: 100
    // wide from x 50 in a texture of 100 leaves 50.
    return region_.isNull() ? texture_->Pixels().rect() : region_ & texture_->Pixels().rect();
}

Vec2 Sprite::Size() const {
    const QRect region = Region();
    return {static_cast<float>(region.width()), static_cast<float>(region.height())};
}

std::uint64_t Sprite::Revision() const {
    if (drawing_) return drawing_->revision;
    return texture_ ? texture_->Revision() : 0;
}

// The window is in pixels of the scaled sprite: size 400 by 400 with a window of 200 by 200 at
// (100, 100) returns the middle. A texture is scaled whole and cut afterwards, so smoothing at the
// window's edge still sees the pixels beyond it.
QImage Sprite::Rasterise(QSize size, QRect window) const {
    constexpr auto Format = QImage::Format_ARGB32_Premultiplied;
    if (window.isNull()) window = QRect({}, size);
    if (texture_) {
        const QImage& whole = texture_->Pixels();
        const QImage part = Region() == whole.rect() ? whole : whole.copy(Region());
        const QImage scaled =
            part.convertToFormat(Format).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return window == scaled.rect() ? scaled : scaled.copy(window);
    }

    QImage image(window.size(), Format);
    image.fill(Qt::transparent);
    if (!drawing_ || image.isNull()) return image;

    // A zoomed drawing is drawn only where it shows, so that its cost follows the screen and not the zoom.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Puts the window's corner at the image's origin, while the scale below still follows the full
    // size.
    painter.translate(-window.topLeft());
    if (drawing_->svg.isEmpty()) {
        painter.scale(size.width() / qreal{IconSize}, size.height() / qreal{IconSize});
        painter.fillPath(drawing_->outline, Qt::white);
    } else {
        QSvgRenderer(drawing_->svg).render(&painter, QRect({}, size));
    }
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

}  // namespace tovrel
