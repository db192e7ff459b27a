#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"

namespace tovrel {

/// On the root of a pop-up: puts a blurred picture of the screen behind it, and keeps the controls underneath from
/// reacting. Deactivating the pop-up gives everything back.
class SettingsModalBackdrop : public Component, public DragHandler, public WheelHandler {
public:
    /// Hidden while the pop-up is up.
    Ref<SceneObject> UnderlyingClose;
    /// Shows the picture.
    Ref<Image> artwork;
    /// Of the whole pop-up, which stays invisible for the one frame that is captured.
    Ref<FadeGroup> visibility;

    void Show();
    bool Ready() const { return snapshot_ != nullptr; }

    /// Drags and the wheel end here, short of the page's scroll view.
    void OnWheel(PointerEvent& /*event*/) override {}

private:
    struct Suspension {
        Ref<FadeGroup> group;
        bool hitTestable;
        bool interactable;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    void SuspendControls();
    Routine Capture();
    void UpdateCrop() const;
    void Release();

    std::shared_ptr<Texture> snapshot_;
    RoutineHandle capture_;
    /// Of the screen at the last capture.
    Vec2 size_;
    std::optional<double> resizeCaptureAt_;
    /// Set while the close control is ours.
    std::optional<bool> closeWasActive_;
    std::vector<Suspension> suspendedControls_;
};

}  // namespace tovrel
