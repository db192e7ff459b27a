// How the viewer gets from a knot's id to a picture: the model, else the sheet, else the unavailable panel.

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "engine/render/picture.h"
#include "frame/breadcrumb.h"
#include "player/camera_controller.h"
#include "player/colours/independent_rope_color_picker.h"
#include "player/necktie/necktie_loader.h"
#include "player/viewer/load_3d_knot.h"
#include "player/viewer/model_loading.h"

namespace tovrel {
namespace {

constexpr Playback::SpeedRange ModelSpeeds{0.2F, 1.3F};
constexpr Playback::SpeedRange SpriteSpeeds{0.06F, 0.3F};

/// Finds and cuts a sheet in the background. Where that fails it logs why; `notFound` is the line for a missing one.
Async<std::optional<CutSheet>> ReadSheet(QString name, QString notFound) {
    // The task runs in the background, so it holds its own copy of the name. The co_await stands
    // inside the try because a failure to find or cut the sheet is caught there and becomes
    // nullopt, like a missing sheet.
    auto reading = RunTask([name] {
        const std::optional<SheetFile> file = FindSheet(name);
        return file ? std::optional(Cut(*file)) : std::nullopt;
    });
    try {
        std::optional<CutSheet> sheet = co_await reading;
        if (!sheet) Log::Error(notFound);
        co_return sheet;
    } catch (const std::runtime_error& error) {
        Log::Error(ErrorText(error));
        co_return std::nullopt;
    }
}

}  // namespace

// Both tests are needed: sheetKnot_ keeps its value after its sheet is released, and a sheet on
// show may belong to the knot chosen before.
void load_3dKnot::StartLoadingKnot() {
    // The knot's own sheet, on show while its model was downloaded, stays until the model can take its place.
    LoadMedium(IsSpriteMode() && sheetKnot_ == assetbundleName);
}

void load_3dKnot::LoadMedium(bool keepSheet) {
    // ToggleRotateSprite reads this to tell a model's load, which it must not stop, from a load of
    // its own.
    modelReplacesSheet_ = keepSheet;
    if (keepSheet) {
        currentLoadingCoroutine_.Stop();
    } else {
        // The order matters: ReleaseKnot hides the loading page, so the page goes up after it, and
        // ShowLoadingPage hides the cancel button, so the button comes last.
        ReleaseKnot();
        ShowControlsFor(false);
        ShowLoadingPage(true);
        if (cancelLoadingButton) cancelLoadingButton->Object().SetActive(true);
    }
    currentLoadingCoroutine_ = Start(LoadAssetBundleCoroutine(assetbundleName));
}

void load_3dKnot::CancelLoading() {
    // The page can be up with no load running, since ShowModel ends that way when the colours
    // fail. Cancelling must work then too.
    if (!IsLoading() && !(loadingScreen && loadingScreen->IsActive())) return;
    currentLoadingCoroutine_.Stop();
    ShowLoadingPage(false);
    ResetState();
    Log::Info("[3dKnot] Loading cancelled by user.");
}

void load_3dKnot::ToggleRotateSprite() {
    if (!IsSpriteMode()) return;
    if (IsLoading()) {
        // The second tap takes back the first, but leaves alone a model that is on its way.
        if (!modelReplacesSheet_) currentLoadingCoroutine_.Stop();
    } else {
        modelReplacesSheet_ = false;
        currentLoadingCoroutine_ = Start(LoadSpriteSheet(!isRotateMode_));
    }
}

void load_3dKnot::ReleaseKnot() {
    // The running load is stopped first, so that it cannot resume and fill members that are being
    // emptied.
    currentLoadingCoroutine_.Stop();
    ResetState();
    Breadcrumb::Drop("Previous asset cleanup start knot=" + assetbundleName);
    if (SceneObject* model = std::exchange(loadedKnot_, nullptr)) model->Destroy();
    if (necktiePlayer) necktiePlayer->Close();
    Breadcrumb::Drop("Previous asset cleanup end knot=" + assetbundleName);
    SetActive(knotUnavailablePanel, false);
    SetActive(download3DFirstToast, false);
    ShowLoadingPage(false);
}

void load_3dKnot::ResetState() {
    // A model holds all that it needs of its bundle, so the two come and go together.
    Breadcrumb::Drop(QString("ResetState knot=%1 spriteMode=%2 has3D=%3 hasBundle=%3")
                         .arg(assetbundleName, BoolText(IsSpriteMode()), BoolText(loadedKnot_ != nullptr)));
    // The picture callback reaches into spriteAnimation_ or the model's animator, so playback
    // drops it before the sheet here, or the model in ReleaseKnot, is taken away.
    playback_.Reset();
    ReleaseSheet();
    SetFreeformState(false);
    ShowMedium(Medium::None);
}

void load_3dKnot::ReleaseSheet() {
    spriteAnimation_.reset();
    isRotateMode_ = false;
    UpdateSlidersVisibility();
}

// Returns early only when a model was loaded; the other branches fall through to the sheet. The id
// is taken by value because the coroutine goes on over later frames, after its caller has
// returned.
Routine load_3dKnot::LoadAssetBundleCoroutine(QString knotId) {
    const QString path = DataPath(assetBundlePath + knotId + ".bundle");
    // The name is tested first, so an id that is not a plain file name is not looked up on disk.
    if (!Paths::IsPlainFileName(knotId) || !Files::Exists(path)) {
        Breadcrumb::Drop("Bundle load skipped knot=" + knotId + " reason=file-not-found path=" + path);
        Log::Warning("Bundle not found locally, trying fallback to sprite sheet.");
    } else if (!CanDraw3D()) {
        // The bundle is sound, but this machine cannot draw it; the log has said why.
        Breadcrumb::Drop("Bundle load skipped knot=" + knotId + " reason=no-3d");
    } else if (const std::shared_ptr<const Model> model = co_await LoadKnotModel(knotId, path, *this)) {
        co_await ShowModel(knotId, model);
        co_return;
    } else {
        // Sent only for a bundle that is present and could be drawn here but gave no model, not
        // for a missing file or a machine without 3D.
        onUnusableBundle.Emit(knotId);
    }
    // A sheet that was kept on show already serves as the fallback. It stays as it is, and
    // onMediaLoad is not emitted.
    if (!IsSpriteMode()) co_await TryLoadSpriteFallback(knotId);
}

Routine load_3dKnot::ShowModel(QString knotId, std::shared_ptr<const Model> model) {
    Breadcrumb::Drop("Clone start knot=" + knotId);
    loadedKnot_ = AddModel(Object(), "Knot", model);
    Breadcrumb::Drop("Clone end knot=" + knotId);
    // Until it has its colours, a model that is to replace the sheet waits hidden: it would show past its edges.
    const bool behindSheet = IsSpriteMode();
    loadedKnot_->SetActive(!behindSheet);

    SceneObject& root = loadedKnot_->Child(0);
    if (ropeTextureChanger) {
        ropeTextureChanger->fbxRoot = root;
        ropeTextureChanger->RestoreSavedMaterialSet(Preferences::GetInt(RopeTextureChange::SetIndexKey));
    }
    if (const Ref<ModelAnimator> animator = root.Get<ModelAnimator>()) {
        // Begin draws at once, and a clip's playhead starts at its end, so the model is posed as
        // the finished knot straight away.
        playback_.Begin(Playhead::ForClip(animator->Clips().front().Length()), ModelSpeeds,
                        [animator](float seconds) { animator->Sample(animator->Clips().front(), seconds); });
    }
    if (cameraController) cameraController->ResetView();

    ShowLoadingText("Preparing rope colours...");
    // Colouring runs without a break, so a frame has to pass first for the new text to appear.
    co_await NextFrame();
    const bool coloured = IndependentRopeColorPicker::ApplyToLoadedModel(loadedKnot_);
    // The sheet goes only now, in the same step that shows the model, so no empty frame comes
    // between them.
    if (behindSheet) {
        ReleaseSheet();
        loadedKnot_->SetActive(true);
    }
    if (!coloured) {
        // ShowLoadingPage resets the text and hides the cancel button, so both are set after it.
        // Without a sheet the page is still up from LoadMedium.
        if (behindSheet) ShowLoadingPage(true);
        if (cancelLoadingButton) cancelLoadingButton->Object().SetActive(true);
        ShowLoadingText("Could not apply rope colours. Cancel and try again.");
        Log::Error("Saved rope colours could not be applied; keeping the loading page visible.");
        co_return;
    }
    ShowLoadingPage(false);
    ShowMedium(Medium::Model);
    Breadcrumb::Drop("3D load complete knot=" + knotId);
    onMediaLoad.Emit();
}

Routine load_3dKnot::TryLoadSpriteFallback(QString name) {
    Breadcrumb::Drop("Sprite fallback start knot=" + name);
    Log::Info("[Sprite Fallback] Loading sprite: " + name);
    const std::optional<CutSheet> sheet = co_await ReadSheet(name, "[Sprite Fallback] Failed to find sprite: " + name);
    // A sheet that was found but cut into no frames counts as a failure too.
    const bool success = sheet && !sheet->frames.empty();
    Breadcrumb::Drop("Sprite fallback end knot=" + name +
                     (sheet ? " resolution=" + ResolutionName(sheet->cell) + " success=" + BoolText(success)
                            : " success=false reason=not-found"));
    if (success) {
        SetupSpriteAnimation(*sheet);
        if (cameraController) cameraController->ResetView();
        ShowLoadingPage(false);
    } else {
        ShowUnavailableState();
    }
    // Emitted for the unavailable panel as well, so listeners learn that loading is over, not that
    // there is a picture.
    onMediaLoad.Emit();
}

// The sheet on show stays until the other one has been read and cut. If that fails, the picture
// and the rotate mode remain as they were.
Routine load_3dKnot::LoadSpriteSheet(bool rotate) {
    const QString name = rotate ? assetbundleName + "-rotate" : assetbundleName;
    Log::Info("[Rotate Toggle] Switching to: " + name + " (Rotate Mode: " + BoolText(rotate) + ")");
    const QString notFound = "[SpriteSheet] Sprite '" + name + "' not found in any local sprite folder.";
    const std::optional<CutSheet> sheet = co_await ReadSheet(name, notFound);
    if (!sheet || sheet->frames.empty()) co_return;
    ResetState();
    // ResetState clears this flag, so it is set afterwards, but before SetupSpriteAnimation, which
    // updates the sliders.
    isRotateMode_ = rotate;
    SetupSpriteAnimation(*sheet);
    onMediaLoad.Emit();
}

void load_3dKnot::SetupSpriteAnimation(const CutSheet& sheet) {
    // The animation must exist before Begin, which calls the picture callback at once.
    spriteAnimation_.emplace(sheet, spriteDisplay);
    // This is the knot's id and not the name of the sheet, so a rotate sheet also stays on show
    // while the knot's model loads.
    sheetKnot_ = assetbundleName;
    playback_.Begin(spriteAnimation_->MakePlayhead(), SpriteSpeeds,
                    [this](float frame) { spriteAnimation_->ShowFrame(RoundToInt(frame)); });
    ShowMedium(Medium::Sprite);
    UpdateSlidersVisibility();
}

void load_3dKnot::ShowUnavailableState() {
    SetActive(knotUnavailablePanel, true);
    ShowLoadingPage(false);
}

}  // namespace tovrel
