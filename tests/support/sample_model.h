#pragma once

#include "engine/render/bundle_format.h"
#include "engine/render/model.h"

namespace tovrel {

/// Two skinned bars along y, side by side in z, that wear "Yellow" and "Green" with textures of two hues. In the clip
/// "Tie" their upper ends move from z = 0 to z = 1 within `seconds`; 0 leaves the clip out.
Model SampleModel(float seconds = 4);

/// The same as the bytes of a bundle.
QByteArray SampleBundle(float seconds = 4, const QString& address = BundleModelAddress);

}  // namespace tovrel
