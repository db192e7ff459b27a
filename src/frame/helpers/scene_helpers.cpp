/*
 * Moves a camera's far clip plane out, and lets a button's press reach the scene loader only with
 * an index inside the scene list.
 */
#include "frame/helpers/scene_helpers.h"

#include "engine/base/log.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/control.h"

namespace tovrel {

void ExtendClip::OnStart() {
    if (auto* camera = Object().Get<SceneCamera>()) camera->lens.farClip = 10000;
}

void SwitchScenes::OnStart() {
    if (auto* button = Object().Get<Button>(); button && sceneNum == scenes.active) button->interactable = false;
}

void SwitchScenes::Press() const {
    if (sceneNum < 0) return Log::Error("no negative scenes");
    // With a count of 1 only index 0 passes, and without a loader none does.
    if (sceneNum >= scenes.count || !scenes.load) return Log::Error("scene doesn't exist");
    scenes.load(sceneNum);
}

}  // namespace tovrel
