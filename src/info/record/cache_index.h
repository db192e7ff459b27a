#pragma once

#include <QSet>

#include "engine/scene/component.h"

namespace tovrel {

/// Which cache files there are, so that the prefetch need not ask the disk about every knot.
class KnotInfoCacheIndex {
public:
    /// `host` runs the scans.
    explicit KnotInfoCacheIndex(Component& host) : host_(host) {}

    /// A scan has completed, or a key has been added.
    bool IsReady() const { return knotInfoCacheIndexReady_; }
    bool IsScanning() const { return scan_.IsRunning(); }
    /// Both are -1 until they are known.
    int FileCount() const { return contents_.fileCount; }
    qint64 CacheSize() const { return contents_.size; }

    /// Answers from what is known now, and asks for a scan if there has been none.
    bool IsKnotInfoCached(const QString& knotId, const QString& language);
    void RequestCacheStatsRefresh();

    /// Writes a cache file on the thread pool and enters it. False if it was not written.
    Async<bool> Save(QString knotId, QString language, QString json);
    /// Deletes every cache file.
    void ClearAllCache();

private:
    struct Contents {
        QSet<QString> keys;
        int fileCount = 0;
        qint64 size = 0;
    };

    static Contents Scan(const QString& folder);
    Routine RefreshCacheStatsAsync();
    void MarkKnotInfoCached(const QString& knotId, const QString& language);

    Component& host_;
    Contents contents_{{}, -1, -1};
    bool knotInfoCacheIndexReady_ = false;
    RoutineHandle scan_;
};

}  // namespace tovrel
