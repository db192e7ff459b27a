#pragma once

#include "content/source/knot_source.h"

namespace tovrel::content {

/// Where the content host keeps a knot's thumbnail.
inline QString ThumbnailPath(const KnotSource& knot) {
    return "knots/" + knot.Id() + "/thumbnail/" + knot.slug + ".png";
}

/// The `imageUrl` of a knot. The app finds the packaged thumbnail by it, whichever host it is set to use.
inline QString ThumbnailAddress(const KnotSource& knot) {
    return "https://content.example.org/" + ThumbnailPath(knot);
}

}  // namespace tovrel::content
