#pragma once

#include "engine/scene/routine.h"
#include "model/knot_data.h"

namespace tovrel {

class load_knotinfo;

/// Fills the cache in the background, one knot at a time, for a language that has no packaged edition.
class KnotInfoPrefetcher {
public:
    explicit KnotInfoPrefetcher(load_knotinfo& page) : page_(page) {}

    void SaveAllActiveKnots(const QStringList& knotIds);
    /// Starts one pass over the catalogue after a delay, unless one is running.
    void StartPrefetchingAllKnotInfo();
    /// Fetches and saves one knot now, and logs how that went.
    void UpdateKnotInfo(const QString& knotId);

private:
    Routine PrefetchAfterDelay();
    Routine PrefetchAllKnotInfo(QStringList knotIds);
    Routine FetchAndSaveKnotInfoSilent(QString knotId);
    Routine FetchAndSaveKnotInfo(QString knotId);

    load_knotinfo& page_;
    RoutineHandle prefetch_;
    bool isPrefetching_ = false;
};

}  // namespace tovrel
