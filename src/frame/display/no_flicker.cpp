/*
 * Switches the card at once, but keeps its fitter off for two frames; a further toggle in that
 * time restarts the wait.
 */
#include "frame/display/no_flicker.h"

namespace tovrel {

void NoFlicker::ToggleCard(bool expanded) {
    card->SetActive(expanded);
    Restart(settling_, Settle());
}

Routine NoFlicker::Settle() const {
    fitter->SetEnabled(false);
    co_await NextFrame();
    co_await NextFrame();
    fitter->SetEnabled(true);
    RebuildLayout(*card);
}

}  // namespace tovrel
