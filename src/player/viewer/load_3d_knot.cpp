// The viewer's front: which knot is open, and what its controls do.

#include "player/viewer/load_3d_knot.h"

#include "engine/base/log.h"
#include "engine/io/text.h"
#include "engine/ui/canvas.h"
#include "frame/breadcrumb.h"
#include "frame/text/locale_text.h"
#include "player/camera_controller.h"
#include "player/colours/independent_rope_color_picker.h"
#include "player/colours/rope_colour_input_guard.h"
#include "player/necktie/necktie_loader.h"

namespace tovrel {

void load_3dKnot::LoadKnot(const Label* knotId) {
    Breadcrumb::Drop("LoadKnot entry knot=" + (knotId ? knotId->text : "<null>"));
    if (knotId) LoadKnotNecktieAware(knotId->text);
}

void load_3dKnot::SetKnotTitle(const Label* name) {
    if (name && KnotTitle) KnotTitle->text = name->text;
}

void load_3dKnot::SetKnotabok(const Label* number) {
    if (number) ShowAbok(number->text);
}

// Sets the labels before the load begins, so they already name the new knot while its media is
// still on the way.
void load_3dKnot::Open(const KnotData& knot) {
    if (KnotTitle) KnotTitle->text = knot.name;
    ShowAbok(knot.abok);
    LoadKnotNecktieAware(knot.id);
}

void load_3dKnot::LoadNextKnot() {
    StepThroughCatalogue(1);
}

void load_3dKnot::LoadPreviousKnot() {
    StepThroughCatalogue(-1);
}

void load_3dKnot::LoadKnotByIndex(int index) {
    // The catalogue is optional, and an index outside it is ignored without a message.
    if (!allKnots || index < 0 || index >= std::ssize(allKnots())) return;
    // A copy, so the record handed to the signal stays whole even if opening the knot leads to a
    // change in the catalogue.
    const KnotData knot = allKnots()[index];
    Breadcrumb::Drop(QString("LoadKnot entry source=index index=%1 knot=%2").arg(index).arg(knot.id));
    Open(knot);
    // Comes after Open, so listeners already find the new id in `assetbundleName`.
    onOpenedByIndex.Emit(knot);
}

void load_3dKnot::ToggleLoop() {
    if (loopToggle) {
        loopToggle->SetOn(!loopToggle->IsOn());
    } else {
        OnLoopToggleChanged(!IsLoopEnabled());
    }
}

void load_3dKnot::ToggleFreeform() {
    // Leaving freeform mode is possible at any time, but entering it needs a loaded model. Without
    // one the message is shown and the mode stays as it is.
    if (freeformEnabled_ || loadedKnot_) {
        SetFreeformState(!freeformEnabled_);
    } else {
        Restart(download3DFirstMessage_, ShowDownload3DFirstMessage());
    }
}

void load_3dKnot::OnColourSliderPointerDown() {
    // Ends a swipe that is already under way. The flag below then keeps OnUpdate from following a
    // new one until the pointer is released.
    playback_.EndSwipe();
    isPointerOverColourSlider_ = true;
}

// Each part is optional, and one that is not set does not block. The page is the reverse of the
// others: it blocks when it is hidden.
bool load_3dKnot::IsInputBlocked() const {
    return RopeColourInputGuard::BlocksInput() || (settingsBlocksInput && settingsBlocksInput()) ||
           (colourPicker && colourPicker->IsColourEditorVisible()) || (knotInfoPanel && knotInfoPanel->IsActive()) ||
           (page && !IsShown(page));
}

void load_3dKnot::OnCreate() {
    if (cancelLoadingButton) cancelLoadingButton->onClick.Connect(*this, [this] { CancelLoading(); });
    if (necktiePlayer) necktiePlayer->onLoadFailed.Connect(*this, [this] { ShowUnavailableState(); });
    ShowLoadingPage(false);
    // The flag is false already, but the camera controller may be enabled in the scene and has to
    // be brought into line.
    SetFreeformState(false);
}

void load_3dKnot::OnStart() {
    playback_.Wire(*this);
}

void load_3dKnot::OnUpdate() {
    // Painted before the input check, so the buttons show the right mode even while another panel
    // has the input.
    PaintModeButtons(freeformEnabled_, isRotateMode_);
    if (IsInputBlocked()) {
        // Without this, a swipe begun before the panel opened would carry on when the input comes
        // back.
        playback_.EndSwipe();
        return;
    }
    if (spriteAnimation_) spriteAnimation_->Update(page);
    playback_.Advance(!freeformEnabled_);
    // In freeform mode the camera controller is enabled, and on the colour slider the drag belongs
    // to the slider. In both cases a swipe must not move the playhead.
    if (freeformEnabled_ || isPointerOverColourSlider_) {
        playback_.EndSwipe();
    } else {
        playback_.FollowSwipe(page);
    }
}

void load_3dKnot::LoadKnotNecktieAware(const QString& knotId) {
    // The id is stored first because loading works from this member and the steps to the next or
    // previous knot search the catalogue for it.
    assetbundleName = knotId;
    if (KnotIdfordownload) KnotIdfordownload->text = knotId;

    Breadcrumb::Drop("Necktie check start knot=" + knotId);
    // Without a necktie player every knot takes the ordinary route.
    const bool necktie = necktiePlayer && necktiePlayer->IsNecktieKnot(knotId);
    Breadcrumb::Drop("Necktie check end knot=" + knotId + " result=" + BoolText(necktie));
    if (!necktie) {
        LoadMedium(false);
        return;
    }
    Log::Info("[load_3dKnot] Knot '" + knotId + "' is a necktie. Handing off to necktie player.");
    ReleaseKnot();
    ShowControlsFor(true);
    necktiePlayer->LoadNecktie(knotId);
    onMediaLoad.Emit();
}

// The knot is looked up afresh each time, because the catalogue may have been sorted or reloaded since it was opened.
void load_3dKnot::StepThroughCatalogue(int direction) {
    // An empty catalogue must stop here, as the count is used as a divisor below.
    if (!allKnots || allKnots().empty()) return;
    const KnotList& knots = allKnots();
    const auto count = static_cast<int>(knots.size());
    // A knot that is not in the list gives the position past the end, which equals the count.
    const auto current = static_cast<int>(std::ranges::find(knots, assetbundleName, &KnotData::id) - knots.begin());
    const bool unlisted = current == count;
    // Wraps at both ends: with 5 knots, back from 0 is (0 - 1 + 5) % 5 = 4, and forward from 4 is
    // 10 % 5 = 0. An unlisted knot has position 5, so forward would give 11 % 5 = 1 and skip the
    // first knot; it is sent to 0 instead. Backward gives 9 % 5 = 4, the last one.
    LoadKnotByIndex(unlisted && direction > 0 ? 0 : (current + direction + count) % count);
}

void load_3dKnot::ShowAbok(const QString& number) const {
    // A blank number clears the label, so the number of the previous knot does not stay on show.
    if (ABOKtitle) ABOKtitle->text = IsBlank(number) ? QString() : "ABOK# " + number;
}

void load_3dKnot::ShowControlsFor(bool necktie) const {
    SetActive(NecktieControls, necktie);
    for (SceneObject* object : {Sprite3DControls, nextbutton, prevbutton, manualdownloadbutton}) {
        SetActive(object, !necktie);
    }
}

void load_3dKnot::SetFreeformState(bool on) {
    // The mode buttons need no call here, because OnUpdate paints them from this flag.
    freeformEnabled_ = on;
    if (cameraController) cameraController->SetEnabled(on);
}

// The slider is faded out and not deactivated, because a swipe goes on turning the knot through it.
void load_3dKnot::UpdateSlidersVisibility() {
    // Handled before the early return, so it follows the mode even if there is no animation
    // slider.
    if (dummySlider) dummySlider->Object().SetActive(isRotateMode_);
    if (!animationSlider) return;
    FadeGroup& fade = animationSlider->Object().GetOrAdd<FadeGroup>();
    fade.alpha = isRotateMode_ ? 0 : 1;
    // Transparency alone would leave an unseen slider that still catches the pointer.
    fade.hitTestable = !isRotateMode_;
}

Routine load_3dKnot::ShowDownload3DFirstMessage() {
    const QString message = LocaleText::Display("Download the 3D in order to use this.");
    // The toast object comes first, then the callback, then the log. Only the toast object keeps
    // the routine running, since it has to be hidden again after its time.
    if (download3DFirstToast) {
        SetActive(download3DFirstToast, true);
        co_await Seconds(download3DFirstToastDuration);
        SetActive(download3DFirstToast, false);
    } else if (showToast) {
        showToast(message, 2);
    } else {
        Log::Warning(message);
    }
}

}  // namespace tovrel
