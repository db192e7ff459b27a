#pragma once

#include <QRectF>

#include "engine/base/geometry.h"

// The same numbers in Qt's types; no axis is flipped.

namespace tovrel {

inline QPointF ToQt(Vec2 point) {
    return {point.x, point.y};
}

inline QRectF ToQt(const Rect& rect) {
    return {ToQt(rect.min), ToQt(rect.max)};
}

inline Vec2 FromQt(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline Rect FromQt(const QRectF& rect) {
    return {FromQt(rect.topLeft()), FromQt(rect.bottomRight())};
}

}  // namespace tovrel
