#pragma once

#include <array>
#include <cmath>
#include <string_view>

// What reading and writing glTF have in common.

namespace tovrel::gltf {

/// In the order of AnimationChannel::Property.
inline constexpr std::array<std::string_view, 3> ChannelPaths{"translation", "rotation", "scale"};
inline constexpr char UnlitExtension[] = "KHR_materials_unlit";

/// glTF keeps colour factors linear.
inline double ToLinear(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

inline float ToSrgb(double linear) {
    return static_cast<float>(linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

}  // namespace tovrel::gltf
