/*
 * Makes shared pictures and stamps each change of pixels. Construction, Filled and Decode all end
 * in SetPixels, which takes the next number from one counter for the process, so a revision
 * identifies a picture across textures. Decode tests the signature, then the stated size, and only
 * then decodes.
 */
#include "engine/render/texture.h"

#include <atomic>

#include <QBuffer>
#include <QImageReader>

namespace tovrel {
namespace {

const char* FormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) return "png";
    if (bytes.startsWith("\xFF\xD8\xFF")) return "jpeg";
    return nullptr;
}

bool Fits(QSize size, int maxSide) {
    // Multiplied in 64 bits, beyond the reach of int overflow. 8192 by 8192 is exactly MaxPixels
    // and fits; 16384 by 16384 passes the side limit but not this one.
    return !size.isEmpty() && size.width() <= maxSide && size.height() <= maxSide &&
           std::int64_t{size.width()} * size.height() <= Texture::MaxPixels;
}

}  // namespace

Texture::Texture(QImage pixels, QString name) : name(std::move(name)) {
    SetPixels(std::move(pixels));
}

std::shared_ptr<Texture> Texture::Make(QImage pixels, QString name) {
    return std::make_shared<Texture>(std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::Filled(int width, int height, Color color, QString name) {
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color.ToQColor());
    return Make(std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::Decode(const QByteArray& bytes, int maxSide) {
    const char* format = FormatOf(bytes);
    if (!format) return nullptr;

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    // Holds the reader to the format that the signature showed.
    reader.setAutoDetectImageFormat(false);
    // Asked before read(), so a picture too large is refused before its pixels are decoded. A size
    // that the reader cannot tell is invalid, counts as empty and is refused too.
    if (!Fits(reader.size(), maxSide)) return nullptr;

    QImage pixels = reader.read();
    if (pixels.isNull()) return nullptr;
    pixels.convertTo(pixels.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return Make(std::move(pixels));
}

void Texture::SetPixels(QImage pixels) {
    static std::atomic<std::uint64_t> lastRevision = 0;
    pixels_ = std::move(pixels);
    // Equal pixels set again still get a new number, and so count as a change.
    revision_ = ++lastRevision;
}

QByteArray Texture::EncodePng() const {
    QBuffer buffer;
    return !pixels_.isNull() && pixels_.save(&buffer, "png") ? buffer.data() : QByteArray();
}

}  // namespace tovrel
