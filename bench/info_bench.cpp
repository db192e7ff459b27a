/*
 * Times changes on the knot information, rope type and tarp pages, each together with the painted
 * frame after it. Every benchmark launches the application and opens its page untimed, then hands
 * MeasureChange a function that picks its input from the turn number.
 */
#include <benchmark/benchmark.h>

#include "info/page/load_knotinfo.h"
#include "info/rope_types/rope_types_page.h"
#include "player/interactive_image_zoom.h"
#include "support/player_driver.h"

namespace tovrel {
namespace {

/// Times `change`, which is told the number of its turn, and the painted frame after it.
void MeasureChange(benchmark::State& state, RunningApp& app, const std::function<void(int)>& change) {
    int turn = 0;
    for (auto _ : state) {
        change(turn++);
        app.stage->Frames();
        benchmark::DoNotOptimize(app.stage->Screenshot());
    }
}

void ShowKnotInformation(benchmark::State& state) {
    RunningApp app;
    app.Launch();
    const KnotList knots = app.The<load_knotList>().AllKnots();
    player_driver::Open(*app.stage, knots.front());
    player_driver::Viewer().knotInfoPanel->SetActive(true);
    // The remainder goes round the catalogue, so the turn after the last knot asks for the first
    // again. An empty catalogue would already fail at knots.front().
    MeasureChange(state, app, [&](int turn) { app.The<load_knotinfo>().RequestKnot(knots[turn % knots.size()].id); });
}
BENCHMARK(ShowKnotInformation)->Unit(benchmark::kMillisecond);

void FilterRopeTypes(benchmark::State& state) {
    RunningApp app;
    app.Launch();
    app.TapMenuEntry("btn-ropetypes");
    // Even turns set a filter and odd turns clear it, so no turn repeats the query before it.
    MeasureChange(state, app, [&](int turn) { app.The<RopeTypesPage>().SetQuery(turn % 2 == 0 ? "cord" : ""); });
}
BENCHMARK(FilterRopeTypes)->Unit(benchmark::kMillisecond);

void ZoomTarpScene(benchmark::State& state) {
    RunningApp app;
    app.Launch();
    SceneObject& page = Stage::At("UI/screencontainer/screens/pnl-tarp");
    app.The<backfeature>().OpenPanel(&page);
    auto& zoom = *page.GetInChildren<interactiveimagezoom>();
    // Turns 0 to 26 zoom and turn 27 resets, so the zoom starts over at turn 28 instead of
    // building up through the whole run.
    MeasureChange(state, app, [&](int turn) { turn % 28 == 27 ? zoom.ResetZoom() : zoom.ZoomAt(1.05F); });
}
BENCHMARK(ZoomTarpScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrel
