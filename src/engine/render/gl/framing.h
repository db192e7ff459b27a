#pragma once

#include <QRect>

#include "engine/render/picture.h"

namespace tovrel::gl {

/// Where a shot's work lies. Without a GPU every pixel costs, so only the part with something in it is drawn.
struct Framing {
    Framing(const std::vector<Surface>& surfaces, const Shot& shot);

    /// The pixels that the surfaces can touch; empty if they are out of sight.
    QRect area;
    /// From the world to the clip space of `area`, upside down so that its top row is read first.
    QMatrix4x4 toClip;
    QVector3D toKeyLight;
    /// From the world to the key light's clip space, which just holds what is in sight.
    QMatrix4x4 toShadow;
    /// The width of that space in the world.
    float shadowSpan = 1;
};

}  // namespace tovrel::gl
