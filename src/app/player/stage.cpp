/*
 * Builds the area of the player in which a knot is shown: the 3D model, the animation sprite and
 * the necktie picture, with the tools, notices and loading panel around them. Each helper adds its
 * objects to the stage and hands them to the viewer, camera, lens or necktie part of the rig,
 * which work them from then on. What depends on the viewer's state, such as the model view and the
 * freeform tools, is kept right by KeepCurrent functions that read the viewer.
 */
#include "app/player/parts.h"
#include "frame/helpers/tween.h"

namespace tovrel {
namespace {

/// Keeps its panel invisible at first, so that a quick load shows no flash of it.
class LateFadeIn : public Component {
private:
    // Starting from OnEnable, not once at construction, repeats the wait and the fade each time
    // the panel is shown.
    void OnEnable() override { Start(FadeIn()); }

    Routine FadeIn() {
        FadeGroup& group = *Object().Get<FadeGroup>();
        group.alpha = 0;
        // A load that ends after 0.3 seconds is over before the first step of the fade, so the
        // panel's alpha has stayed at 0.
        co_await Seconds(0.35);
        const auto fade = [&group](float share) { group.alpha = share; };
        co_await Tween(0.2F, Clock::Scaled, fade);
    }
};

void AddPictures(SceneObject& stage, const PlayerRig& rig) {
    auto& model = stage.AddChild("img-model").Add<TextureView>();
    model.texture = rig.lens.Target();
    rig.lens.viewport = model.Object();
    // The captures refer to the model and the viewer themselves, not to rig, which is a parameter
    // that may be gone when the function runs.
    stage.Add<KeepCurrent>([&model, &viewer = rig.viewer] { model.SetEnabled(viewer.LoadedKnot() != nullptr); });

    auto& sheet = stage.AddChild("img-sprite", Box::At(Align::Center, {})).Add<AnimationFrameGeometry>();
    sheet.Object().SetActive(false);
    rig.viewer.spriteDisplay = sheet;
    rig.camera.uiImageToRotate = sheet;

    SceneObject& mount = stage.AddChild("mount", Box::Fill(Insets::All(Space::Gap)));
    rig.neckties.displayImage = mount.AddChild("img-necktie", Box::At(Align::Center, {})).Add<Image>();
    rig.neckties.displayImage->cornerRadius = Space::Radius;
    rig.neckties.necktieImageSize = {1000, 1500};
}

void AddModeIndicator(SceneObject& stage, load_3dKnot& viewer) {
    Image& mode = AddIcon(stage, "img-mode", "view_in_ar", Palette::Muted, 48);
    mode.Object().box = Box::At(Align::TopLeft, {48, 48}, {Space::Gutter, -32});
    mode.Object().SetActive(false);
    viewer.modeIndicatorImage = mode;
    // The icon's first sprite also becomes the one for a loaded bundle, so another icon name above
    // changes both.
    viewer.bundleLoadedSprite = mode.sprite;
    viewer.spriteLoadedSprite = Sprite::Icon("filter");
}

/// A short message at the foot of the stage, where it covers no control.
SceneObject& AddNotice(SceneObject& parent, QString name, const Words& message) {
    // The line fills the parent, and its bottom alignment puts the pill at the foot. Callers get
    // the line, so switching it off hides pill and text together.
    SceneObject& line = parent.AddChild(std::move(name), Box::Fill(Insets::All(Space::Gap)));
    MakeRow(line).align = Align::Bottom;
    SceneObject& pill = AddRow(line, "pill", 0, Insets::Symmetric(32, 20));
    Outline(Paint(pill, Palette::Card, Space::Radius));
    Centered(AddText(pill, "Text", message, Style::Caption));
    return line;
}

/// Quarter turns and the way back, for as long as the knot can be turned freely.
void AddFreeformTools(SceneObject& stage, const PlayerRig& rig) {
    SceneObject& panel = stage.AddChild("pnl-freeform");
    // The hint goes as soon as the user has begun to turn the knot.
    SceneObject& hint = AddNotice(panel, "hint", "Drag to turn. Pinch or scroll to zoom.");
    // This function only ever hides the hint; it has no branch that brings it back.
    panel.Add<KeepCurrent>([&hint, &camera = rig.camera] {
        if (camera.yaw != 0) hint.SetActive(false);
    });

    SceneObject& tools = panel.AddChild("tools", Box::Right(Space::Touch, Insets::All(Space::Gap)));
    MakeColumn(tools, Space::Tight);

    // Bind takes the method both as text and as a pointer, so each call below names it twice and
    // the two must agree.
    const auto add = [&](const char* name, const char* icon, const char* methodName,
                         void (CameraController::*method)()) {
        Button& button = AddIconButton(tools, name, icon, Palette::Text, Palette::Bar);
        Outline(*button.Object().Get<Image>());
        button.onClick.Bind(rig.camera, methodName, method);
    };
    add("btn-turnsideways", "swap_horiz", "RotateTargetHorizontal", &CameraController::RotateTargetHorizontal);
    add("btn-turnover", "swap_vert", "RotateTargetVertical", &CameraController::RotateTargetVertical);
    add("btn-resetview", "center_focus_strong", "ResetView", &CameraController::ResetView);
    // The rule sits on the stage and not on the panel it switches, so that it does not depend on
    // the panel being active to show it again.
    stage.Add<KeepCurrent>(
        [&panel, &viewer = rig.viewer] { panel.SetActive(viewer.IsFreeformEnabled() && !viewer.IsInputBlocked()); });
}

void AddLoadingPanel(SceneObject& stage, const PlayerRig& rig) {
    SceneObject& panel = stage.AddChild("pnl-loading");
    Paint(panel, Palette::Ground);
    ColumnLayout& column = MakeColumn(panel, Space::Gutter, Insets::All(3 * Space::Gutter));
    column.align = Align::Center;
    column.fillAcross = false;
    // The group has to be there before LateFadeIn, whose routine dereferences it without a test.
    panel.Add<FadeGroup>();
    panel.Add<LateFadeIn>();

    AddSpinner(panel, "img-spinner");
    load_3dKnot& viewer = rig.viewer;
    viewer.loadingProgressText = Centered(AddText(panel, "txt-progress", Words::Plain(), Style::Body, Palette::Muted));
    viewer.loadingProgressBar = AddProgressBar(panel, "sld-progress");
    FixSize(viewer.loadingProgressBar->Object(), 480, 10);
    viewer.cancelLoadingButton = AddTextButton(panel, "btn-cancel", "Cancel", Emphasis::Secondary);
    // The viewer and the necktie part hold the same panel, so a change to its active state by one
    // is seen by the other.
    viewer.loadingScreen = rig.neckties.loadingScreen = panel;
}

}  // namespace

SceneObject& BuildStage(SceneObject& parent, const PlayerRig& rig) {
    SceneObject& stage = Grow(parent.AddChild("stage"), 1);
    Paint(stage, Color::Clear());
    stage.Add<ClipMask>();
    Image& glow = AddPicture(stage, "img-glow", Sprite::FromResource("art/player/glow"));
    glow.fit = Image::Fit::Stretch;
    // Negative insets let the glow reach 200 beyond each edge of the stage, where the ClipMask
    // cuts it off.
    glow.Object().box = Box::Fill(Insets::All(-200));
    SetThemeColor(glow, {Color::Hex(0x3B371B), Color::White()});

    AddPictures(stage, rig);
    AddModeIndicator(stage, rig.viewer);
    AddFreeformTools(stage, rig);
    SceneObject& unavailable = AddEmptyState(stage, "pnl-unavailable", "hide_image", "This knot cannot be shown",
                                             "Its pictures are missing. Download it in 3D, or choose another knot.");
    unavailable.SetActive(false);
    rig.viewer.knotUnavailablePanel = unavailable;
    rig.viewer.download3DFirstToast = AddNotice(stage, "pnl-download3dfirst", "Download the 3D in order to use this.");
    rig.viewer.download3DFirstToast->SetActive(false);
    AddLoadingPanel(stage, rig);
    return stage;
}

}  // namespace tovrel
