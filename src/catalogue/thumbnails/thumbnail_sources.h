#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "engine/render/texture.h"
#include "engine/scene/routine.h"

// Where a thumbnail can come from: the app's package, the disk cache or the network. Each source gives none when it
// does not have a sound picture. Reading, hashing and decoding happen on the thread pool.

namespace tovrel {

using TexturePtr = std::shared_ptr<Texture>;

/// The edge of every thumbnail, in pixels.
constexpr int ThumbnailSize = 96;
constexpr int CurrentThumbnailVersion = 3;

/// The thumbnails that come with the app.
class BundledThumbnails {
public:
    static bool Contains(const QString& address);
    static bool Valid(const QByteArray& bytes, const QString& digest);
    /// None unless the file has its digest and is a picture of exactly the thumbnail size.
    static Async<TexturePtr> Read(QString address);
};

/// The cache folder of a version, within the data folder.
QString ImageFolder(int version = CurrentThumbnailVersion);
/// Creates the cache folder and, when its version has changed, deletes the older ones.
void EnsureThumbnailCacheVersion();
/// Empty for an empty address.
QString GetImageCachePath(const QString& address);
/// Deletes a file that is not a picture.
Async<TexturePtr> LoadThumbnailFromDisk(QString path);

struct ThumbnailDownload {
    TexturePtr texture;
    QString error;
};
/// Fetches a web address, scales the picture and keeps it at `path`.
Async<ThumbnailDownload> DownloadThumbnail(QString address, QString path);

/// Nearest neighbour; `source` itself when it already has that size.
TexturePtr ScaleTexture(const TexturePtr& source, int width, int height);

}  // namespace tovrel
