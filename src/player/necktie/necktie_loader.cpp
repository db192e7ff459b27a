/*
 * Runs a picture lesson whose whole state is a StepTimeline and the frames it points into. The
 * buttons and OnUpdate change the timeline, and DisplayCurrentFrame then carries its state over to
 * the picture, buttons, progress bar and caption. LoadNecktie empties both, and LoadAllFramesAsync
 * fills them together once a task has read the files. They must be replaced together, because the
 * timeline's frame index is used on the frames unchecked.
 */
#include "player/necktie/necktie_loader.h"

#include "engine/base/log.h"
#include "engine/io/text.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "frame/text/app_languages.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

/// The most of the screen's width that the bow tie takes.
constexpr float BowTieScreenShare = 0.8119658F;

}  // namespace

bool necktieloader::IsNecktieKnot(const QString& knotId) const {
    return std::ranges::any_of(views, [&](const QString& view) { return HasNecktieView(knotId, view); });
}

void necktieloader::LoadNecktie(const QString& knotId) {
    if (IsBlank(knotId)) {
        if (reading.debug) Log::Error("[necktieloader] LoadNecktie called with empty knotId.");
        return;
    }
    currentKnotId_ = knotId;
    // Begins with the view chosen last and tries each view at most once. If none has an index, the
    // round ends at the view where it began, and loading is still attempted there.
    for (qsizetype tried = 0; tried < views.size() && !HasNecktieView(knotId, CurrentView()); ++tried) {
        currentView_ = (currentView_ + 1) % views.size();
    }
    ShowNecktieControls(true);
    // Stops an earlier load before the new one starts, so that its late result cannot replace the
    // new frames. It also disables the buttons until frames arrive.
    ClearLoadedFrames();
    loadCoroutine_ = Start(LoadAllFramesAsync());
}

void necktieloader::Close() {
    // With the id empty, SwitchView has nothing to reload and does nothing.
    currentKnotId_.clear();
    ClearLoadedFrames();
    ShowNecktieControls(false);
}

void necktieloader::SetLanguage(const QString& lang) {
    currentLanguage_ = NormalizeStepTextLanguage(lang);
    captions_ = NecktieCaptions::LoadStepTextDb(stepTextJsonResource, currentLanguage_);
    // Called directly, since DisplayCurrentFrame refreshes the caption only when the step number
    // changes.
    UpdateStepLabel();
}

void necktieloader::TogglePlay() {
    Debug("TogglePlay clicked");
    if (timeline_.IsPlaying()) {
        timeline_.Stop();
    } else {
        timeline_.PlayAllSteps();
    }
    DisplayCurrentFrame();
}

void necktieloader::NextStep() {
    PlayNeighbour(1, "Already at last step");
}

void necktieloader::PrevStep() {
    PlayNeighbour(-1, "Already at first step");
}

void necktieloader::Play() {
    timeline_.PlayStep(timeline_.GetCurrentStepNumber(), false);
    DisplayCurrentFrame();
}

void necktieloader::StopPlay() {
    timeline_.Stop();
    DisplayCurrentFrame();
}

void necktieloader::ResetToFirstStep() {
    timeline_.Rewind();
    DisplayCurrentFrame();
    Debug("Reset to step 1");
}

void necktieloader::SwitchView() {
    if (IsLoading() || currentKnotId_.isEmpty()) return;
    // LoadNecktie may move on from this view. If only "Top" has an index, switching goes to
    // "Front" and from there straight back to "Top", which is loaded again.
    currentView_ = (currentView_ + 1) % views.size();
    Debug("Switching to view: " + CurrentView());
    LoadNecktie(currentKnotId_);
}

void necktieloader::OnCreate() {
    // Must come before Close below, which already writes to the label: the caption view has to
    // record the look that the scene gave it.
    if (stepLabel) captionView_.emplace(*stepLabel);
    if (!displayImage) displayImage = Object().GetInChildren<Image>(Inactive::Include);
    if (displayImage) {
        originalImageAnchor_ = displayImage->Object().box.position;
    } else {
        Log::Error("[necktieloader] The display image is missing.");
    }
    const auto wire = [this](Button* button, void (necktieloader::*handler)()) {
        if (button) button->onClick.Connect(*this, std::bind_front(handler, this));
    };
    wire(playButton, &necktieloader::TogglePlay);
    wire(nextButton, &necktieloader::NextStep);
    wire(prevButton, &necktieloader::PrevStep);
    wire(switchViewButton, &necktieloader::SwitchView);
    wire(resetButton, &necktieloader::ResetToFirstStep);
    // Begins with the necktie controls hidden. lastStepShown_ is still -1 here, so the step number
    // 0 counts as a change and the caption is blanked.
    Close();
}

void necktieloader::OnStart() {
    SetLanguage(AppLanguages::Saved());
}

void necktieloader::OnUpdate() {
    if (!timeline_.IsPlaying()) return;
    // Nobody can follow the steps on a page that has been left.
    if (necktieControls && !IsShown(necktieControls)) timeline_.Stop();
    // Has no effect after the stop above, but the display is still refreshed once, so that the
    // button goes back to "Play".
    timeline_.Advance(Time::Delta());
    DisplayCurrentFrame();
}

void necktieloader::OnLateUpdate() {
    if (!displayImage || !IsShown(&displayImage->Object())) return;
    SceneObject& picture = displayImage->Object();
    const bool bowTie = currentKnotId_ == BowTieId;
    Vec2 room = picture.Parent()->Size();
    // The screen's share is divided by the canvas scale to compare it with the parent's size. A
    // screen 1080 wide at scale 2 leaves about 438.
    if (bowTie) room.x = std::min(room.x, Screen::Size().x * BowTieScreenShare / Canvas::ScaleOf(picture));

    // One factor for both sides keeps the proportions, and the 1 keeps the picture from growing. A
    // size of 400 x 600 in a room of 300 x 600 gets the factor 0.75 and becomes 300 x 450.
    const Vec2 size = necktieImageSize * std::min({1.0F, room.x / necktieImageSize.x, room.y / necktieImageSize.y});
    picture.SetWidth(size.x);
    picture.SetHeight(size.y);
    // KeepClear only ever raises the picture. Without this return to the original place, one
    // lifted for a tall caption would stay up when a shorter one follows.
    picture.box.position = originalImageAnchor_;
    if (bowTie && captionView_) captionView_->KeepClear(picture);
}

Routine necktieloader::LoadAllFramesAsync() {
    SetActive(loadingScreen, true);
    Debug("Loading necktie: " + currentKnotId_ + " (view=" + CurrentView() + ")");
    // The id, view and options are bound as copies, so the task does not depend on this
    // component's fields while it runs.
    auto task = RunTask(std::bind_front(ReadNecktieView, currentKnotId_, CurrentView(), reading));
    NecktieFrames view = co_await task;
    SetActive(loadingScreen, false);

    if (view.allFrames.empty()) {
        Log::Error("[necktieloader] No frames loaded for " + currentKnotId_ + " (" + CurrentView() + ").");
        // The page is handed back before the signal, so its listeners find the other controls
        // showing.
        ShowNecktieControls(false);
        onLoadFailed.Emit();
        co_return;
    }
    allFrames_ = std::move(view.allFrames);
    // The new timeline is stopped at frame 0, so nothing plays until asked. It takes a copy of the
    // pace, so a later change to the pace counts from the next load.
    timeline_ = StepTimeline(std::move(view.stepFrameCounts), pace);
    DisplayCurrentFrame();
    Debug(QString("Loaded %1 frames across %2 steps").arg(allFrames_.size()).arg(timeline_.StepCount()));
}

void necktieloader::ClearLoadedFrames() {
    loadCoroutine_.Stop();
    allFrames_.clear();
    timeline_ = {};
    DisplayCurrentFrame();
}

void necktieloader::PlayNeighbour(int direction, const QString& atTheEnd) {
    // Stopping first means that playback ends even where there is no neighbour: on step 5 of 5,
    // step 6 is refused and step 5 stays, stopped.
    timeline_.Stop();
    if (!timeline_.PlayStep(timeline_.GetCurrentStepNumber() + direction, true)) Debug(atTheEnd);
    DisplayCurrentFrame();
}

void necktieloader::ShowNecktieControls(bool show) const {
    SetActive(necktieControls, show);
    SetActive(sprite3dControls, !show);
    if (displayImage) displayImage->Object().SetActive(show);
}

void necktieloader::DisplayCurrentFrame() {
    const bool loaded = !allFrames_.empty();
    if (displayImage) {
        displayImage->sprite = loaded ? Sprite::FromTexture(allFrames_[timeline_.CurrentFrameIndex()]) : Sprite();
        displayImage->SetEnabled(loaded);
    }
    for (Button* button : {playButton, nextButton, prevButton, switchViewButton, resetButton}) {
        if (button) button->interactable = loaded;
    }
    if (playButtonIcon) playButtonIcon->sprite = timeline_.IsPlaying() ? pauseIcon : playIcon;
    if (Label* label = playButton ? playButton->Object().GetInChildren<Label>() : nullptr) {
        label->text = LocaleText::Display(timeline_.IsPlaying() ? "Pause" : "Play");
    }
    ShowProgress();
    // Every load passes through step 0 while the frames are cleared, so the caption is also
    // renewed when another knot or view opens at the same step number.
    if (timeline_.GetCurrentStepNumber() != lastStepShown_) UpdateStepLabel();
}

void necktieloader::ShowProgress() {
    if (!stepProgressSlider) return;
    stepProgressSlider->SetValue(timeline_.Progress());
    if (!stepProgressFillImage && stepProgressSlider->fill)
        stepProgressFillImage = stepProgressSlider->fill->Get<Image>();
    if (stepProgressFillImage) {
        stepProgressFillImage->color = timeline_.IsWaiting() ? waitingProgressColor : playingProgressColor;
    }
}

void necktieloader::UpdateStepLabel() {
    lastStepShown_ = timeline_.GetCurrentStepNumber();
    if (!captionView_) return;
    QString text;
    // A step without a caption shows its place, such as "2 / 5". Without loaded captions or
    // without a step the label is emptied.
    if (captions_.IsLoaded() && lastStepShown_ > 0) {
        text = captions_.TryGetStepText(currentKnotId_, CurrentView(), lastStepShown_)
                   .value_or(QString("%1 / %2").arg(lastStepShown_).arg(timeline_.StepCount()));
    }
    captionView_->Show(text, currentKnotId_ == BowTieId, currentLanguage_);
}

void necktieloader::Debug(const QString& line) const {
    if (reading.debug) Log::Info("[necktieloader] " + line);
}

}  // namespace tovrel
