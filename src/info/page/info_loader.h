#pragma once

#include <QString>

#include "engine/scene/routine.h"
#include "model/knot_load_state.h"

namespace tovrel {

class load_knotinfo;

/// Finds the record that the page should show: in the packaged edition, else in memory, else in a cache file, and
/// then on the network if that was not good enough. What arrives for an earlier knot or language is not shown.
class KnotInfoLoader {
public:
    explicit KnotInfoLoader(load_knotinfo& page) : page_(page) {}

    /// Ends the load in progress. An empty id does nothing.
    void StartKnotInfoLoad(QString knotId);
    void ForceRefresh(const QString& knotId);

    KnotLoadState State() const { return state_; }
    /// Whether the page shows this knot in this language.
    bool HasLoaded(const QString& knotId, const QString& language) const;

private:
    struct Request {
        QString knotId;
        QString language;

        bool operator==(const Request&) const = default;
    };

    bool IsCurrentInfoRequest(const Request& request) const;
    bool IsShown(const QString& knotId) const;
    bool Show(const Request& request, const QString& json);

    Routine LoadKnotInfoOptimized(Request request);
    Routine LoadUnpackaged(Request request);
    Async<bool> ShowSaved(Request request, QString path);
    Routine FetchFromNetworkAndCache(Request request);
    void InfoRequestFailed(const Request& request);
    void SettleForSaved();

    void SetInfoLoadState(KnotLoadState state);
    void PrepareStatusLine();

    load_knotinfo& page_;
    Request requested_;
    KnotLoadState state_ = KnotLoadState::Idle;
    RoutineHandle load_;
};

}  // namespace tovrel
