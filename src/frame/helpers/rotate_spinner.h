#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tovrel {

/// Turns its object clockwise.
class RotateSpinner : public Component {
public:
    /// Degrees a second.
    float speed = 180;

private:
    void OnUpdate() override {
        Object().box.rotation = std::fmod(Object().box.rotation - speed * Time::Delta(), 360.0F);
    }
};

}  // namespace tovrel
