#pragma once

#include <QImage>

namespace tovrel {

/// A small, blurred and opaque copy of a captured screen. Throws std::runtime_error for an empty capture.
QImage BackdropPicture(const QImage& screen);

}  // namespace tovrel
