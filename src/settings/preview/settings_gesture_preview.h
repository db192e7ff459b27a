#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "settings/preview/fixed_sheet_bend_preview.h"

namespace tovrel {

class load_3dKnot;

/// The knot of the try-it pop-up: a drag scrubs or turns it by the player's own rules and the sliders' present values.
class SettingsGesturePreview : public Component, public DragHandler {
public:
    /// Optional.
    Ref<Label> ProgressLabel;
    /// The text of that label for a mode.
    std::function<QString(bool rotate)> cue;

    void Initialize(std::shared_ptr<PreviewTemplate> knot, int clip, std::shared_ptr<PreviewTemplate> materialSource,
                    TextureView& image, Slider& swipe, Slider& rotation, float minPitch, float maxPitch,
                    load_3dKnot& player);

    FixedSheetBendPreview& Preview() const { return *preview_; }
    /// 0..1 of the clip.
    float Progress() const { return progress_; }
    /// Yaw and pitch in degrees.
    Vec2 Angles() const { return angles_; }
    bool RotationMode() const { return rotationMode_; }

    void ResetPreview();
    void SetRotationMode(bool rotate);
    void RefreshCue() const;
    /// One step of a drag: `pixels` sideways when scrubbing, `legacyAxes` when turning.
    void ApplyDrag(float pixels, Vec2 legacyAxes);
    /// One step of a drag over a picture that is `width` pixels wide.
    void ApplyPointerDrag(Vec2 pixels, float width);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& /*event*/) override { EndDrag(); }

private:
    void OnDisable() override { EndDrag(); }

    void TurnTo(Vec2 angles);
    void EndDrag();

    Ref<FixedSheetBendPreview> preview_;
    Ref<Slider> swipe_;
    Ref<Slider> rotation_;
    Ref<load_3dKnot> player_;
    float minPitch_ = 0;
    float maxPitch_ = 0;
    float progress_ = 0.5F;
    Vec2 angles_;
    bool rotationMode_ = false;
    bool dragging_ = false;
    bool scrollingWasEnabled_ = false;
    Ref<ScrollView> parentScroll_;
};

}  // namespace tovrel
