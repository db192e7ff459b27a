/*
 * Times painted frames of the application, from a newly built scene to a running one that idles,
 * slides its pager or has its theme set. The running cases share MeasureFrames, which launches the
 * application before the timed loop and then times the change, the frame and the screenshot
 * together.
 */
#include <benchmark/benchmark.h>

#include "frame/appearance/theme_change.h"
#include "frame/navigation/home_page_switcher.h"
#include "support/running_app.h"

namespace tovrel {
namespace {

void StartToFirstPicture(benchmark::State& state) {
    RunningApp app;
    for (auto _ : state) {
        Stage stage([] { BuildScene({}); });
        stage.Frames();
        benchmark::DoNotOptimize(stage.Screenshot());
    }
}
BENCHMARK(StartToFirstPicture)->Unit(benchmark::kMillisecond);

/// Times one painted frame after `change`.
template <class Change>
void MeasureFrames(benchmark::State& state, Change change) {
    RunningApp app;
    app.Launch().Advance(2);
    for (auto _ : state) {
        change();
        app.stage->Frames();
        benchmark::DoNotOptimize(app.stage->Screenshot());
    }
}

void IdleHomeFrame(benchmark::State& state) {
    MeasureFrames(state, [] {});
}
BENCHMARK(IdleHomeFrame)->Unit(benchmark::kMillisecond);

void SlidingPagerFrame(benchmark::State& state) {
    MeasureFrames(state, [] {
        auto& pager = RunningApp::The<homepageswitcher>();
        // One frame in eight turns the pager to the other page, as 1 - 0 is 1 and 1 - 1 is 0, and
        // the frames between show the slide. This holds only for the indices 0 and 1.
        if (Time::Frame() % 8 == 0) pager.SnapToIndex(1 - pager.currentIndex);
    });
}
BENCHMARK(SlidingPagerFrame)->Unit(benchmark::kMillisecond);

void ThemeSwitchFrame(benchmark::State& state) {
    MeasureFrames(state, [] {
        auto& theme = RunningApp::The<theme_change>();
        theme.SetDarkMode(theme.isDarkMode);
    });
}
BENCHMARK(ThemeSwitchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrel
