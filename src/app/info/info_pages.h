#pragma once

#include "app/frame/shell.h"

namespace tovrel {

class load_knotList;
struct PlayerPage;

/// The information panel of the player page, the task search, the rope types guide, the tarp scene and the FAQ.
void BuildInfoPages(const Shell& shell, load_knotList& knotList, const PlayerPage& player);

}  // namespace tovrel
