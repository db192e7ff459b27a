#pragma once

#include "downloads/panel/panel_parts.h"

namespace tovrel {

/// Sees that the confirmation panel of remove-all, if there is one, has its two toggles: finds them by name, or makes
/// them, and puts them after the question.
void EnsureRemoveAllKeepOptions(DownloadPanelParts& parts);

}  // namespace tovrel
