#pragma once

#include "engine/scene/routine.h"
#include "model/knot_data.h"

namespace tovrel {

constexpr const char* EnglishSearchLanguage = "en";

/// The English records by which knots can be found in every language: from the packaged edition, else the cache
/// file whatever its age, else the network. None when all three fail.
Async<KnotList> LoadEnglishSearchIndex();

}  // namespace tovrel
