#pragma once

#include "app/frame/shell.h"
#include "app/player/player_page.h"

namespace tovrel {

/// The settings page with its menu entry.
void BuildSettingsPage(const Shell& shell, const PlayerPage& player);

/// The page of flags with its menu entry, and the switcher, which is connected to the floors that are in the scene.
void BuildLanguagePage(const Shell& shell);

}  // namespace tovrel
