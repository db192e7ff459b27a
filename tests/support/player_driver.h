#pragma once

#include "catalogue/load_knot_list.h"
#include "engine/io/files.h"
#include "player/necktie/necktie_loader.h"
#include "player/viewer/load_3d_knot.h"
#include "support/running_app.h"

// Short cuts to the player page of a RunningApp, for tests and benchmarks.

namespace tovrel::player_driver {

inline const QString Page = "UI/screencontainer/cnvs_knotcontrol/";

inline load_3dKnot& Viewer() {
    return RunningApp::The<load_3dKnot>();
}

/// The catalogue's knot of that English name. Throws if there is none.
inline KnotData Knot(const QString& name) {
    const KnotList& knots = RunningApp::The<load_knotList>().AllKnots();
    return knots.at(std::ranges::find(knots, name, &KnotData::name) - knots.begin());
}

inline QString BundlePath(const KnotData& knot) {
    return DataPath("AssetBundles/3d/" + knot.id + ".bundle");
}

/// Puts the knot's published bundle where a download would.
inline KnotData Installed(const KnotData& knot) {
    Files::Copy(RunningApp::BuildPath("host/PlatformBundles/manual/Android/" + knot.id + ".bundle"), BundlePath(knot));
    return knot;
}

inline void FinishLoading(Stage& stage) {
    do {
        stage.Frames();
    } while (Viewer().IsLoading() || RunningApp::The<necktieloader>().IsLoading());
}

inline void Open(Stage& stage, const KnotData& knot) {
    RunningApp::The<backfeature>().OpenPanel(Viewer().page);
    Viewer().Open(knot);
    FinishLoading(stage);
}

}  // namespace tovrel::player_driver
