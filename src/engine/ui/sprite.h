#pragma once

#include <cstdint>
#include <memory>

#include <QImage>

#include "engine/base/geometry.h"
#include "engine/render/texture.h"

namespace tovrel {

/// A picture for an Image: part of a texture, a vector drawing or an icon. Cheap to copy; none by default.
/// Two sprites are equal when they are the same part of the same texture, drawing or icon.
class Sprite {
public:
    Sprite() = default;

    /// `region` is in pixels from the top left corner; the whole texture when it is null.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, QRect region = {});
    /// None if the text is not SVG. Drawn sharp at whatever size it is shown.
    static Sprite FromSvg(const QByteArray& svg);
    /// A named resource, SVG or a bitmap, read once. None if it is missing or damaged.
    static Sprite FromResource(const QString& name);
    /// A white icon of the Material Icons font by its name, such as "favorite". An unknown name is logged as an error.
    static Sprite Icon(const QString& name);

    explicit operator bool() const { return texture_ || drawing_; }
    /// The natural size in pixels.
    Vec2 Size() const;
    /// Null for a drawing or an icon.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    QRect Region() const;
    /// Differs for different pixels.
    std::uint64_t Revision() const;
    /// The picture at a size, with premultiplied alpha; with a `window`, only that part of it.
    QImage Rasterise(QSize size, QRect window = {}) const;

    friend bool operator==(const Sprite&, const Sprite&) = default;

    /// What a sliced image leaves unstretched, in the sprite's pixels.
    Insets border;

private:
    struct Drawing;

    std::shared_ptr<Texture> texture_;
    QRect region_;
    std::shared_ptr<const Drawing> drawing_;
};

}  // namespace tovrel
