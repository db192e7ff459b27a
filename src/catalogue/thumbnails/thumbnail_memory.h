#pragma once

#include <QHash>
#include <QStringList>

#include "catalogue/thumbnails/thumbnail_sources.h"

namespace tovrel {

/// The thumbnails in memory, by address. Beyond its limit it forgets the oldest that no image is showing.
class ThumbnailMemory {
public:
    /// Below 1 there is no limit.
    int maxCachedThumbnailSprites = 400;

    TexturePtr Find(const QString& address) const { return imageSpriteCache_.value(address); }
    /// Keeps `texture` unless the address has one already, and returns the one that is kept.
    TexturePtr CacheThumbnailSprite(const QString& address, const TexturePtr& texture);
    void TrimThumbnailSpriteCache();
    /// Forgets all that no image is showing.
    void ReleaseThumbnailMemoryCache() { TrimTo(0); }
    int Count() const { return static_cast<int>(imageSpriteCache_.size()); }

private:
    void TrimTo(int count);

    QHash<QString, TexturePtr> imageSpriteCache_;
    QStringList oldestFirst_;
};

}  // namespace tovrel
