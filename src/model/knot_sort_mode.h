#pragma once

#include <optional>

namespace tovrel {

/// The orders of a list of knots. Preferences store the number.
enum class KnotSortMode {
    /// Knots are numbered as they join the catalogue: the highest number first.
    Newest = 0,
    /// The lowest number first.
    Oldest = 1,
    Type = 2,
    AlphabeticalAZ = 3,
    AlphabeticalZA = 4,
    Downloaded3D = 5,
    Size = 6,
    LearnedFirst = 7,
};

/// The mode with this number, or none.
constexpr std::optional<KnotSortMode> ToSortMode(int number) {
    if (number < 0 || number > static_cast<int>(KnotSortMode::LearnedFirst)) return std::nullopt;
    return static_cast<KnotSortMode>(number);
}

}  // namespace tovrel
