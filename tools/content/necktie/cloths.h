#pragma once

#include "content/necktie/band.h"

/// The end that does the work is brighter than the other, so that the eye can follow it through the knot.
namespace tovrel::content {

inline constexpr float BladeWidth = 6.8F;
inline constexpr float NarrowWidth = 3.2F;
/// From the knot to the tip of a bow tie's end are three of these: it is wide, narrow, wide and narrow again.
inline constexpr float WingLength = 5.8F;

Cloth WideEnd(bool seamOut);
Cloth NarrowEnd(bool seamOut);
Cloth BowEnd(bool working);

}  // namespace tovrel::content
