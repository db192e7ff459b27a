#pragma once

#include "app/frame/shell.h"

namespace tovrel {

class manua_download;

/// The page of download-all and remove-all, and the latter's dialog. Fills in `manager`'s parts.
SceneObject& BuildDownloadManagerPage(const Shell& shell, manua_download& manager);

}  // namespace tovrel
