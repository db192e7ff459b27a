/*
 * Gets a picture for an address from the package, the cache folder or the network, and answers
 * with an empty texture when the picture cannot be used. Packaged files are found through a table
 * and checked against their digest, while cached and downloaded bytes are decoded and scaled to
 * the thumbnail size. A download is written to the path it is given; when that path comes from
 * GetImageCachePath, LoadThumbnailFromDisk can find the picture there later.
 * EnsureThumbnailCacheVersion prepares the folder in which those paths lie.
 */
#include "catalogue/thumbnails/thumbnail_sources.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QUrl>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/platform/device.h"
#include "model/content_manifest.h"

namespace tovrel {
namespace {

constexpr const char* VersionPrefKey = "KnotThumbnailVersion";
constexpr const char* UnversionedFolder = "knot_images";
constexpr double DownloadTimeoutSeconds = 10;
constexpr int LongestExtension = 6;

const BundledThumbnailManifest::Entry* EntryOf(const QString& address) {
    // Built on the first call and then kept, with pointers into the manifest's own table. An
    // unknown address gives a null pointer.
    static const auto entries = [] {
        QHash<QString, const BundledThumbnailManifest::Entry*> byAddress;
        for (const auto& entry : BundledThumbnailManifest::Files) byAddress.insert(entry.address, &entry);
        return byAddress;
    }();
    return entries.value(address);
}

// Turns a failed read into empty bytes, so that the exception does not leave the pool task; Valid
// refuses empty bytes.
QByteArray ReadOrNothing(const QString& path) {
    try {
        return Files::Read(path);
    } catch (const FileError&) {
        return {};
    }
}

TexturePtr DecodeThumbnail(const QByteArray& bytes) {
    return ScaleTexture(Texture::Decode(bytes), ThumbnailSize, ThumbnailSize);
}

void DeleteOldFolders(int storedVersion) {
    Files::DeleteFolder(DataPath(UnversionedFolder));
    // A stored 2 deletes "knot_images_v2" as well; with 0 or less only the unversioned folder
    // goes.
    if (storedVersion > 0) Files::DeleteFolder(DataPath(ImageFolder(storedVersion)));
}

ThumbnailDownload DecodeAndKeep(const QByteArray& bytes, const QString& path) {
    const TexturePtr texture = DecodeThumbnail(bytes);
    if (!texture) return {nullptr, "The answer is not a picture."};
    try {
        // The file is a PNG whatever extension `path` has. When the write fails the result has an
        // error and no texture, so a texture returned from here has also been stored.
        Files::AtomicWrite(path, texture->EncodePng());
    } catch (const FileError& error) {
        return {nullptr, ErrorText(error)};
    }
    return {texture, {}};
}

}  // namespace

bool BundledThumbnails::Contains(const QString& address) {
    return EntryOf(address) != nullptr;
}

bool BundledThumbnails::Valid(const QByteArray& bytes, const QString& digest) {
    return !bytes.isEmpty() && Sha256Hex(bytes) == digest;
}

Async<TexturePtr> BundledThumbnails::Read(QString address) {
    const BundledThumbnailManifest::Entry* entry = EntryOf(address);
    if (!entry) co_return nullptr;
    const QString path = PackagedPath(QString("KnotThumbnails/%1.png").arg(entry->stem));
    Task<TexturePtr> reading = RunTask([path, entry]() -> TexturePtr {
        const QByteArray bytes = ReadOrNothing(path);
        const TexturePtr texture = Valid(bytes, entry->digest) ? Texture::Decode(bytes) : nullptr;
        return texture && texture->Width() == ThumbnailSize && texture->Height() == ThumbnailSize ? texture : nullptr;
    });
    co_return co_await reading;
}

QString ImageFolder(int version) {
    return QString("%1_v%2").arg(UnversionedFolder).arg(version);
}

void EnsureThumbnailCacheVersion() {
    const int stored = Preferences::GetInt(VersionPrefKey);
    // Any difference counts, so a stored version above the current one resets the cache too.
    const bool outdated = stored != CurrentThumbnailVersion;
    QElapsedTimer clock;
    clock.start();
    try {
        if (outdated) DeleteOldFolders(stored);
        // Not only for a reset: the folder may be absent even when the version matches.
        Files::CreateFolder(DataPath(ImageFolder()));
    } catch (const FileError& error) {
        Log::Error("[Knot List] Failed to reset thumbnail cache folders: " + ErrorText(error));
    }
    if (!outdated) return;
    Preferences::SetInt(VersionPrefKey, CurrentThumbnailVersion);
    Preferences::Save();
    Log::Info(QString("[Startup Timing] Thumbnail cache reset %1->%2 took %3 ms; folder='%4'")
                  .arg(stored)
                  .arg(CurrentThumbnailVersion)
                  .arg(clock.elapsed())
                  .arg(ImageFolder()));
}

QString GetImageCachePath(const QString& address) {
    if (address.isEmpty()) return {};
    const QUrl url(address);
    // The extension comes from the path alone, while the hash below covers the whole address. Two
    // web addresses that differ only in their query therefore get different names with the same
    // extension.
    QString extension = url.isRelative() ? QString() : Paths::Extension(url.path(QUrl::FullyEncoded));
    if (extension.isEmpty() || extension.size() > LongestExtension) extension = ".img";
    return DataPath(Paths::Join(ImageFolder(), Sha1Hex(address.toUtf8()) + extension));
}

Async<TexturePtr> LoadThumbnailFromDisk(QString path) {
    if (!Files::Exists(path)) co_return nullptr;
    Task<TexturePtr> reading = RunTask([path] {
        TexturePtr texture = DecodeThumbnail(ReadOrNothing(path));
        // Without this, a file that cannot be decoded would be read and refused again at each
        // load.
        if (!texture) Files::TryDelete(path);
        return texture;
    });
    co_return co_await reading;
}

Async<ThumbnailDownload> DownloadThumbnail(QString address, QString path) {
    ThumbnailDownload failure;
    // The address comes from a catalogue text, and any other kind could name a file of this device.
    if (!IsWebUrl(address)) {
        failure.error = "Not a web address.";
        co_return failure;
    }
    HttpRequest request = HttpRequest::Get(address, DownloadTimeoutSeconds);
    co_await request;
    if (!request.Succeeded()) {
        failure.error = request.Error();
        co_return failure;
    }
    const QByteArray bytes = request.Bytes();
    Task<ThumbnailDownload> keeping = RunTask([bytes, path] { return DecodeAndKeep(bytes, path); });
    co_return co_await keeping;
}

TexturePtr ScaleTexture(const TexturePtr& source, int width, int height) {
    // A null source comes back as null, which lets DecodeThumbnail pass a failed decode straight
    // through.
    if (!source || (source->Width() == width && source->Height() == height)) return source;
    const QImage from = source->Pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto nearest = [](int at, int sourceLength, int length) {
        // Scaling 200 pixels to 96 gives a ratio of about 2.08, so target pixel 95 reads source
        // pixel 197. The cap keeps rounding from reaching past the last pixel. Each axis has its
        // own ratio, so a picture of 200 by 100 is stretched to fill the square.
        const float ratio = static_cast<float>(sourceLength) / static_cast<float>(length);
        return std::min(static_cast<int>(ratio * static_cast<float>(at)), sourceLength - 1);
    };
    QImage to(width, height, from.format());
    for (int y = 0; y < height; ++y) {
        const int row = nearest(y, from.height(), height);
        for (int x = 0; x < width; ++x) to.setPixel(x, y, from.pixel(nearest(x, from.width(), width), row));
    }
    return Texture::Make(to);
}

}  // namespace tovrel
