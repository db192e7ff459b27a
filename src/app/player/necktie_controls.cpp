/*
 * Builds the panel for tying a necktie: a step counter with its progress bar, a caption and a row
 * of buttons. The widgets are stored in fields of the necktieloader, which is how it gets at them.
 * In the other direction, KeepCurrent components read the loader's state in each frame shown and
 * refresh the counter and the name of the view.
 */
#include "app/player/parts.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

void AddStepHeading(SceneObject& parent, necktieloader& neckties) {
    SceneObject& row = AddRow(parent, "step", Space::Gap);
    Label& counter = AddText(row, "txt-step", Words::Plain(), {Style::Caption.size, Font::SemiBold}, Palette::Accent);
    counter.wrap = false;
    row.Add<KeepCurrent>([&counter, &neckties] {
        const StepTimeline& steps = neckties.Timeline();
        // With no steps there is nothing to count, and the counter keeps the text it had.
        if (steps.StepCount() == 0) return;
        counter.text = LocaleText::Template("Step {step} of {count}",
                                            {{"step", steps.GetCurrentStepNumber()}, {"count", steps.StepCount()}});
    });
    neckties.stepProgressSlider = AddProgressBar(row, "sld-step");
    Grow(neckties.stepProgressSlider->Object());
    neckties.playingProgressColor = Color::Hex(0x6FB25A);
    neckties.waitingProgressColor = Palette::Gold;
}

void AddStepButtons(SceneObject& parent, necktieloader& neckties) {
    SceneObject& row = parent.AddChild("buttons");
    MakeRow(row, Space::Gap).align = Align::Center;

    neckties.resetButton = AddTool(row, "btn-restart", "replay", "Start over");
    neckties.prevButton = AddIconButton(row, "btn-prevstep", "skip_previous");
    neckties.playButton = AddPlayButton(row, "btn-play");
    neckties.nextButton = AddIconButton(row, "btn-nextstep", "skip_next");
    neckties.switchViewButton = AddTool(row, "btn-switchview", "cameraswitch", Words::Plain());
    // The outer two tools share the row's spare width, with the transport buttons between them.
    Grow(neckties.resetButton->Object());
    // "Text" is the name AddTool gives its caption. The result is dereferenced at once, so the two
    // names must agree.
    Label& view = *Grow(neckties.switchViewButton->Object()).Find<Label>("Text");
    row.Add<KeepCurrent>([&view, &neckties] {
        view.text = LocaleText::Display(neckties.CurrentView() == "Top" ? "Your view" : "Front view");
    });

    neckties.playButtonIcon = neckties.playButton->Object().Find<Image>("icon");
    // Taken from the button itself, so the play icon matches what AddPlayButton drew. The button
    // must exist by now.
    neckties.playIcon = neckties.playButtonIcon->sprite;
    neckties.pauseIcon = Sprite::Icon("pause");
}

}  // namespace

void BuildNecktieControls(SceneObject& page, const PlayerRig& rig) {
    SceneObject& controls = MakeControlPanel(page.AddChild("necktiecontrols"));
    // Both the viewer and the loader refer to this one panel. BuildPlayerPage tells from its
    // active state whether a necktie is on show.
    rig.viewer.NecktieControls = rig.neckties.necktieControls = controls;
    AddStepHeading(controls, rig.neckties);

    Label& caption = FitLines(AddText(controls, "txt-caption", Words::Plain()), 3);
    // Holds the caption's room when its text is short or empty, so that the buttons below stay
    // put.
    caption.Object().Add<LayoutElement>().minimum.y = 160;
    rig.neckties.stepLabel = caption;
    AddStepButtons(controls, rig.neckties);
}

}  // namespace tovrel
