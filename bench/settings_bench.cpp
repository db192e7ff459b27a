/*
 * Times a language switch up to the repainted list, and a painted frame after the hue slider
 * moves. Both language benchmarks go through MeasureSwitches, which launches the application
 * itself, so everything that a case prepares has to be in place before that call. The larger case
 * uses this to write its own catalogues and to replace the packaged folder.
 */
#include <benchmark/benchmark.h>

#include "catalogue/load_knot_list.h"
#include "engine/base/log.h"
#include "engine/io/binary.h"
#include "engine/io/files.h"
#include "settings/knot_settings_panel.h"
#include "settings/language/language_switcher.h"
#include "support/running_app.h"

namespace tovrel {
namespace {

/// More than stay in memory, so that every switch reads its language afresh.
const QStringList Languages{"de", "jp", "ru"};

/// From the tap on a flag to the painted list in the new language.
void MeasureSwitches(benchmark::State& state, RunningApp& app) {
    app.Launch();
    app.TapTab("btn-completeList");
    auto& switcher = RunningApp::The<languageSwitcher>();
    const auto& list = RunningApp::The<load_knotList>();
    qsizetype turn = 0;
    for (auto _ : state) {
        // The remainder takes the languages in turn, so no switch asks for the one that is already
        // shown by the switch before it.
        switcher.OnLanguageButtonClicked(Languages[turn++ % Languages.size()]);
        // The click only begins the switch. It counts as done when the switcher is idle and the
        // list also has the catalogue of the new language, since a picture taken earlier could
        // show old rows.
        if (!app.stage->RunUntil([&] { return !switcher.IsSwitching() && list.HasCurrentLanguageCatalogue(); })) {
            state.SkipWithError("The switch did not end");
        }
        benchmark::DoNotOptimize(app.stage->Screenshot());
    }
    state.counters["knots"] = static_cast<double>(list.AllKnots().size());
}

void LanguageSwitch(benchmark::State& state) {
    RunningApp app;
    MeasureSwitches(state, app);
}
BENCHMARK(LanguageSwitch)->Unit(benchmark::kMillisecond)->UseRealTime();

/// An edition is sealed to the shipped knots, so a larger catalogue has to come from cache files.
void LanguageSwitchAt321Knots(benchmark::State& state) {
    RunningApp app;
    for (const QString& language : Languages) {
        const Json edition =
            ParseJsonBytes(Gunzip(Files::Read(PackagedPath("KnotText/" + language + ".json.bytes")), 16 << 20));
        const Json& shipped = edition["catalogue"];
        Json catalogue = Json::array();
        for (std::size_t i = 0; i < 321; ++i) {
            // Shipped knots are repeated until there are 321: if 200 were shipped, entry 200 would
            // be the first knot again.
            catalogue.push_back(shipped[i % shipped.size()]);
            // Repeated knots would share an id, so each entry gets one from its index, padded to
            // 12 digits: entry 7 ends in 000000000007.
            catalogue.back()["id"] = QString("00000000-0000-4000-8000-%1").arg(i, 12, 10, QChar('0'));
        }
        Files::WriteText(DataPath("knotsstore_" + language + ".json"), JsonText(catalogue));
        Files::WriteText(DataPath("translations/translation_" + language + ".json"), JsonText(edition["labels"]));
    }
    // The replacement folder links only these two parts. It has no KnotText, so the editions
    // cannot be read from it and the files written above are used.
    Files::CreateFolder(CachePath("packaged"));
    for (const char* part : {"Resources", "KnotThumbnails"})
        QFile::link(PackagedPath(part), CachePath("packaged/") + part);
    // Has to follow the reads and links above, which need PackagedPath to lead to the shipped
    // files.
    app.device.SetPackagedFolder(CachePath("packaged"));
    // Messages are dropped during the switches, so that writing them does not count, and the
    // former sink is put back afterwards.
    const Log::Sink sink = Log::Redirect([](Log::Level, const QString&) {});
    MeasureSwitches(state, app);
    Log::Redirect(sink);
}
BENCHMARK(LanguageSwitchAt321Knots)->Unit(benchmark::kMillisecond)->UseRealTime();

void HueSliderFrame(benchmark::State& state) {
    RunningApp app;
    app.Launch();
    app.TapMenuEntry("btn-settings");
    auto& page = RunningApp::The<KnotSettingsPanel>();
    page.BeginEdit(1);
    for (auto _ : state) {
        // Runs from 0 to 0.99 as the frame number grows and then starts again, so that the slider
        // gets a new value: frame 250 gives 0.5.
        page.hueSlider->SetValue(static_cast<float>(Time::Frame() % 100) / 100);
        app.stage->Frames();
        benchmark::DoNotOptimize(app.stage->Screenshot());
    }
}
BENCHMARK(HueSliderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tovrel
