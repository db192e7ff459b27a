/*
 * Builds the controls for a rope knot: a play button beside the timeline and speed sliders, over a
 * row of tools. Widgets are stored in fields of the viewer and the camera, and presses are bound
 * to methods of those two. State comes back through callbacks that run in each frame shown, which
 * light the Mirror and Repeat tools and disable the transport.
 */
#include "app/player/parts.h"

namespace tovrel {
namespace {

constexpr float SliderHeight = 100;

/// Binds the press and the release of a slider.
template <class T>
void BindHold(Slider& slider, T& target, const QString& name, void (T::*down)(), void (T::*up)()) {
    // GetOrAdd reuses a trigger the slider may have already. The suffixes complete the binding
    // names: "OnSliderPointer" becomes "OnSliderPointerDown" and "OnSliderPointerUp".
    PressTrigger& trigger = slider.Object().GetOrAdd<PressTrigger>();
    trigger.onDown.Bind(target, name + "Down", down);
    trigger.onUp.Bind(target, name + "Up", up);
}

void AddTimeline(SceneObject& parent, const PlayerRig& rig) {
    SceneObject& slot = FixHeight(parent.AddChild("timeline"), Space::Touch);
    Slider& position = AddSlider(slot, "sld-animation");
    SetThemeColor(*position.fill->Get<Image>(), Palette::Gold);
    BindHold(position, rig.camera, "OnSliderPointer", &CameraController::OnSliderPointerDown,
             &CameraController::OnSliderPointerUp);
    rig.viewer.animationSlider = position;

    // A second slider in the same slot, fixed at 1, without a handle or input. It starts hidden
    // and is handed to the viewer.
    Slider& resting = AddSlider(slot, "sld-dummy");
    resting.SetValue(1);
    resting.interactable = false;
    resting.handle->SetActive(false);
    resting.Object().SetActive(false);
    rig.viewer.dummySlider = resting;
}

void AddSpeed(SceneObject& parent, load_3dKnot& viewer) {
    SceneObject& row = AddRow(parent, "speed", Space::Tight, {.left = 28});
    AddText(row, "Text", "Speed", Style::Small, Palette::Muted).wrap = false;
    Slider& speed = AddSlider(row, "sld-speed", 0.2F, 1.3F);
    FixHeight(Grow(speed.Object()), SliderHeight);
    // The row is 100 high, and the difference from Space::Touch makes the area that takes touches
    // exactly Space::Touch high. The bottom edge alone moves, so the timeline above loses no room.
    speed.Object().Get<Image>()->hitPadding.bottom = SliderHeight - Space::Touch;
    // Smaller and duller than the timeline's handle, which is the one to reach for.
    speed.handle->box.scale = {0.72F, 0.72F};
    SetThemeColor(*speed.handle->Get<Image>(), Palette::Muted);
    BindHold(speed, viewer, "OnSpeedSliderPointer", &load_3dKnot::OnSpeedSliderPointerDown,
             &load_3dKnot::OnSpeedSliderPointerUp);
    viewer.speedSlider = speed;
}

void AddTools(SceneObject& parent, const PlayerRig& rig, SceneObject& ropeSheet) {
    load_3dKnot& viewer = rig.viewer;
    CameraController& camera = rig.camera;
    SceneObject& tools = parent.AddChild("Buttoncontainer");
    MakeRow(tools).equalLengths = true;
    // The viewer must paint with exactly these colours: AddTool compares the pill with
    // ToolColours.on to choose the icon's colour.
    viewer.freeformColours = viewer.rotateColours = ToolColours;

    // This tool and the next pass no `isOn`, so their pills are not painted by AddTool's refresh.
    viewer.freeformButton = AddTool(tools, "btn-freeform", "3d_rotation", "Turn in 3D");
    viewer.freeformButton->onClick.Bind(viewer, "ToggleFreeform", &load_3dKnot::ToggleFreeform);

    viewer.rotateButton = AddTool(tools, "btn-rotate", "360", "Spin");
    viewer.rotateButton->onClick.Bind(viewer, "ToggleRotateSprite", &load_3dKnot::ToggleRotateSprite);
    viewer.spriteModeButton = viewer.rotateButton->Object();

    // Asks the camera in each frame shown, so the pill is right even when the mirror was changed
    // by something other than this button.
    Button& mirror =
        AddTool(tools, "btn-mirror", "flip", "Mirror", [&camera] { return camera.IsTemporaryKnotMirrored(); });
    mirror.onClick.Bind(camera, "ToggleTemporaryKnotMirror", &CameraController::ToggleTemporaryKnotMirror);
    // The path follows the tree AddTool builds, where the icon is a child of the pill.
    camera.temporaryMirrorButtonChildImage = mirror.Object().Find<Image>("pill/icon");

    AddTool(tools, "btn-loop", "repeat", "Repeat", [&viewer] {
        return viewer.IsLoopEnabled();
    }).onClick.Bind(viewer, "ToggleLoop", &load_3dKnot::ToggleLoop);
    Shows(AddTool(tools, "btn-rope", "palette", "Rope"), ropeSheet);
}

}  // namespace

void BuildPlaybackControls(SceneObject& page, const PlayerRig& rig, SceneObject& ropeSheet) {
    load_3dKnot& viewer = rig.viewer;
    SceneObject& controls = MakeControlPanel(page.AddChild("controls"));
    // The viewer and the necktie loader share this panel too, each through a field of its own.
    viewer.Sprite3DControls = rig.neckties.sprite3dControls = controls;

    SceneObject& transport = AddRow(controls, "transport", Space::Tight, {.bottom = Space::Tight});
    viewer.playButton = AddPlayButton(transport, "btn-play");
    viewer.playButtonIcon = viewer.playButton->Object().Find<Image>("icon");
    viewer.playIcon = viewer.playButtonIcon->sprite;
    viewer.pauseIcon = Sprite::Icon("pause");

    SceneObject& sliders = Grow(AddColumn(transport, "sliders"));
    AddTimeline(sliders, rig);
    AddSpeed(sliders, viewer);
    transport.Add<KeepCurrent>([&viewer, &group = transport.Add<FadeGroup>()] {
        // The group sits on the transport row, so the play button and both sliders stop responding
        // together when there is no medium and none is loading. The tools are outside it and stay
        // usable.
        group.interactable = viewer.Head().HasMedium() || viewer.IsLoading();
    });
    AddTools(controls, rig, ropeSheet);
}

}  // namespace tovrel
