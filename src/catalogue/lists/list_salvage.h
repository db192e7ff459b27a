#pragma once

#include <vector>

#include <QString>

#include "model/knot_data.h"

namespace tovrel {

/// What can still be read of a favourites or lists file that is damaged: cut short, or broken anywhere. Each knot
/// record that is whole and has an id is kept, in file order, and so is each list whose name can be read, with the
/// whole records that follow it. A record that was being written when the damage came is left out.
KnotList SalvageFavorites(const QString& damagedJson);
std::vector<CustomKnotList> SalvageCustomLists(const QString& damagedJson);

}  // namespace tovrel
