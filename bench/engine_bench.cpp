/*
 * Measures the engine's cost of one painted frame on a made-up page, without the application.
 * BuildPageOfCards fills a scroll list with 60 cards, and PageOfCards shifts that list's content
 * before each step and sums the areas that the step returns. Time and painted area can so be
 * compared between a still page and a moving one.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/ui.h"
#include "support/fake_device.h"
#include "support/stage.h"

namespace tovrel {
namespace {

void BuildPageOfCards() {
    SceneObject& ui = Canvas::Create("UI");
    AddImage(ui, "ground", Color::Hex(0x15140B));
    const ScrollView& list = AddScrollView(ui, "list", 1, 24, Insets::All(40));
    for (int i = 0; i < 60; ++i) {
        SceneObject& card = AddButton(*list.content, "card", Color::Hex(0x46411E), 36).Object();
        MakeRow(card, 32, Insets::All(32));
        FixSize(AddPicture(card, "picture", Sprite::Icon("anchor")).Object(), 200, 200);
        SceneObject& texts = Grow(AddColumn(card, "texts", 8));
        AddLabel(texts, "title", QString("Card number %1").arg(i), 42, Color::White());
        AddLabel(texts, "text", "A line of description that is long enough to wrap onto a second", 32, Color::White());
    }
}

/// One frame at 1080x2400, with the page moving by so many units a frame.
void PageOfCards(benchmark::State& state) {
    const FakeDevice device;
    Stage stage(BuildPageOfCards);
    Engine& engine = stage.GetEngine();
    engine.paintEveryFrame = true;
    // Run before the timed loop, so that the first frames of the new page are not in the figures.
    stage.Frames(2);

    float& offset = Stage::At("UI/list/Viewport/Content").box.position.y;
    double painted = 0;
    for ([[maybe_unused]] auto frame : state) {
        // The remainder keeps a long run from scrolling on without end: at 37 units a frame, 11988
        // is followed by 25 and not by 12025.
        offset = std::fmod(offset + static_cast<float>(state.range(0)), 12000.0F);
        for (const QRect& area : engine.Step(Stage::FrameSeconds)) painted += area.width() * area.height();
    }
    // kAvgIterations divides the sum by the number of iterations, which gives the pixels of one
    // frame.
    state.counters["pixels painted"] = {painted, benchmark::Counter::kAvgIterations};
}
BENCHMARK(PageOfCards)->ArgName("speed")->Arg(0)->Arg(37)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrel
