#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "catalogue/thumbnails/thumbnail_memory.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace tovrel {

/// Puts knot thumbnails into images, from memory, the package, the disk cache or the network, in that order.
/// An image is bound to the address that it should show, and a picture that arrives after it was rebound is not shown.
class ThumbnailLoader {
public:
    /// `host` runs the loads, and must stay active.
    explicit ThumbnailLoader(Component& host) : host_(host) {}

    Sprite placeholderSprite;
    /// Held within 1 to 4.
    int maxConcurrentImageLoads = 4;
    /// How far outside a watched view an image still loads.
    float thumbnailLoadViewportMargin = 1000;
    ThumbnailMemory memory;

    /// For list rows: shows the placeholder, and the picture once it has had its turn in the queue.
    void BindThumbnail(Image& image, const QString& address);
    /// Images in `view` load only while they are near its viewport, and give their pictures back when they are not.
    /// Images anywhere else always count as near.
    void Watch(ScrollView& view);
    /// Queues the bound images that are near and still lack their picture, nearest first.
    void QueueVisibleThumbnailImages();
    /// Does that after this frame's layout.
    void QueueThumbnailsAfterLayout() { scanDue_ = true; }
    /// The host calls this after every frame.
    void LateUpdate();

    // For single pictures: these load at once, past the queue, and log what goes wrong.

    Routine LoadImage(QString address, Ref<Image> image);
    /// For an image that keeps its address.
    Routine LoadStaticThumbnailImage(QString address, Ref<Image> image);
    /// Neither shows the placeholder nor asks the network. True when the picture is shown.
    Async<bool> LoadCachedImage(QString address, Ref<Image> image);

private:
    enum class Status { Waiting, Loading, Shown };

    struct Bound {
        QString address;
        Status status = Status::Waiting;
    };

    struct Request {
        Ref<Image> image;
        QString address;
    };

    struct WatchedView {
        Ref<ScrollView> view;
        bool wasShown = false;
    };

    /// How far the image is from the middle of its view; none when it is not near.
    std::optional<float> GetImageViewportDistance(const Image& image) const;
    Bound* BindingOf(const Request& request);
    void TryQueueThumbnailLoad(const Request& request);
    void EnsureImageQueueWorkers();
    Routine ProcessImageQueue();
    /// One queued image, from any source, in silence.
    Routine Serve(Request request);
    Routine LoadAtOnce(Request request, const char* downloadName, const char* cachedName);
    Async<TexturePtr> LoadLocal(QString address);
    /// Keeps and shows what a load brought. False when there is nothing, or the image no longer wants it.
    bool Deliver(const Request& request, const TexturePtr& texture);

    Component& host_;
    std::map<Ref<Image>, Bound> thumbnailUrlByImage_;
    std::deque<Request> imageQueue_;
    int activeImageQueueWorkers_ = 0;
    std::vector<WatchedView> views_;
    bool scanDue_ = false;
};

}  // namespace tovrel
