#include <chrono>
#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>

#include "downloads/manua_download.h"
#include "support/running_app.h"

namespace tovrel {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Unlike the time on the wall, this leaves out what other programs take of a busy machine.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Download-all of the built catalogue, with its page on show and painted. The workers run beside the frames, as they
/// do in a window. The budget is 16 ms for the worst frame.
void DownloadAllFrames(benchmark::State& state) {
    const TestHost host(RunningApp::BuildPath("host"));
    std::vector<double> frames;
    double worstOnThread = 0;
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
            const double threadStart = ThreadMilliseconds();
            engine.Step(Stage::FrameSeconds);
            worstOnThread = std::max(worstOnThread, ThreadMilliseconds() - threadStart);
            frames.push_back(Milliseconds(Clock::now() - start).count());
            std::this_thread::sleep_until(start + std::chrono::duration<double>(Stage::FrameSeconds));
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begun).count());
        state.counters["models"] = manager.GetDownloadedBundleCount();
    }
    std::ranges::sort(frames);
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["worst_frame_ms"] = frames.back();
    state.counters["worst_frame_cpu_ms"] = worstOnThread;
}
BENCHMARK(DownloadAllFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrel
