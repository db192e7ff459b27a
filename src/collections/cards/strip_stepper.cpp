/*
 * Turns the scroll position, a fraction from 0 to 1, into a card index and back, with the count of
 * active cards as the scale. No index is stored, so a step starts from wherever the strip stands.
 */
#include "collections/cards/strip_stepper.h"

namespace tovrel {

int StripStepper::LastIndex() const {
    const auto cards = std::ranges::count_if(scrollRect->content->Children(), &SceneObject::IsActive);
    return std::max(0, static_cast<int>(cards) - 1);
}

int StripStepper::CurrentIndex() const {
    // With five active cards the last index is 4, so a position of 0.6 gives 2.4 and card 2.
    return RoundToInt(Clamp01(scrollRect->HorizontalPosition()) * static_cast<float>(LastIndex()));
}

void StripStepper::ScrollToIndex(int index) {
    scrollRect->SetHorizontalPosition(InverseLerp(0, static_cast<float>(LastIndex()), static_cast<float>(index)));
    UpdateNavButtons();
}

void StripStepper::Step(int direction) {
    const int index = std::clamp(CurrentIndex() + direction, 0, LastIndex());
    ScrollToIndex(index);
    onStepped.Emit(index);
}

void StripStepper::UpdateNavButtons() const {
    const bool overflows = scrollRect->content->Width() > scrollRect->Viewport().Width() + 1;
    if (backButton) backButton->interactable = overflows && CurrentIndex() > 0;
    if (forwardButton) forwardButton->interactable = overflows && CurrentIndex() < LastIndex();
}

}  // namespace tovrel
