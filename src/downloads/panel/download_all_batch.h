#pragma once

#include "downloads/panel/download_queue.h"
#include "downloads/panel/download_window.h"
#include "downloads/panel/panel_display.h"

namespace tovrel {

/// One run of download-all. Every request is counted in the checkpoint before it is made.
class DownloadAllBatch {
public:
    static constexpr double DownloadAllOfflineWaitSeconds = 60;
    static constexpr double DownloadAllRetryDelaySeconds = 2;

    /// Takes the work over from any earlier run.
    DownloadAllBatch(Component& host, const DownloadPanelParts& parts, PanelDisplay& display);

    /// Ends with its last word, or with none if a remove-all or a later run has taken its work away.
    Async<Phrase> Run(bool resume);

private:
    Routine WorkThrough(QStringList wanted);
    Routine StartDownload(QString id);
    /// Saves what has been installed since the last time and a request for `id`, if there is one, and tells whether
    /// that request may be made. The disk is waited for on a worker; only WorkThrough calls this, so writes take turns.
    Async<bool> Record(QString id = {});
    Routine Download(QString id);
    Phrase Summary();
    void ShowProgress();
    bool OwnsItsWork() const;

    static inline int downloadAllRun_ = 0;

    const DownloadPanelParts& parts_;
    PanelDisplay& display_;
    const int run_;
    const int generation_;
    QStringList ids_;
    QStringList unrecorded_;
    DownloadWindow::Checkpoint checkpoint_;
    DownloadQueue queue_;
    bool waitingForConnection_ = false;
    /// The run waited for a connection for as long as it may.
    bool endedOffline_ = false;
};

}  // namespace tovrel
