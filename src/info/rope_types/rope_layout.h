#pragma once

#include "info/rope_types/rope_types_scene.h"

namespace tovrel {

/// Fits the scrolling body between the heading, the footer and the sides of the safe area.
void FitRopeTypesBody(const RopeTypesScene& scene);

/// Makes all tiles as high as the one with the most text needs. The overview must be showing.
void EqualiseRopeTiles(const RopeTypesScene& scene);

/// Holds `scroll` at `position` until its content has stopped changing height, unless the reader scrolls first.
Routine KeepScrollPosition(Ref<ScrollView> scroll, float position);

}  // namespace tovrel
