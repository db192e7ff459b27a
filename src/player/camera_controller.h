#pragma once

#include <functional>

#include "engine/render/scene_camera.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace tovrel {

/// Orbits, zooms and pans the camera round the knot while it is enabled, which is while the player is in freeform
/// mode. Enabled or not, it frames the knot and mirrors it for left-handed tying. It sits on the camera's object.
class CameraController : public Component {
public:
    static constexpr const char* RotationSpeedKey = "RotationSpeed";
    static constexpr const char* LeftHandedViewKey = "LeftHandedView";

    /// The knot's pivot. Where it stands at first is the centre of the orbit.
    Ref<SceneObject> target;
    /// The parent of the model. The model's own z axis is the one that is mirrored.
    Ref<SceneObject> knotcontainer;
    /// Follows the camera.
    Ref<SceneLight> sceneLight;
    /// The player's 2D picture, which is turned and mirrored with the model.
    Ref<Image> uiImageToRotate;
    Ref<Toggle> leftHandedToggle;
    Ref<Image> temporaryMirrorButtonChildImage;
    Ref<Slider> rotationSpeedSlider;
    /// Only gestures that begin on this page move the camera.
    Ref<SceneObject> page;
    /// While this is active, or `blocksInput` says so, the camera rests.
    Ref<SceneObject> disablePanel;
    std::function<bool()> blocksInput;

    /// From the focus, in world units.
    float distance = 5;
    /// Degrees round the vertical axis; 0 is on the +z side.
    float yaw = 0;
    /// Degrees down from straight above; 90 is level.
    float pitch = 90;
    float rotationSpeed = 2;
    float panSpeed = 0.01F;
    float maxPanDistance = 2;
    float minPitch = 5;
    float maxPitch = 85;
    float minDistance = 2;
    float maxDistance = 10;
    float minImageScale = 0.5F;
    float maxImageScale = 3;
    float imageZoomSpeed = 0.01F;

    void OnSliderPointerDown() { isPointerOverSlider_ = true; }
    void OnSliderPointerUp() { isPointerOverSlider_ = false; }
    /// Quarter turns of the knot itself.
    void RotateTargetVertical();
    void RotateTargetHorizontal();
    /// Back to the view that the scene began with, mirrored as the user has chosen.
    void ResetView();
    /// Applies and saves the state of `leftHandedToggle`.
    void SetLeftHandedView();
    /// Mirrors the knot, or undoes the left-handed view, until the app closes.
    void ToggleTemporaryKnotMirror();
    void OnRotationSpeedSliderChanged(float value);

    bool IsTemporaryKnotMirrored() const { return isTemporaryKnotMirrored_; }
    bool IsMirrored() const { return (leftHandedToggle && leftHandedToggle->IsOn()) != isTemporaryKnotMirrored_; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void RestorePreferences();
    void FollowZoom();
    void FollowDrag();
    bool IsPointerOverUIImage() const;
    void ZoomUIImage(float delta);
    void PanTarget(Vec2 pixels);
    void UpdateCameraAndLight();
    void ApplyMirror() const;
    Image* TryResolveTemporaryMirrorButtonIcon();

    Placement originalTarget_;
    float originalDistance_ = 0;
    float originalImageRotation_ = 0;
    QVector3D viewFocusPosition_;
    bool isPointerOverSlider_ = false;
    bool isTemporaryKnotMirrored_ = false;
    bool dragBeganOnPage_ = false;
};

}  // namespace tovrel
