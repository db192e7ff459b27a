/*
 * Switches scene objects on and off, on a call or on the back key.
 */
#include "frame/navigation/panel_toggles.h"

#include "engine/ui/input.h"

namespace tovrel {

void panel_controller::TogglePanels() const {
    for (SceneObject* panel : openPanels) SetActive(panel, true);
    // Runs last, so an object that is in both lists ends up hidden.
    for (SceneObject* panel : closePanels) SetActive(panel, false);
}

void panel_controller::OnUpdate() {
    if (enableBackButtonToggle && Input::WasPressed(Qt::Key_Escape)) TogglePanels();
}

void DisablePanels::reopen() const {
    SetActive(objectToDisable1, false);
    SetActive(objectToDisable2, false);
    SetActive(objectToEnable, true);
}

}  // namespace tovrel
