/*
 * Keeps a texture in step with the scene. Each late update gathers the shot and the states of the
 * visible meshes, compares them with those last drawn and redraws only on a difference, or to
 * replace a draft. The result of one frame's Draw decides whether the next may be a draft.
 */
#include "engine/render/scene_camera.h"

#include "engine/scene/scene.h"

namespace tovrel {
namespace {

/// A larger picture is drafted while it moves: its pixels are too small for steps to show, and too many to smooth.
constexpr int MostPixelsSmoothedInMotion = 700'000;

}  // namespace

void SceneCamera::Render() {
    Draw(false);
}

bool SceneCamera::Draw(bool draft) {
    if (viewport) {
        const Vec2 onScreen = viewport->ScreenRect().Size();
        size = {RoundToInt(onScreen.x), RoundToInt(onScreen.y)};
    }
    Shot shot = CurrentShot();
    std::vector<MeshState> meshes = MeshesInView();
    const bool changed = shot != drawnShot_ || meshes != drawnMeshes_;
    // An unchanged picture is still redrawn if the last one was a draft, this time smoothly.
    if (!changed && !isDraft_) return false;

    // Stored before `draft` is set. CurrentShot leaves that flag false, so a stored true would
    // make every later comparison differ.
    drawnShot_ = shot;
    drawnMeshes_ = std::move(meshes);
    shot.draft = isDraft_ = draft && changed;
    target_->SetPixels(DrawPicture(SurfacesOf(drawnMeshes_), shot));
    return changed;
}

void SceneCamera::OnLateUpdate() {
    if (!viewport || IsShown(viewport)) {
        // Movement is known from the frame before: the first changed frame is smooth, later ones
        // are drafts if large, and the first still one is smooth again. 1000 by 700 pixels is not
        // above the limit; 1000 by 701 is.
        isMoving_ = Draw(isMoving_ && size.width() * size.height() > MostPixelsSmoothedInMotion);
    } else if (!drawnMeshes_.empty()) {
        // A resting camera must not keep a model alive that the scene has let go of.
        drawnMeshes_.clear();
        // A default shot has a size of -1 by -1, so the camera redraws when shown again, even with
        // no mesh left in view.
        drawnShot_ = {};
    }
}

Shot SceneCamera::CurrentShot() const {
    Shot shot{.size = size,
              .position = WorldMatrixOf(&Object()).map(QVector3D()),
              .rotation = WorldRotationOf(&Object()),
              .lens = lens};
    shot.lighting.rotation = shot.rotation;
    if (const SceneLight* chosen = ChooseLight()) {
        shot.lighting = {WorldRotationOf(&chosen->Object()), chosen->color, chosen->intensity, chosen->shadows};
    }
    return shot;
}

const SceneLight* SceneCamera::ChooseLight() const {
    if (light) return light;
    const SceneLight* brightest = nullptr;
    for (const SceneLight* candidate : Scene::FindAll<SceneLight>(Inactive::Skip)) {
        if (!candidate->IsEnabled() || (candidate->layers & layers) == 0) continue;
        // Strictly greater, so among equally bright lights the first one found wins.
        if (!brightest || candidate->intensity > brightest->intensity) brightest = candidate;
    }
    return brightest;
}

std::vector<MeshState> SceneCamera::MeshesInView() const {
    std::vector<MeshState> meshes;
    for (const MeshView* view : (subject ? *subject : Scene::Root()).GetAllInChildren<MeshView>()) {
        const SceneObject& object = view->Object();
        // Layer 2 is bit value 4, which a camera mask of 5 includes and a mask of 3 does not.
        if (view->IsActiveAndEnabled() && !object.IsBeingDestroyed() && (layers & OnlyLayer(object.layer)) != 0) {
            meshes.push_back(view->State());
        }
    }
    return meshes;
}

}  // namespace tovrel
