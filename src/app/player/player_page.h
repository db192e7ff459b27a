#pragma once

#include "app/frame/shell.h"
#include "player/camera_controller.h"
#include "player/colours/independent_rope_color_picker.h"
#include "player/necktie/necktie_loader.h"
#include "player/share/sharing.h"
#include "player/viewer/load_3d_knot.h"

namespace tovrel {

class load_knotList;

/// The player page, and the places on it that the floors above fill.
struct PlayerPage {
    load_3dKnot& viewer;
    CameraController& camera;
    IndependentRopeColorPicker& picker;
    necktieloader& neckties;
    sharing& share;

    SceneObject& page;
    /// Two rows under the title: on the left for the button that opens the information, and on the right, ahead of
    /// the share button, for icon buttons that keep the knot.
    SceneObject& infoActions;
    SceneObject& keepActions;
    /// The last row, with `downloadButton` in it. That button has a child "icon" and does nothing yet.
    SceneObject& downloadActions;
    Button& downloadButton;
    /// Covers the page below those rows, and is empty. Name the panel in it as the viewer's `knotInfoPanel`.
    SceneObject& infoLayer;

    /// Opens the page on a knot. For taps on anything but a knot row, which is bound already.
    std::function<void(const KnotData&)> open;
};

PlayerPage BuildPlayerPage(const Shell& shell, load_knotList& knotList);

}  // namespace tovrel
