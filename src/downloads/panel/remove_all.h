#pragma once

#include <QSet>

#include "downloads/panel/download_panel.h"

namespace tovrel {

/// Asks whether all models are to go, and removes those that the user does not keep.
class RemoveAll {
public:
    RemoveAll(Component& host, DownloadPanelParts& parts, DownloadPanel& panel, PanelDisplay& display)
        : host_(host), parts_(parts), panel_(panel), display_(display) {}

    /// Takes a button of the scene whose name says so, if the scene has set none.
    void FindRemoveAllDownloadsButtonIfNeeded();
    void RefreshButton() const;

    /// While the number of models is unknown it waits for the running scan, and gives up if there is none.
    void Ask();
    void Confirm();
    void Cancel();

private:
    Routine AskAfterScan();
    void DeleteAll3DDownloadsNow();
    QSet<QString> GetProtectedDownloadKnotIds() const;

    Component& host_;
    DownloadPanelParts& parts_;
    DownloadPanel& panel_;
    PanelDisplay& display_;
    RoutineHandle removeAllWaitingForCount_;
    /// The real time until which a second tap confirms; none before a first.
    std::optional<double> removeAllConfirmationExpiresAt_;
};

}  // namespace tovrel
