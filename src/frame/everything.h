#pragma once

#include "engine/scene/scene.h"

namespace tovrel {

/// Every T that the app holds, on inactive objects and in templates too, so that later clones are born up to date.
template <class T>
std::vector<T*> Everything() {
    return Scene::Root().GetAllInChildren<T>(Inactive::Include);
}

}  // namespace tovrel
