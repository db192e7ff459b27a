#pragma once

#include <cstdint>
#include <span>

#include <QByteArray>

namespace tovrel::gif {

/// Appends a frame's image data: the minimum code size 8, the compressed `indices` in sub-blocks, and the terminator.
/// `indices` must not be empty.
void WriteImageData(QByteArray& output, std::span<const std::uint8_t> indices);

}  // namespace tovrel::gif
