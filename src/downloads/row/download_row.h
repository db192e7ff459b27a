#pragma once

#include "downloads/row/download_icon.h"

namespace tovrel {

/// The download of one knot from its button. What the button shows is always the store's word on the knot that the
/// row shows now, so rows can be recycled, and several can show one knot, while a download runs.
class DownloadRow {
public:
    DownloadRow(Component& host, DownloadRowParts& parts, DownloadIcon& icon)
        : host_(host), parts_(parts), icon_(icon) {}

    void Download(const Label& knotIdText);
    void ForceRedownload(const QString& knotId);
    /// Ends the running download, which leaves its knot interrupted.
    void Interrupt() const { download_.Stop(); }

    /// Brings the knot's state in line with the index, and shows it.
    void Sync();
    /// The work of every frame.
    void Follow();
    bool ShowsCompleted() const;
    QString ResolveCurrentKnotId();

private:
    Routine DownloadKnotBundleCoroutine(QString id, Ref<const Label> source);
    Routine ForceRedownloadKnotCoroutine(QString id);
    /// Marks this component as downloading until the result is dropped.
    auto Occupy(const QString& id);
    void Paint();

    Component& host_;
    DownloadRowParts& parts_;
    DownloadIcon& icon_;
    RoutineHandle download_;
    QString downloadingId_;
    int syncedRevision_ = -1;
};

}  // namespace tovrel
