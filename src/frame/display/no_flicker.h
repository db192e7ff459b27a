#pragma once

#include "engine/ui/layout.h"

namespace tovrel {

/// Shows or hides a card, and measures it once, after it has settled.
class NoFlicker : public Component {
public:
    Ref<SizeFitter> fitter;
    Ref<SceneObject> card;

    void ToggleCard(bool expanded);

private:
    Routine Settle() const;

    RoutineHandle settling_;
};

}  // namespace tovrel
