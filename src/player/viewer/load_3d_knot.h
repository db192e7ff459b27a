#pragma once

#include "model/knot_data.h"
#include "player/viewer/loading_page.h"
#include "player/viewer/mode_indicators.h"
#include "player/viewer/playback.h"
#include "player/viewer/sprite_animation.h"

namespace tovrel {

class CameraController;
class IndependentRopeColorPicker;
class necktieloader;
class RopeTextureChange;
struct Model;

/// The knot viewer. It opens one knot at a time and shows it as its downloaded 3D model, else as its sprite sheet, or
/// hands a necktie to the necktie player. Opening, cancelling or changing the sheet ends whatever was loading.
///
/// The model becomes a child of the viewer's object, which should stay active. Every scene reference is optional.
class load_3dKnot : public Component, public PlaybackWidgets, public LoadingPage, public ModeIndicators {
public:
    load_3dKnot() = default;
    load_3dKnot(const load_3dKnot&) = delete;

    /// The folder of the bundles, in the data folder.
    QString assetBundlePath = "AssetBundles/3d/";
    /// The id of the knot that is shown or being opened.
    QString assetbundleName;

    /// The player page. Playback and gestures rest while it is hidden, and while `knotInfoPanel` is active.
    Ref<SceneObject> page;
    Ref<SceneObject> knotInfoPanel;
    /// Holds the id of the knot, for the download button and the information page.
    Ref<Label> KnotIdfordownload;
    Ref<Label> KnotTitle;
    Ref<Label> ABOKtitle;
    Ref<AnimationFrameGeometry> spriteDisplay;
    Ref<SceneObject> knotUnavailablePanel;
    Ref<SceneObject> NecktieControls;
    Ref<SceneObject> Sprite3DControls;
    /// These three are hidden for a necktie.
    Ref<SceneObject> nextbutton;
    Ref<SceneObject> prevbutton;
    Ref<SceneObject> manualdownloadbutton;
    /// Says that freeform mode needs the 3D model. Without it the message goes to `showToast`.
    Ref<SceneObject> download3DFirstToast;
    float download3DFirstToastDuration = 3;

    Ref<necktieloader> necktiePlayer;
    Ref<RopeTextureChange> ropeTextureChanger;
    /// Enabled exactly in freeform mode.
    Ref<CameraController> cameraController;
    Ref<IndependentRopeColorPicker> colourPicker;

    /// The catalogue, in the order of next and previous.
    std::function<const KnotList&()> allKnots;
    std::function<void(const QString& text, float seconds)> showToast;
    /// Whether the settings page has the input.
    std::function<bool()> settingsBlocksInput;
    /// A knot has been opened, or its model or sheet has been shown: time to bring its information up to date.
    Signal<> onMediaLoad;
    /// The bundle file of this knot is there but cannot be shown, and should be set aside.
    Signal<QString> onUnusableBundle;
    /// A knot has been opened by its place in the catalogue, as the next and previous buttons do.
    Signal<const KnotData&> onOpenedByIndex;

    // Opening a knot. A row passes its own labels to the first three.

    void LoadKnot(const Label* knotId);
    void SetKnotTitle(const Label* name);
    void SetKnotabok(const Label* number);
    /// All three at once.
    void Open(const KnotData& knot);
    void LoadNextKnot();
    void LoadPreviousKnot();
    void LoadKnotByIndex(int index);
    /// Loads the model, or else the sheet, of the knot named by `assetbundleName`. Its sheet, if that is on show,
    /// stays there until the model can take its place.
    void StartLoadingKnot();
    void CancelLoading();

    // Playing it.

    void TogglePlay() { playback_.TogglePlay(); }
    void OnSliderChanged(float value) { playback_.OnSliderChanged(value); }
    void OnSpeedChanged(float value) { playback_.OnSpeedChanged(value); }
    void OnLoopToggleChanged(bool on) { playback_.OnLoopToggleChanged(on); }
    void SetLooping(bool on) { playback_.SetLooping(on); }
    /// Flips and saves the loop setting, through `loopToggle` if there is one.
    void ToggleLoop();
    void ResetAnimationToEnd() { playback_.ResetAnimationToEnd(); }
    void ToggleFreeform();
    /// Changes between the knot's tying sheet and the sheet in which it turns.
    void ToggleRotateSprite();
    void OnSpeedSliderPointerDown() { playback_.isPointerOverSpeedSlider = true; }
    void OnSpeedSliderPointerUp() { playback_.isPointerOverSpeedSlider = false; }
    /// From down to up, a drag is somebody else's and does not scrub.
    void OnColourSliderPointerDown();
    void OnColourSliderPointerUp() { isPointerOverColourSlider_ = false; }

    /// Whether the page is hidden, or another panel has the input.
    bool IsInputBlocked() const;
    bool IsLoading() const { return currentLoadingCoroutine_.IsRunning(); }
    bool IsSpriteMode() const { return spriteAnimation_.has_value(); }
    bool IsRotateMode() const { return isRotateMode_; }
    bool IsFreeformEnabled() const { return freeformEnabled_; }
    bool IsLoopEnabled() const { return playback_.IsLoopEnabled(); }
    const Playhead& Head() const { return playback_.Head(); }
    /// The model on show, or null.
    SceneObject* LoadedKnot() const { return loadedKnot_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { spriteAnimation_.reset(); }

    void LoadKnotNecktieAware(const QString& knotId);
    void LoadMedium(bool keepSheet);
    void StepThroughCatalogue(int direction);
    void ShowAbok(const QString& number) const;
    void ShowControlsFor(bool necktie) const;
    void ReleaseKnot();
    void ResetState();
    void ReleaseSheet();

    Routine LoadAssetBundleCoroutine(QString knotId);
    Routine ShowModel(QString knotId, std::shared_ptr<const Model> model);
    Routine TryLoadSpriteFallback(QString name);
    Routine LoadSpriteSheet(bool rotate);
    void SetupSpriteAnimation(const CutSheet& sheet);
    void ShowUnavailableState();

    void SetFreeformState(bool on);
    void UpdateSlidersVisibility();
    Routine ShowDownload3DFirstMessage();

    Playback playback_{*this};
    Ref<SceneObject> loadedKnot_;
    std::optional<SpriteAnimation> spriteAnimation_;
    RoutineHandle currentLoadingCoroutine_;
    RoutineHandle download3DFirstMessage_;
    /// The knot whose sheet is or was last on show.
    QString sheetKnot_;
    /// The model being loaded takes the place of the knot's sheet, which stays on show until then.
    bool modelReplacesSheet_ = false;
    bool isRotateMode_ = false;
    bool freeformEnabled_ = false;
    bool isPointerOverColourSlider_ = false;
};

}  // namespace tovrel
