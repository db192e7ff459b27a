#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tovrel::gif {

/// Red, green and blue.
using Pixel = std::array<std::uint8_t, 3>;
using Palette = std::array<Pixel, 256>;

/// The 256 colours that suit `pixels`, by median cut over an even sample of them. `pixels` must not be empty.
Palette BuildPalette(std::span<const Pixel> pixels);

/// For each pixel the nearest entry of `palette`; the first of equally near ones.
std::vector<std::uint8_t> GetPaletteIndices(std::span<const Pixel> pixels, const Palette& palette);

}  // namespace tovrel::gif
