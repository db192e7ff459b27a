#pragma once

#include <QFile>

#include "catalogue/loading/catalogue_cache.h"
#include "engine/io/files.h"
#include "model/knot_data.h"
#include "support/running_app.h"

// For running the app on another catalogue than the one that it is shipped with.

namespace tovrel {

/// Gives `device` the built content, but with a damaged English edition and none for the other languages.
inline void DamageEditions(FakeDevice& device) {
    const QString folder = CachePath("packaged");
    Files::WriteText(folder + "/KnotText/en.json.bytes", "damaged");
    for (const char* kept : {"/AssetBundles", "/KnotThumbnails", "/Resources"}) {
        QFile::link(RunningApp::BuildPath("packaged") + kept, folder + kept);
    }
    device.SetPackagedFolder(folder);
}

inline void SeedCatalogueCache(const KnotList& knots, const QString& language = "en") {
    Files::WriteText(CatalogueCache(language).Path(), ToJsonText(knots));
}

/// The shipped knots over and over, each with an id and a number of its own.
inline KnotList ManyKnots(int count) {
    const KnotList shipped = ParseKnotList(Files::ReadText(RunningApp::BuildPath("host/data/knots-en.json")));
    KnotList knots;
    for (int index = 0; index < count; ++index) {
        KnotData& knot = knots.emplace_back(shipped[index % shipped.size()]);
        knot.internalId = QString::number(index).rightJustified(5, u'0');
        knot.id = "00000000-0000-4000-8000-0000000" + knot.internalId;
        knot.name = knot.internalId + u' ' + knot.name;
        knot.shortDescription += u' ' + knot.internalId;
    }
    return knots;
}

}  // namespace tovrel
