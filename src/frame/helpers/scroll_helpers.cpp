/*
 * Moves scroll views and a slider to chosen or remembered positions. A reveal runs as one routine
 * that scrolls first and then blinks the row; it is started through reveal_, so a new request
 * takes the place of the last.
 */
#include "frame/helpers/scroll_helpers.h"

#include "engine/io/preferences.h"
#include "frame/helpers/tween.h"

namespace tovrel {

void scrollOnButtonClick::ScrollToAndHighlight(SceneObject* target) {
    if (target) Restart(reveal_, Reveal(target));
}

Routine scrollOnButtonClick::Reveal(Ref<SceneObject> target) const {
    co_await NextFrame();
    // Both ends are measured once, after the frame's wait, and stay fixed while the tween runs.
    const float from = scrollRect->VerticalPosition();
    const float to = PositionOf(*target);
    const auto scroll = [this, from, to](float t) { scrollRect->SetVerticalPosition(Lerp(from, to, t)); };
    co_await Tween(scrollDuration, Clock::Scaled, scroll);
    if (auto* graphic = target->Get<Graphic>()) co_await Blink(graphic);
}

float scrollOnButtonClick::PositionOf(const SceneObject& target) const {
    const float range = content->Height() - scrollRect->Viewport().Height();
    const float belowTop = content->LocalRect().max.y - target.RectIn(*content).max.y;
    // With content of 1000, a viewport of 400 and a row 150 below the top, the position is 1 - 150
    // / 600 = 0.75. Rows near the end clamp to 0, and content that fits stays at 1.
    return range > 0 ? Clamp01(1 - belowTop / range) : 1;
}

Routine scrollOnButtonClick::Blink(Ref<Graphic> graphic) const {
    const Color saved = graphic->color;
    const auto paint = [&graphic](Color color) {
        if (graphic) graphic->color = color;
    };
    // Restores the colour on leaving the routine, even after a highlighted half.
    const Finally restore([&] { paint(saved); });
    // Three blinks in 0.6 seconds make six halves of 0.1 seconds.
    for (int half = 0; half < 2 * highlightBlinks; ++half) {
        paint(half % 2 == 0 ? highlightColor : saved);
        co_await Seconds(highlightDuration / (2.0 * highlightBlinks));
    }
}

void resetscrollview::OnEnable() {
    if (!scrollRect) return;
    scrollRect->SetVerticalPosition(1);
    scrollRect->SetHorizontalPosition(0);
}

void remembersliderpos::OnStart() {
    if (!slider) slider = Object().Get<Slider>();
    if (!slider) return;
    // Set before the handler is connected, so restoring the value doesn't save it again.
    slider->SetValue(Lerp(slider->minValue, slider->maxValue, Preferences::GetFloat(SliderPercentKey, 0.5F)));
    slider->onValueChanged.Connect(*this, [this](float /*value*/) {
        Preferences::SetFloat(SliderPercentKey, slider->Fraction());
        Preferences::Save();
    });
}

}  // namespace tovrel
