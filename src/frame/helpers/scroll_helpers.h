#pragma once

#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"

namespace tovrel {

/// Scrolls a list so that a row comes to the top, and blinks the row.
class scrollOnButtonClick : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> content;
    float scrollDuration = 0.5F;
    Color highlightColor{1, 1, 0, 0.5F};
    float highlightDuration = 0.6F;
    int highlightBlinks = 3;

    void ScrollToAndHighlight(SceneObject* target);

private:
    Routine Reveal(Ref<SceneObject> target) const;
    float PositionOf(const SceneObject& target) const;
    Routine Blink(Ref<Graphic> graphic) const;

    RoutineHandle reveal_;
};

/// Puts a scroll view back at its start whenever it is shown.
class resetscrollview : public Component {
public:
    Ref<ScrollView> scrollRect;

private:
    void OnEnable() override;
};

/// Keeps a slider's position across runs.
class remembersliderpos : public Component {
public:
    static constexpr const char* SliderPercentKey = "SliderPercent";

    /// The slider beside it, unless set.
    Ref<Slider> slider;

private:
    void OnStart() override;
};

}  // namespace tovrel
