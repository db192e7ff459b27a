#pragma once

#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "engine/base/color.h"

namespace tovrel {

/// A picture that images and materials share. Row 0 is the top one; colours are sRGB.
/// Any thread may make or read a texture; change it only where nobody else is reading.
class Texture {
public:
    /// The most that Decode accepts.
    static constexpr int MaxSide = 16384;
    static constexpr std::int64_t MaxPixels = 64 << 20;

    explicit Texture(QImage pixels = {}, QString name = {});

    static std::shared_ptr<Texture> Make(QImage pixels = {}, QString name = {});
    static std::shared_ptr<Texture> Filled(int width, int height, Color color, QString name = {});
    /// From PNG or JPEG, in a format that paints quickly. None for anything else, damaged or larger than `maxSide`.
    static std::shared_ptr<Texture> Decode(const QByteArray& bytes, int maxSide = MaxSide);

    const QImage& Pixels() const { return pixels_; }
    void SetPixels(QImage pixels);
    int Width() const { return pixels_.width(); }
    int Height() const { return pixels_.height(); }
    /// Changes whenever the pixels do. No two different pictures ever have the same revision.
    std::uint64_t Revision() const { return revision_; }
    /// Empty for a texture without pixels.
    QByteArray EncodePng() const;

    QString name;
    /// Whether coordinates outside 0..1 start over on a material; otherwise they stop at the edge.
    bool repeats = true;
    /// Whether the picture is averaged down where it is shown much smaller than it is.
    bool mipmaps = true;

private:
    QImage pixels_;
    std::uint64_t revision_ = 0;
};

}  // namespace tovrel
