#pragma once

#include <QTemporaryDir>

#include "player/sheet_fixtures.h"
#include "support/app_test.h"
#include "support/player_driver.h"

namespace tovrel {

/// The real app on a small screen, where its 3D pictures are quick to draw.
class PlayerPageTest : public AppTest {
protected:
    void SetUp() override { Launch({}, {432, 960}); }

    static SceneObject& Part(const QString& path) { return Stage::At(player_driver::Page + path); }
    static Vec2 StageCentre() { return Part("stage").ScreenRect().Center(); }

    void Open(const KnotData& knot) { player_driver::Open(*stage, knot); }
    void Tap(const QString& path) {
        stage->Tap(player_driver::Page + path);
        player_driver::FinishLoading(*stage);
    }
    void TapTool(const QString& name) { Tap("controls/Buttoncontainer/" + name); }
    /// Taps a slider at a fraction of its width.
    void TapAlong(const SceneObject& slider, float fraction) {
        const Rect rect = slider.ScreenRect();
        stage->Tap(Vec2{Lerp(rect.min.x, rect.max.x, fraction), rect.Center().y});
    }

    /// From here on the packaged folder holds only what the test puts there.
    void EmptyPackagedFolder() { device.SetPackagedFolder(packaged_.path()); }

private:
    QTemporaryDir packaged_;
};

}  // namespace tovrel
