/*
 * Works out the area free of system bars and limits the size asked for.
 */
#include "engine/ui/screen.h"

#include "engine/platform/device.h"

namespace tovrel {

Rect Screen::SafeArea() {
    const auto bars = Device::Current().SafeInsets();
    const Vec2 size = Size();
    // The insets are shares of the height: 0.05 at the top of 2400 puts the upper edge at 2280.
    return {{0, std::round(bars.bottom * size.y)}, {size.x, std::round((1 - bars.top) * size.y)}};
}

void Screen::SetResolution(int width, int height) {
    size_ = {std::clamp(width, 1, MostSide), std::clamp(height, 1, MostSide)};
}

}  // namespace tovrel
