#pragma once

#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"

namespace tovrel {

/// Steps a horizontal strip of cards with two arrows, from wherever the user has dragged it.
class StripStepper : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Button> backButton;
    Ref<Button> forwardButton;

    /// After a step, with the card stepped to.
    Signal<int> onStepped;

    void ScrollForward() { Step(1); }
    void ScrollBack() { Step(-1); }
    void ScrollToIndex(int index);
    /// The card nearest to the strip's position, halves going to the even one.
    int CurrentIndex() const;

private:
    void OnLateUpdate() override { UpdateNavButtons(); }

    int LastIndex() const;
    void Step(int direction);
    void UpdateNavButtons() const;
};

}  // namespace tovrel
