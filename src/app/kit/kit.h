#pragma once

// All that a page builder needs for the app's look.

#include "app/kit/controls.h"
#include "engine/ui/ui.h"
