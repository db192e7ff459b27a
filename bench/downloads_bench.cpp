#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "downloads/manua_download.h"
#include "downloads/panel/download_window.h"
#include "engine/io/guid.h"
#include "support/running_app.h"

namespace tovrel {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Download-all of the built catalogue, with its page on show and painted. The workers run beside the frames, as they do
/// in a window. The budget is 16 ms for the worst frame.
void DownloadAllFrames(benchmark::State& state) {
    const TestHost host(RunningApp::BuildPath("host"));
    std::vector<double> frames;
    for (auto _ : state) {
        RunningApp app;
        app.UseHost(host);
        app.Launch().Advance(1);
        app.TapMenuEntry("btn-downloads");
        Engine& engine = app.stage->GetEngine();
        engine.Frame();
        engine.paintEveryFrame = true;

        auto& manager = RunningApp::The<manua_download>();
        const auto begun = Clock::now();
        manager.TryStartDownloadAll();
        while (manager.isDownloadAllRunning) {
            const auto start = Clock::now();
            engine.Step(Stage::FrameSeconds);
            frames.push_back(Milliseconds(Clock::now() - start).count());
            std::this_thread::sleep_until(start + std::chrono::duration<double>(Stage::FrameSeconds));
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begun).count());
        state.counters["models"] = manager.GetDownloadedBundleCount();
    }
    std::ranges::sort(frames);
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["worst_frame_ms"] = frames.back();
}
BENCHMARK(DownloadAllFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// The main thread's share of each request, for a catalogue of so many knots.
void CheckpointWrite(benchmark::State& state) {
    const FakeDevice device;
    QStringList ids;
    while (ids.size() < state.range()) ids << NewGuid();
    DownloadWindow::Checkpoint checkpoint = *DownloadWindow::Open(ids);
    for (auto _ : state) DownloadAllRecovery::Save(DownloadWindow::DownloadAllRecoveryPath(), checkpoint);
}
BENCHMARK(CheckpointWrite)->Arg(64)->Arg(321)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrel
