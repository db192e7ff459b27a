#pragma once

#include <gmock/gmock.h>

#include "info/page/load_knotinfo.h"
#include "support/app_test.h"
#include "support/player_driver.h"

namespace tovrel {

/// The real app, with short cuts to the information page.
class InfoTest : public AppTest {
protected:
    static load_knotinfo& Info() { return The<load_knotinfo>(); }
    static load_knotList& Catalogue() { return The<load_knotList>(); }
    static QString ShownName() { return Info().currentKnotData ? Info().currentKnotData->name : QString(); }

    /// Opens a knot of the catalogue in the player, and then its information.
    void OpenDetails(const QString& name) {
        player_driver::Open(*stage, player_driver::Knot(name));
        stage->Frames(3);
        Tap(*Info().outsidefavoriteButton->Object().Parent()->Parent()->FindDescendant(u"btn-info"));
    }

    void Tap(const SceneObject& object) {
        stage->ScrollIntoView(object);
        stage->Tap(object);
        stage->Frames(3);
    }
    void Tap(const Component& control) { Tap(control.Object()); }

    void OpenGuide(const QString& name) {
        Stage::At("UI/screencontainer/screens/pnl-home").FindDescendant(name)->Get<Button>()->onClick.Emit();
        stage->Frames(2);
    }
};

}  // namespace tovrel
