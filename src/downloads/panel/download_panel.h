#pragma once

#include "downloads/panel/panel_display.h"

namespace tovrel {

class DownloadIcon;

/// Starts the download manager's two batches, one at a time, and keeps their buttons and the message true.
class DownloadPanel {
public:
    /// `icon` is the panel's own small arrow and fill bar, if it has them.
    DownloadPanel(Component& host, DownloadPanelParts& parts, PanelDisplay& display, DownloadIcon* icon)
        : host_(host), parts_(parts), display_(display), icon_(icon) {}

    void TryStartDownloadAll();
    /// Starts no further download of the running batch.
    void CancelDownloadAll();
    void RefreshUpdatedKnotBundles();
    Routine AutoPopulateKnotIdsCoroutine(bool updateTotalSize);

    void RefreshDownloadAllCooldownState(bool showMessage);
    void RefreshUpdatedKnotsButtonState() const;
    /// Leaves `message` up for a while, and then goes back to what the window has to say.
    void ShowPassingMessage(Phrase message);

    /// Looks at the window now and from time to time, until StopWatching.
    void StartWatching();
    void StopWatching() const { downloadAllCooldownCoroutine_.Stop(); }

private:
    Routine DownloadAllAfterPopulate(bool resume);
    Routine RefreshUpdatedKnotBundlesCoroutine();
    Routine UpdateTotalDownloadSizeLabel();
    Routine WatchDownloadAllCooldown();
    Routine HideDownloadAllUIDelayed();
    /// Marks a batch as running until the result is dropped.
    auto Occupy();
    void ShowRunning(bool running);
    void CompleteDownloadAll(Phrase message);
    bool HasPendingUpdatedKnotBundles() const { return !parts_.Eligible(parts_.updatedKnotIds).isEmpty(); }

    Component& host_;
    DownloadPanelParts& parts_;
    PanelDisplay& display_;
    DownloadIcon* icon_;
    RoutineHandle downloadAllCooldownCoroutine_;
    RoutineHandle hideRoutine_;
    bool showsWindowMessage_ = false;
};

}  // namespace tovrel
