#pragma once

#include <memory>
#include <vector>

#include <QImage>
#include <QStringList>

#include "engine/render/texture.h"

// Reading the packaged picture sequences of the neckties. All of it is safe on any thread.

namespace tovrel {

/// The pictures of one view in play order.
struct NecktieFrames {
    std::vector<std::shared_ptr<Texture>> allFrames;
    /// How many of them each step has; never 0.
    std::vector<int> stepFrameCounts;
};

struct NecktieReadOptions {
    /// The longest side of a frame; 0 or less keeps every size.
    int maxNecktieTextureSize = 1024;
    /// Also logs what is found and which frames are left out.
    bool debug = true;
};

/// Whether the knot has the view's "index.txt", which marks a necktie. False for an id that is no plain file name.
bool HasNecktieView(const QString& knotId, const QString& view);

/// Reads the frames in the view's "Step *" folders, or without any those that its "index.txt" lists. Whatever cannot be
/// read is left out, and a step left without frames is no step.
NecktieFrames ReadNecktieView(const QString& knotId, const QString& view, const NecktieReadOptions& options);

/// `picture` with its longer side brought down to `limit`.
QImage DownscaleIfNeeded(const QImage& picture, int limit);

}  // namespace tovrel
