#include <QtMath>

#include "app/player/parts.h"

namespace tovrel {
namespace {

/// Every model is made to fit this much of the plane through its centre, seen from the camera's first distance.
constexpr Vec2 ModelRoom{2.6F, 3.3F};

/// Opens the lens just wide enough for `ModelRoom`, whatever the shape of the stage.
void FitLens(SceneCamera& camera, float distance) {
    const Vec2 stage = camera.viewport->Size();
    if (stage.x <= 0) return;
    const float height = std::max(ModelRoom.y, ModelRoom.x * stage.y / stage.x);
    camera.lens.fieldOfView = qRadiansToDegrees(2 * std::atan(height / 2 / distance));
}

}  // namespace

PlayerRig BuildRig(SceneObject& systems) {
    SceneObject& rig = systems.AddChild("Player");
    SceneObject& pivot = rig.AddChild("Pivot");
    // Models face +x, so that mirroring their z turns left into right; the camera begins on +z.
    SceneObject& container = pivot.AddChild("3d-knot");
    Spatial::Of(container).TurnAboutOwnAxis({0, 1, 0}, -90);

    SceneObject& eye = rig.AddChild("Main Camera");
    auto& camera = eye.Add<CameraController>();
    camera.target = pivot;
    camera.knotcontainer = container;
    camera.sceneLight = rig.AddChild("Light").Add<SceneLight>();
    camera.maxPitch = 180 - camera.minPitch;
    camera.panSpeed = 0.005F;

    eye.Add<KeepCurrent>([&eye, distance = camera.distance] { FitLens(*eye.Get<SceneCamera>(), distance); });
    auto& lens = eye.Add<SceneCamera>();
    lens.subject = container;
    lens.light = camera.sceneLight;

    auto& viewer = container.Add<load_3dKnot>();
    auto& neckties = rig.AddChild("Neckties").Add<necktieloader>();
    viewer.cameraController = camera;
    viewer.necktiePlayer = neckties;
    camera.blocksInput = [&viewer] { return viewer.IsInputBlocked(); };
    return {viewer, camera, lens, neckties};
}

}  // namespace tovrel
