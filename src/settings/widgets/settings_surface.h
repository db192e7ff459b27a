#pragma once

#include "engine/ui/image.h"

namespace tovrel {

/// A rounded rectangle with an edge: the frames, rings and containers of the settings page.
class SettingsSurface : public Image {
public:
    static constexpr float DefaultRadius = 16;

    explicit SettingsSurface(float radius = DefaultRadius);

    void SetStyle(Color fillColour, Color edgeColour, float width);
};

/// Shows the colour, or the texture, of another graphic as a pill, and hides that graphic.
class SettingsRoundedRail : public Image {
public:
    SettingsRoundedRail();

    Ref<Graphic> Source;

private:
    void OnLateUpdate() override;
};

}  // namespace tovrel
