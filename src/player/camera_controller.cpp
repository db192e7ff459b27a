/*
 * Turns gestures and saved preferences into a camera that orbits the knot. The gestures only
 * change the distance, the two angles and the focus point; UpdateCameraAndLight then derives the
 * placement of camera and light from them, so it runs last in a frame. The starting placements are
 * recorded at creation, because ResetView returns to them. Mirroring is kept apart from the orbit:
 * it lives in the signs of scales, which ApplyMirror writes from the toggle and the temporary
 * flag.
 */
#include "player/camera_controller.h"

#include <QtMath>

#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/ui/event_router.h"
#include "engine/ui/screen.h"
#include "player/gesture_sensitivity.h"
#include "player/gestures.h"

namespace tovrel {
namespace {

// Negative, so that a growing spread brings the camera nearer: a spread of 20 changes the distance
// by -1.
constexpr float DistancePerPinchPixel = -0.05F;
constexpr float DistancePerWheelNotch = -0.5F;

// Sets the sign from the flag instead of flipping it, so repeated calls do no harm: 1 and -1 both
// become -1 when mirrored.
float Mirrored(float scale, bool mirrored) {
    return mirrored ? -std::abs(scale) : std::abs(scale);
}

void MirrorImage(const Image* image, bool mirrored) {
    if (image) image->Object().box.scale.x = Mirrored(image->Object().box.scale.x, mirrored);
}

}  // namespace

void CameraController::RotateTargetVertical() {
    if (target) Spatial::Of(*target).TurnAboutOwnAxis({1, 0, 0}, 90);
    if (uiImageToRotate) uiImageToRotate->Object().box.rotation += 90;
}

void CameraController::RotateTargetHorizontal() {
    if (target) Spatial::Of(*target).TurnAboutWorldAxis({0, 1, 0}, 90);
}

void CameraController::ResetView() {
    distance = originalDistance_;
    yaw = 0;
    pitch = 90;
    if (target) {
        Spatial::Of(*target).local = originalTarget_;
        // Read after the placement is restored, so that the focus is the original pivot and any
        // panning is dropped.
        viewFocusPosition_ = Spatial::Of(*target).WorldPosition();
    }
    if (uiImageToRotate) uiImageToRotate->Object().box.rotation = originalImageRotation_;
    UpdateCameraAndLight();
    // The temporary mirror outlasts a reset, since nothing here clears its flag.
    ApplyMirror();
}

void CameraController::SetLeftHandedView() {
    ApplyMirror();
    Preferences::SetInt(LeftHandedViewKey, leftHandedToggle && leftHandedToggle->IsOn() ? 1 : 0);
    Preferences::Save();
}

void CameraController::ToggleTemporaryKnotMirror() {
    isTemporaryKnotMirrored_ = !isTemporaryKnotMirrored_;
    ApplyMirror();
    MirrorImage(TryResolveTemporaryMirrorButtonIcon(), isTemporaryKnotMirrored_);
    Log::Info("[TemporaryMirror] Temporary mirror: " + BoolText(isTemporaryKnotMirrored_));
}

void CameraController::OnRotationSpeedSliderChanged(float value) {
    rotationSpeed = value;
    Preferences::SetFloat(RotationSpeedKey, value);
    Preferences::Save();
    Log::Info("Rotation speed set to: " + QString::number(value));
}

// Not on the first frame: that comes only with freeform mode, and the preferences hold from the start.
void CameraController::OnCreate() {
    // The starting values must be taken before ResetView uses them; without this line it would set
    // the distance to 0.
    originalDistance_ = distance;
    if (target) originalTarget_ = Spatial::Of(*target).local;
    if (uiImageToRotate) originalImageRotation_ = uiImageToRotate->Object().box.rotation;
    RestorePreferences();
    ResetView();
}

void CameraController::OnUpdate() {
    if ((blocksInput && blocksInput()) || (disablePanel && disablePanel->IsActive())) {
        // Forgets the drag, so that a finger still down when the block ends does not turn the
        // knot. It has to begin again on the page.
        dragBeganOnPage_ = false;
        return;
    }
    FollowZoom();
    FollowDrag();
    UpdateCameraAndLight();
}

void CameraController::RestorePreferences() {
    if (leftHandedToggle) leftHandedToggle->SetOnWithoutNotify(Preferences::GetInt(LeftHandedViewKey) == 1);
    rotationSpeed = Preferences::GetFloat(RotationSpeedKey, rotationSpeed);
    if (!rotationSpeedSlider) return;
    rotationSpeedSlider->SetValue(rotationSpeed);
    // Read back from the slider, so that the speed agrees with the handle even where the slider
    // limits the value. The handler is connected afterwards, so restoring does not save the
    // preference again.
    rotationSpeed = rotationSpeedSlider->Value();
    rotationSpeedSlider->onValueChanged.Connect(*this, [this](float value) { OnRotationSpeedSliderChanged(value); });
}

void CameraController::FollowZoom() {
    const auto moveBy = [this](float change) { distance = std::clamp(distance + change, minDistance, maxDistance); };
    if (const std::optional<Pinch> pinch = Pinch::Current()) {
        // A visible picture takes the whole pinch, and the camera then neither zooms nor pans.
        if (uiImageToRotate && IsShown(&uiImageToRotate->Object())) {
            ZoomUIImage(pinch->spread * imageZoomSpeed);
        } else {
            moveBy(pinch->spread * DistancePerPinchPixel);
            PanTarget(pinch->shift);
        }
    }
    const float notches = Input::Wheel().y;
    if (notches == 0 || !ReachesPage(Input::PointerPosition(), page)) return;
    if (IsPointerOverUIImage()) {
        ZoomUIImage(notches * 0.1F);
    } else {
        moveBy(notches * DistancePerWheelNotch);
    }
}

void CameraController::FollowDrag() {
    const Touch* touch = SingleTouch();
    // Decided once, when the touch begins, and kept for the whole drag: a finger that later leaves
    // the page goes on turning the knot.
    if (touch && touch->phase == Touch::Phase::Began) dragBeganOnPage_ = ReachesPage(touch->position, page);
    if (isPointerOverSlider_) return;

    if (Input::IsSecondaryHeld()) {
        // A pan with the secondary button has no such memory. It is tested against the page in
        // each frame, and it takes precedence over a touch.
        if (ReachesPage(Input::PointerPosition(), page)) PanTarget(Input::PointerDelta());
    } else if (!touch || !dragBeganOnPage_ || touch->delta == Vec2{}) {
        return;
    } else if (Input::IsHeld(Qt::Key_Shift)) {
        PanTarget(touch->delta);
    } else {
        // Yaw travels as x and pitch as y, both into the call and out of it.
        const Vec2 angles = KnotGestureSensitivity::RotatePixels({yaw, pitch}, touch->delta, rotationSpeed,
                                                                 Screen::Size().x, minPitch, maxPitch);
        yaw = angles.x;
        pitch = angles.y;
    }
}

bool CameraController::IsPointerOverUIImage() const {
    return uiImageToRotate && IsShown(&uiImageToRotate->Object()) &&
           std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
               return uiImageToRotate->Object().ContainsScreenPoint(touch.position);
           });
}

// The image must exist; both callers test that first. The change is scaled by 1000, so a wheel
// notch, which passes 0.1, asks for 100 of width, as does a pinch spread of 10 at the default
// speed. The default limits come to 50 and 3000.
void CameraController::ZoomUIImage(float delta) {
    SceneObject& image = uiImageToRotate->Object();
    const Vec2 old = image.Size();
    ZoomWidth(image, delta * 1000, minImageScale * 100, maxImageScale * 1000);
    Log::Info(QString("ZoomUIImage: %1x%2 -> %3x%4").arg(old.x).arg(old.y).arg(image.Width()).arg(image.Height()));
}

// Moves the focus against the gesture, so that the knot seems to follow the finger. The offset is
// measured from the target and cut to maxPanDistance: with the defaults, 300 pixels from an
// unpanned view give 3 units, which are shortened to 2. The camera itself moves only in
// UpdateCameraAndLight.
void CameraController::PanTarget(Vec2 pixels) {
    if (!target) return;
    const Spatial& camera = Spatial::Of(Object());
    const QVector3D anchor = Spatial::Of(*target).WorldPosition();
    QVector3D offset = viewFocusPosition_ - (camera.Right() * pixels.x + camera.Up() * pixels.y) * panSpeed - anchor;
    if (offset.length() > maxPanDistance) offset = offset.normalized() * maxPanDistance;
    viewFocusPosition_ = anchor + offset;
}

// Converts the two angles to a direction from the focus. Yaw 0 and pitch 90 give (0, 0, 1), so at
// distance 5 the camera stands 5 units out on the +z side. The light is placed last, because it
// copies the finished position and rotation of the camera.
void CameraController::UpdateCameraAndLight() {
    if (!target) return;
    const float down = qDegreesToRadians(pitch);
    const float round = qDegreesToRadians(yaw);
    // A growing yaw takes the camera to the left, so that the knot turns with the finger.
    const QVector3D direction(-std::sin(down) * std::sin(round), std::cos(down), std::sin(down) * std::cos(round));
    Spatial& camera = Spatial::Of(Object());
    camera.SetWorldPosition(viewFocusPosition_ + direction * distance);
    camera.LookAt(viewFocusPosition_);
    if (!sceneLight) return;
    Spatial& light = Spatial::Of(sceneLight->Object());
    light.SetWorldPosition(camera.WorldPosition());
    light.SetWorldRotation(camera.WorldRotation());
}

void CameraController::ApplyMirror() const {
    MirrorImage(uiImageToRotate, IsMirrored());
    if (!knotcontainer) return;
    // Covers the direct children present now. A model added later needs another call to be
    // mirrored.
    for (SceneObject* model : knotcontainer->Children()) {
        QVector3D& scale = Spatial::Of(*model).local.scale;
        scale.setZ(Mirrored(scale.z(), IsMirrored()));
    }
}

// Relies on the pressed button still being the selected object, and keeps the icon it finds for
// later calls. The button's own image is passed over, because mirroring that would flip the whole
// button.
Image* CameraController::TryResolveTemporaryMirrorButtonIcon() {
    if (const SceneObject* button = EventRouter::Selected(); button && !temporaryMirrorButtonChildImage) {
        const std::vector<Image*> images = button->GetAllInChildren<Image>(Inactive::Include);
        const auto icon = std::ranges::find_if(images, [&](const Image* image) { return &image->Object() != button; });
        if (icon != images.end()) temporaryMirrorButtonChildImage = *icon;
    }
    if (!temporaryMirrorButtonChildImage) Log::Warning("[TemporaryMirror] The mirror button has no icon.");
    return temporaryMirrorButtonChildImage;
}

}  // namespace tovrel
