/*
 * Keeps textures in a hash by address, beside a list of the same addresses in order of arrival, so
 * that trimming can start from the oldest and pass over those that something else still holds.
 */
#include "catalogue/thumbnails/thumbnail_memory.h"

namespace tovrel {
namespace {

/// An image that shows a texture shares in owning it.
bool IsSpriteCurrentlyInUse(const TexturePtr& cached) {
    return cached.use_count() > 1;
}

}  // namespace

TexturePtr ThumbnailMemory::CacheThumbnailSprite(const QString& address, const TexturePtr& texture) {
    if (TexturePtr kept = Find(address)) return kept;
    imageSpriteCache_.insert(address, texture);
    oldestFirst_.append(address);
    // The caller still holds `texture`, so the newcomer itself survives this trim.
    TrimThumbnailSpriteCache();
    return texture;
}

void ThumbnailMemory::TrimThumbnailSpriteCache() {
    if (maxCachedThumbnailSprites > 0) TrimTo(maxCachedThumbnailSprites);
}

void ThumbnailMemory::TrimTo(int count) {
    for (qsizetype index = 0; index < oldestFirst_.size() && Count() > count;) {
        if (IsSpriteCurrentlyInUse(imageSpriteCache_[oldestFirst_[index]])) {
            ++index;
        } else {
            // The next address moves into this index, so the index does not advance.
            imageSpriteCache_.remove(oldestFirst_.takeAt(index));
        }
    }
}

}  // namespace tovrel
