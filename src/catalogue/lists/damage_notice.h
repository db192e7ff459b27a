#pragma once

#include <vector>

#include "catalogue/lists/list_store.h"

namespace tovrel {

/// What the user is told of damaged favourites and lists files: a line for each, in the current language.
QString DamageNotice(const std::vector<DamagedListFile>& files);

}  // namespace tovrel
