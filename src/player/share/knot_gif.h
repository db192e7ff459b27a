#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "player/gif/sprite_gif_encoder.h"

namespace tovrel {

/// The indexes of at most `maxFrames` (used as 1..120) of `count` frames, evenly spread from the first to the last.
std::vector<int> ChooseFrames(int count, int maxFrames);

/// Makes the GIF of a knot from its packaged sheet and writes it to the cache folder. Gives the file's path, or
/// nothing for a knot without a sheet; throws where the sheet is damaged or the file cannot be written.
/// Safe on any thread.
std::optional<QString> WriteKnotGif(const QString& knotId, int maxFrames, const SpriteGifEncoder::Options& options);

}  // namespace tovrel
