/*
 * Spells out strings, points and colours for GoogleTest, which finds PrintTo by argument-dependent
 * lookup, so each overload stands in the namespace of its type.
 */
#pragma once

#include <ostream>

#include <QString>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

// How values read in a failed expectation.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tovrel {

inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '#' << color.ToHex().toStdString() << " at " << color.a;
}

}  // namespace tovrel
