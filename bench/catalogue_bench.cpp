#include <algorithm>

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include "catalogue/load_knot_list.h"
#include "support/other_catalogue.h"

namespace tovrel {
namespace {

load_knotList& OpenList(RunningApp& app, int knotCount) {
    DamageEditions(app.device);
    SeedCatalogueCache(ManyKnots(knotCount));
    app.Launch();
    app.TapTab("btn-completeList");
    app.stage->Advance(5);
    return RunningApp::The<load_knotList>();
}

/// Runs `step` for every iteration, and also reports the 99th percentile of its time.
template <class Step>
void Measure(benchmark::State& state, Step step) {
    std::vector<double> milliseconds;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        step();
        milliseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

/// A painted frame of a brisk scroll through rows that have not been seen before.
void ScrollingFrame(benchmark::State& state) {
    RunningApp app;
    SceneObject& content = *OpenList(app, static_cast<int>(state.range(0))).view.contentParent;
    Measure(state, [&] {
        content.box.position.y += 97;
        app.stage->Frames();
        benchmark::DoNotOptimize(app.stage->Screenshot());
    });
}
BENCHMARK(ScrollingFrame)->Arg(321)->Arg(10000)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// From the changed text to the refilled rows, without and with the frame that paints them.
void SearchKeystroke(benchmark::State& state) {
    RunningApp app;
    InputField& search = *OpenList(app, 321).searchInput;
    QStringList typed;
    for (const QString query : {"bowlnie", "tie down a load", "abok 1010", "fishermans bend"}) {
        for (int length = 0; length <= query.size(); ++length) typed.append(query.left(length));
    }
    qsizetype next = 0;
    Measure(state, [&] {
        search.SetText(typed[next++ % typed.size()]);
        if (state.range(0) == 0) return;
        app.stage->Frames();
        benchmark::DoNotOptimize(app.stage->Screenshot());
    });
}
BENCHMARK(SearchKeystroke)->ArgName("painted")->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrel
