/*
 * Adapts the app to its screen: frame rate and display quality, the safe area, and how the canvas
 * scales.
 */
#include "frame/display/screen_fit.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace tovrel {

void Optimization::OnCreate() {
    Screen::targetFrameRate = targetFrameRate;
    Device::Current().display = {.verticalSync = false,
                                 .neverSleep = true,
                                 .qualityLevel = std::max(mobileQualityLevel, 2),
                                 .lowShadowResolution = true,
                                 .shadowDistance = 20,
                                 .mipmapLimit = 0,
                                 .antiAliasing = 2};
}

void SafeAreaScaler::OnUpdate() {
    const Rect area = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    // Anchors are fractions of the screen. With a height of 2000 and a safe area from 100 to 1900,
    // they are 0.05 and 0.95. Setting them each frame follows a rotation.
    Object().box.anchorMin = {area.min.x / screen.x, area.min.y / screen.y};
    Object().box.anchorMax = {area.max.x / screen.x, area.max.y / screen.y};
}

void CanvasScalerByScreen::OnStart() {
    auto* canvas = Object().Get<Canvas>();
    if (!canvas) return;
    const float aspect = Screen::Size().y / Screen::Size().x;
    // Height over width, so 1000 by 2000 gives 2. An aspect equal to the threshold counts as
    // normal.
    const bool tall = aspect > aspectRatioThreshold;
    canvas->match = tall ? tallScreenMatch : normalScreenMatch;
    canvas->FitToScreen();
    Log::Info(QString("CanvasScalerByScreen: match %1 for a %2 screen of aspect %3")
                  .arg(canvas->match)
                  .arg(tall ? "tall" : "normal")
                  .arg(aspect));
}

}  // namespace tovrel
