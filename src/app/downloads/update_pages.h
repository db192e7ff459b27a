#pragma once

#include "app/frame/shell.h"

namespace tovrel {

/// The release-notes popup and the page of the update check. Their components go on `host`.
void BuildUpdatePages(const Shell& shell, SceneObject& host);

}  // namespace tovrel
