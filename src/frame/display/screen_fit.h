#pragma once

#include "engine/scene/scene_object.h"

namespace tovrel {

/// Sets the frame rate and the rendering quality when it is created.
class Optimization : public Component {
public:
    int targetFrameRate = 30;
    int mobileQualityLevel = 2;

private:
    void OnCreate() override;
};

/// Keeps its full-screen object inside the screen's safe area.
class SafeAreaScaler : public Component {
private:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;
};

/// Chooses how far the canvas beside it follows the screen's height rather than its width.
class CanvasScalerByScreen : public Component {
public:
    float tallScreenMatch = 0.25F;
    float normalScreenMatch = 0.7F;
    /// Height over width, above which a screen is tall.
    float aspectRatioThreshold = 2.5F;

private:
    void OnStart() override;
};

}  // namespace tovrel
