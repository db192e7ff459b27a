#pragma once

#include "app/player/player_page.h"

// The pieces that BuildPlayerPage puts together.

namespace tovrel {

/// What plays a knot. It stands outside the page and is always active, so the settings reach it at any time.
struct PlayerRig {
    load_3dKnot& viewer;
    CameraController& camera;
    SceneCamera& lens;
    necktieloader& neckties;
};

PlayerRig BuildRig(SceneObject& systems);
/// Where the knot is seen, with the panels for a knot that is loading or missing.
SceneObject& BuildStage(SceneObject& parent, const PlayerRig& rig);
/// Play, position and speed, over the row of tools. The last tool opens `ropeSheet`.
void BuildPlaybackControls(SceneObject& page, const PlayerRig& rig, SceneObject& ropeSheet);
void BuildNecktieControls(SceneObject& page, const PlayerRig& rig);
/// Fills `sheet` with the rope's looks, its two colours and the left-handed switch.
IndependentRopeColorPicker& BuildRopeSheet(SceneObject& sheet, SceneObject& stage, const PlayerRig& rig);
/// The share sheet of a device that has none of its own.
void BuildShareSheet(SceneObject& overlays, load_knotList& knotList);

/// Makes `object` a column on the bars' colour, for the foot of the page.
SceneObject& MakeControlPanel(SceneObject& object);
/// The large round button that plays and pauses; its icon is its child "icon".
Button& AddPlayButton(SceneObject& parent, QString name);
/// A thin bar that shows a fraction and takes no input.
Slider& AddProgressBar(SceneObject& parent, QString name);

/// An icon in a pill, over its caption. The pill is the button's graphic: whoever owns the mode paints it in one of
/// `ToolColours`, or `isOn` decides.
Button& AddTool(SceneObject& parent, QString name, const QString& icon, const Words& caption,
                std::function<bool()> isOn = {});
inline constexpr ModeIndicators::Colours ToolColours{Palette::Gold, Palette::Brass.WithAlpha(0.2F)};

/// Runs `refresh` in every frame in which its object is shown, to keep a part of the page true.
class KeepCurrent : public Component {
public:
    explicit KeepCurrent(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

private:
    void OnLateUpdate() override { refresh_(); }

    std::function<void()> refresh_;
};

}  // namespace tovrel
