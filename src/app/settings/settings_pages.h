#pragma once

#include "app/frame/shell.h"

namespace tovrel {

/// The settings page with its menu entry. The player must be in the scene already.
void BuildSettingsPage(const Shell& shell);

/// The page of flags with its menu entry, and the switcher, which is connected to the floors that are in the scene.
void BuildLanguagePage(const Shell& shell);

}  // namespace tovrel
