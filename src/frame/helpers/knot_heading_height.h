#pragma once

#include "engine/scene/scene_object.h"

namespace tovrel {

/// Lets the heading beside it wrap and grow downward from where its top edge was.
class KnotHeadingHeight : public Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    float minimum_ = 0;
    float initialTop_ = 0;
};

}  // namespace tovrel
