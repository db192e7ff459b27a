/*
 * Times the player on catalogue knots: a frame during play, the first picture after opening, a
 * share from start to end, and the heap after many knots. Prepared decides whether a knot is
 * opened as a model or as a sheet. Each benchmark launches the application once before its timed
 * loop, so later iterations meet whatever the earlier ones left loaded.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "player/share/sharing.h"
#include "support/player_driver.h"

namespace tovrel {
namespace {

using namespace player_driver;

enum class Shown { AsModel, AsSheet };

KnotData Prepared(const QString& name, Shown shown) {
    return shown == Shown::AsModel ? Installed(Knot(name)) : Knot(name);
}

void PlayingFrame(benchmark::State& state, const char* name, Shown shown) {
    RunningApp app;
    Stage& stage = app.Launch();
    Open(stage, Prepared(name, shown));
    for (auto _ : state) {
        // Playback that has come to its end is started again, or the remaining samples would time
        // a resting picture. The check is needed because a toggle during play would stop it.
        if (!Viewer().Head().IsPlaying()) Viewer().TogglePlay();
        // A sheet would rest for several frames between its pictures.
        if (shown == Shown::AsSheet) Viewer().OnSliderChanged(static_cast<float>(Time::Frame() % 16 + 8));
        stage.Frames();
        benchmark::DoNotOptimize(stage.Screenshot());
    }
}
BENCHMARK_CAPTURE(PlayingFrame, BowlineModel, "Bowline", Shown::AsModel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(400);
BENCHMARK_CAPTURE(PlayingFrame, CloveHitchModel, "Clove Hitch", Shown::AsModel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(400);
BENCHMARK_CAPTURE(PlayingFrame, BowlineSheet, "Bowline", Shown::AsSheet)->Unit(benchmark::kMillisecond);

/// The work alone: a window adds its waits for the next frame, up to three for a model and one for a sheet.
void TapToFirstPicture(benchmark::State& state, const char* name, Shown shown) {
    RunningApp app;
    Stage& stage = app.Launch();
    const KnotData knot = Prepared(name, shown);
    for (auto _ : state) {
        Open(stage, knot);
        benchmark::DoNotOptimize(stage.Screenshot());
    }
}
BENCHMARK_CAPTURE(TapToFirstPicture, Model, "Bowline", Shown::AsModel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(TapToFirstPicture, Sheet, "Bowline", Shown::AsSheet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(TapToFirstPicture, Necktie, "Windsor Knot", Shown::AsSheet)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ShareAsGif(benchmark::State& state) {
    RunningApp app;
    Stage& stage = app.Launch();
    Open(stage, Knot("Bowline"));
    auto& share = RunningApp::The<sharing>();
    // The callback below holds its own shared pointer to this record, so the record lives as long
    // as the callback does.
    const auto record = std::make_shared<const KnotInfoData>(KnotInfoData{.id = Knot("Bowline").id});
    share.knotInfo = {.currentKnotData = [record] { return std::shared_ptr(record); }};
    for (auto _ : state) {
        share.ShareKnot();
        while (share.IsBusy()) stage.Frames();
    }
    // Size of the first file shared, however many iterations ran.
    state.counters["bytes"] = static_cast<double>(Files::Size(app.device.shares.at(0).filePath));
}
BENCHMARK(ShareAsGif)->Unit(benchmark::kMillisecond)->UseRealTime();

double HeapMegabytes() {
    // uordblks counts the bytes in use within the arenas and hblkhd those in separately mapped
    // blocks, where large allocations go. The sum would miss big buffers without the second.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Goes round the catalogue, every other rope as a model. Memory is compared on the same knot, after a first round.
void OpenTwoHundredKnots(benchmark::State& state) {
    RunningApp app;
    Stage& stage = app.Launch();
    const KnotList knots = RunningApp::The<load_knotList>().AllKnots();
    // The step of 2 installs models for even positions only, and only where the knot supports one.
    for (std::size_t index = 0; index < knots.size(); index += 2) {
        if (Supports3DDownload(knots[index].id)) Installed(knots[index]);
    }
    const auto heapAfter = [&](std::size_t count) {
        // Runs count + 1 times, and the last pass opens knot 0. With 150 knots and a count of 200,
        // the passes open 0 to 149, then 0 to 49, and then knot 0 for the reading.
        for (std::size_t opened = 0; opened <= count; ++opened) {
            Open(stage, knots[opened < count ? opened % knots.size() : 0]);
            benchmark::DoNotOptimize(stage.Screenshot());
        }
        return HeapMegabytes();
    };
    state.counters["heapBeforeMB"] = heapAfter(knots.size());
    for (auto _ : state) state.counters["heapAfterMB"] = heapAfter(200);
}
BENCHMARK(OpenTwoHundredKnots)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace tovrel
