#pragma once

#include "engine/ui/label.h"

namespace tovrel {

/// Gives a status line a "Try again" button just below its text. The line shows it while a tap retries; the tap
/// itself still goes to the line, so there is one action whichever part is tapped.
void AddRetryCue(Label& statusLine);

}  // namespace tovrel
