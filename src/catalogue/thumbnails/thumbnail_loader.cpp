/*
 * Ties images to thumbnail addresses and loads the textures of those in or near a visible scroll
 * view. LateUpdate runs a scan when one is due; the scan takes waiting images nearest first, and
 * serves them from memory, from the disk cache or through a few queue workers. An image goes from
 * Waiting to Loading to Shown, and back to Waiting when it leaves the range or a load fails. Loads
 * end in Deliver, which checks that the image is still bound to the same address, so a late result
 * cannot overwrite a newer picture.
 */
#include "catalogue/thumbnails/thumbnail_loader.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"

namespace tovrel {

void ThumbnailLoader::BindThumbnail(Image& image, const QString& address) {
    const Request request{image, address};
    // Binding the same address again changes nothing, so a shown picture does not flicker and a
    // running load goes on.
    if (BindingOf(request)) return;
    image.sprite = placeholderSprite;
    if (address.isEmpty()) {
        thumbnailUrlByImage_.erase(request.image);
        return;
    }
    thumbnailUrlByImage_[request.image] = {address};
    // Deliver also sets the status: Shown if memory had the texture, otherwise Waiting, which the
    // scan looks for.
    if (!Deliver(request, memory.Find(address))) QueueThumbnailsAfterLayout();
}

void ThumbnailLoader::Watch(ScrollView& view) {
    views_.push_back({view});
    view.onValueChanged.Connect(host_, [this](Vec2) { QueueThumbnailsAfterLayout(); });
}

void ThumbnailLoader::LateUpdate() {
    for (WatchedView& watched : views_) {
        const bool shown = watched.view && watched.view->IsActiveAndEnabled();
        // Images in a hidden view are passed over by scans, so a view that comes into sight needs
        // a new one.
        if (shown && !watched.wasShown) scanDue_ = true;
        watched.wasShown = shown;
    }
    // The flag is cleared before the scan, so a request raised during it is kept for the next
    // LateUpdate.
    if (std::exchange(scanDue_, false)) QueueVisibleThumbnailImages();
}

void ThumbnailLoader::QueueVisibleThumbnailImages() {
    // Images that no longer exist must go first, because the loop below dereferences every key.
    std::erase_if(thumbnailUrlByImage_, [](const auto& binding) { return !binding.first; });
    // A multimap, since images side by side in a row have the same distance.
    std::multimap<float, Request> nearestFirst;
    for (auto& [image, bound] : thumbnailUrlByImage_) {
        const std::optional<float> distance = GetImageViewportDistance(*image);
        if (distance && bound.status == Status::Waiting) nearestFirst.emplace(*distance, Request{image, bound.address});
        // Out of range, a shown image gives up its sprite and waits to be served again. One that
        // is Loading is left alone, so it is not queued twice.
        if (!distance && bound.status == Status::Shown) {
            image->sprite = placeholderSprite;
            bound.status = Status::Waiting;
        }
    }
    for (const auto& [distance, request] : nearestFirst) TryQueueThumbnailLoad(request);
    EnsureImageQueueWorkers();
    memory.TrimThumbnailSpriteCache();
}

// No value means that the image should not load now. An image outside every watched view gets 0,
// so it counts as nearest and loads wherever it is.
std::optional<float> ThumbnailLoader::GetImageViewportDistance(const Image& image) const {
    const SceneObject& object = image.Object();
    const auto owner = std::ranges::find_if(
        views_, [&](const WatchedView& watched) { return watched.view && object.IsWithin(watched.view->Viewport()); });
    if (owner == views_.end()) return 0;
    if (!object.IsActiveInHierarchy()) return std::nullopt;
    const SceneObject& viewport = owner->view->Viewport();
    const Rect bounds = object.RectIn(viewport);
    // Shrinking by a negative inset enlarges the viewport, so images within the margin load before
    // they scroll into sight.
    if (!bounds.Overlaps(Insets::All(-thumbnailLoadViewportMargin).Shrink(viewport.LocalRect()))) return std::nullopt;
    return std::abs(bounds.Center().y - viewport.LocalRect().Center().y);
}

ThumbnailLoader::Bound* ThumbnailLoader::BindingOf(const Request& request) {
    const auto found = thumbnailUrlByImage_.find(request.image);
    const bool holds = request.image && found != thumbnailUrlByImage_.end() && found->second.address == request.address;
    return holds ? &found->second : nullptr;
}

void ThumbnailLoader::TryQueueThumbnailLoad(const Request& request) {
    if (Deliver(request, memory.Find(request.address))) return;
    // The request must still be bound here, as the result is not checked; the scan has just read
    // it from the bindings.
    BindingOf(request)->status = Status::Loading;
    // A cache file need not wait behind slow downloads.
    if (!BundledThumbnails::Contains(request.address) && Files::Exists(GetImageCachePath(request.address))) {
        host_.Start(Serve(request));
    } else {
        imageQueue_.push_back(request);
    }
}

void ThumbnailLoader::EnsureImageQueueWorkers() {
    // A setting of 6 is held to 4; with one worker running, 3 more may start. The result is
    // negative if the setting was lowered meanwhile, and the loop then starts none.
    const int freeSlots = std::clamp(maxConcurrentImageLoads, 1, 4) - activeImageQueueWorkers_;
    for (int slot = 0; slot < freeSlots && !imageQueue_.empty(); ++slot) host_.Start(ProcessImageQueue());
}

Routine ThumbnailLoader::ProcessImageQueue() {
    ++activeImageQueueWorkers_;
    // Gives the slot back however the routine ends; a slot left taken would reduce the number of
    // workers for good.
    const Finally freeSlot([this] { --activeImageQueueWorkers_; });
    while (!imageQueue_.empty()) {
        const Request request = std::move(imageQueue_.front());
        // Taken off the queue before the wait, so that another worker cannot serve the same
        // request.
        imageQueue_.pop_front();
        co_await Serve(request);
    }
}

Routine ThumbnailLoader::Serve(Request request) {
    TexturePtr texture;
    // Checked again because the image may have been rebound or scrolled away while the request
    // stood in the queue.
    if (BindingOf(request) && GetImageViewportDistance(*request.image)) {
        texture = co_await LoadLocal(request.address);
        if (!texture && Device::Current().IsReachable()) {
            const ThumbnailDownload download =
                co_await DownloadThumbnail(request.address, GetImageCachePath(request.address));
            texture = download.texture;
        }
    }
    // Runs without a texture too: that puts the status back to Waiting, so a later scan can try
    // again.
    Deliver(request, texture);
}

Async<TexturePtr> ThumbnailLoader::LoadLocal(QString address) {
    // Another request for the same address may have filled the memory since this one was queued.
    TexturePtr texture = memory.Find(address);
    if (!texture) texture = co_await BundledThumbnails::Read(address);
    if (!texture) texture = co_await LoadThumbnailFromDisk(GetImageCachePath(address));
    co_return texture;
}

bool ThumbnailLoader::Deliver(const Request& request, const TexturePtr& texture) {
    // Cached before the binding is checked, so a texture that arrives too late for its image still
    // serves others.
    const TexturePtr kept = texture ? memory.CacheThumbnailSprite(request.address, texture) : nullptr;
    Bound* bound = BindingOf(request);
    if (!bound) return false;
    bound->status = kept ? Status::Shown : Status::Waiting;
    if (kept) request.image->sprite = Sprite::FromTexture(kept);
    return kept != nullptr;
}

Routine ThumbnailLoader::LoadImage(QString address, Ref<Image> image) {
    return LoadAtOnce({image, address}, "image", "thumbnail");
}

Routine ThumbnailLoader::LoadStaticThumbnailImage(QString address, Ref<Image> image) {
    return LoadAtOnce({image, address}, "static thumbnail image", "static thumbnail");
}

Async<bool> ThumbnailLoader::LoadCachedImage(QString address, Ref<Image> image) {
    if (!image || address.isEmpty()) co_return false;
    const Request request{image, address};
    thumbnailUrlByImage_[image] = Bound{address};
    const TexturePtr texture = co_await LoadLocal(address);
    co_return Deliver(request, texture);
}

// Loads regardless of the viewport and the worker limit. The names are kept as bare pointers
// across the waits, so they must be string literals or live as long.
Routine ThumbnailLoader::LoadAtOnce(Request request, const char* downloadName, const char* cachedName) {
    if (!request.image) co_return;
    request.image->sprite = placeholderSprite;
    thumbnailUrlByImage_.erase(request.image);
    const bool shown = co_await LoadCachedImage(request.address, request.image);
    // An empty address ends here with the placeholder: the old binding was erased and
    // LoadCachedImage made no new one. An image rebound during the wait also stops here.
    if (shown || !BindingOf(request)) co_return;

    if (!Device::Current().IsReachable()) {
        Log::Warning(QString("[Knot List] Offline and no cached %1 found for: %2").arg(cachedName, request.address));
        co_return;
    }
    const ThumbnailDownload download = co_await DownloadThumbnail(request.address, GetImageCachePath(request.address));
    if (!download.texture) Log::Error(QString("Failed to download %1: %2").arg(downloadName, download.error));
    Deliver(request, download.texture);
}

}  // namespace tovrel
