#pragma once

// The whole toolkit, for code that builds pages.

#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_router.h"
#include "engine/ui/screen.h"
