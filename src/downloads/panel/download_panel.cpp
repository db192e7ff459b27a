/*
 * Runs the two batches of the download manager and keeps buttons, progress bar and message in step
 * with them. Each batch holds the result of Occupy while it works, and CompleteDownloadAll follows
 * once that has been dropped. RefreshDownloadAllCooldownState is where the state of the window
 * becomes a button state and a message; batches, passing messages and the periodic watch all come
 * back to it. The flag isDownloadAllRunning keeps the batches apart, while hideRoutine_ and
 * showsWindowMessage_ settle whose message is on show.
 */
#include "downloads/panel/download_panel.h"

#include "catalogue/messages/load_status.h"
#include "downloads/panel/catalogue_survey.h"
#include "downloads/panel/download_all_batch.h"
#include "downloads/panel/updated_refresh.h"
#include "downloads/row/download_icon.h"
#include "downloads/store/bundle_store.h"

namespace tovrel {
namespace {

constexpr double PassingMessageSeconds = 3;
constexpr double WatchIntervalSeconds = 30;

Phrase NoTotalSize() {
    return panel_texts::Plain("Total size: N/A");
}

Phrase LoadingCatalogue() {
    return [](const QString& language) { return KnotLoadStatus::Copy(language, "catalogueLoading"); };
}

/// A resume fetches only what the window's run left; a remove-all since then leaves more missing than that.
Phrase ResumeMessage(const DownloadWindow& window, qsizetype resumable, const DownloadPanelParts& parts) {
    // With 5 ids to resume but 12 missing, the longer text names both numbers and the time left in
    // the window.
    const qsizetype missing = parts.GetMissingKnotIds(parts.UniqueIds()).size();
    if (missing <= resumable) return panel_texts::Resume(resumable);
    return panel_texts::ResumeSome(resumable, missing, window.Remaining());
}

}  // namespace

auto DownloadPanel::Occupy() {
    // A hide routine left from an earlier message would otherwise clear the bar and text of the
    // new batch.
    hideRoutine_.Stop();
    showsWindowMessage_ = false;
    parts_.cancelDownloadAll = false;
    ShowRunning(true);
    // This must follow ShowRunning(true): with the running flag set, the refresh disables the
    // button and goes no further.
    RefreshDownloadAllCooldownState(false);
    return Finally([this] { ShowRunning(false); });
}

void DownloadPanel::ShowRunning(bool running) {
    parts_.isDownloadAllRunning = running;
    SetActive(parts_.cancelControl, running);
    // The button state is worked out from the running flag, so the flag has to be set first.
    RefreshUpdatedKnotsButtonState();
    if (!icon_) return;
    if (running) {
        icon_->SetDownloadInProgress(0);
    } else {
        icon_->ResetDownloadUI();
    }
}

void DownloadPanel::CancelDownloadAll() {
    parts_.cancelDownloadAll = true;
    // The batch says at once that it is stopping; the downloads under way may take a while to end.
    SetActive(parts_.cancelControl, false);
}

void DownloadPanel::TryStartDownloadAll() {
    if (parts_.isDownloadAllRunning) return;
    const DownloadWindow window(parts_);
    DownloadWindow::Checkpoint checkpoint;
    // An open window with nothing to resume allows no run, so a click only brings up the window's
    // message.
    if (window.IsOpen() && window.GetResumableDownloadAllIds(checkpoint).isEmpty()) {
        RefreshDownloadAllCooldownState(true);
    } else {
        // The state of the window picks the kind of run: open means resume, closed means a fresh
        // one.
        host_.Start(DownloadAllAfterPopulate(window.IsOpen()));
    }
}

Routine DownloadPanel::DownloadAllAfterPopulate(bool resume) {
    Phrase lastWord;
    {
        const auto running = Occupy();
        // The batch notes the store's generation here, before the waits below, so a change during
        // them makes Run end without a message. Being declared after `running`, it is also
        // destroyed first, which stops its downloads before the panel shows itself as idle.
        DownloadAllBatch batch(host_, parts_, display_);
        display_.ShowMessage(LoadingCatalogue());
        co_await AutoPopulateKnotIdsCoroutine(false);
        // Before the scan has answered, every model would count as missing.
        co_await Until([] { return !BundleStore::IsScanning(); });
        lastWord = co_await batch.Run(resume);
    }
    // Called outside the block, because the refresh inside it would leave the button disabled
    // while a batch still counts as running.
    CompleteDownloadAll(lastWord);
}

void DownloadPanel::RefreshUpdatedKnotBundles() {
    if (parts_.isDownloadAllRunning) return;
    RefreshUpdatedKnotsButtonState();
    // The refresh just above has put the conditions for a start into `interactable`. A panel
    // without this button starts the routine with no such check.
    if (parts_.refreshUpdatedKnotsButton && !parts_.refreshUpdatedKnotsButton->interactable) return;
    host_.Start(RefreshUpdatedKnotBundlesCoroutine());
}

Routine DownloadPanel::RefreshUpdatedKnotBundlesCoroutine() {
    Phrase lastWord;
    {
        const auto running = Occupy();
        UpdatedRefresh refresh(host_, parts_, display_);
        lastWord = co_await refresh.Run();
    }
    CompleteDownloadAll(lastWord);
}

void DownloadPanel::CompleteDownloadAll(Phrase message) {
    if (message) ShowPassingMessage(std::move(message));
    // While a passing message is up, this updates only the button; the window's message waits for
    // the hide routine.
    RefreshDownloadAllCooldownState(true);
}

void DownloadPanel::ShowPassingMessage(Phrase message) {
    display_.ShowMessage(std::move(message));
    showsWindowMessage_ = false;
    // Restarting gives a new message its full three seconds, even if an earlier one was about to
    // go.
    host_.Restart(hideRoutine_, HideDownloadAllUIDelayed());
}

Routine DownloadPanel::HideDownloadAllUIDelayed() {
    co_await Seconds(PassingMessageSeconds);
    // This routine is the one that hideRoutine_ refers to. Unless the handle is cleared first, the
    // refresh below would find it running and not show the window's message.
    hideRoutine_ = {};
    display_.HideBar();
    display_.HideMessage();
    RefreshDownloadAllCooldownState(true);
}

Routine DownloadPanel::AutoPopulateKnotIdsCoroutine(bool updateTotalSize) {
    const std::optional<QStringList> ids = co_await FetchKnotIds(parts_.Language());
    // A failed request keeps the previous ids, but an answer without a usable list replaces them
    // with an empty one.
    if (ids) parts_.allKnotIds = *ids;
    RefreshDownloadAllCooldownState(true);
    if (!ids || ids->isEmpty()) {
        display_.SetTotalSizeText(NoTotalSize());
    } else if (updateTotalSize && parts_.totalSizeLabel) {
        co_await UpdateTotalDownloadSizeLabel();
    }
}

Routine DownloadPanel::UpdateTotalDownloadSizeLabel() {
    const QStringList ids = parts_.UniqueIds();
    const std::function<void(qsizetype)> onProgress = [&](qsizetype answered) {
        display_.SetTotalSizeText(panel_texts::Calculating(answered, ids.size()));
    };
    const std::optional<qint64> bytes = co_await EstimateTotalSize(ids, onProgress);
    display_.SetTotalSizeText(bytes ? panel_texts::TotalSize(*bytes) : NoTotalSize());
}

void DownloadPanel::RefreshDownloadAllCooldownState(bool showMessage) {
    if (!parts_.downloadAllButton) return;
    parts_.downloadAllButton->interactable = false;
    if (parts_.isDownloadAllRunning) return;

    const DownloadWindow window(parts_);
    DownloadWindow::Checkpoint checkpoint;
    const qsizetype resumable = window.GetResumableDownloadAllIds(checkpoint).size();
    // An open window still leaves the button usable if its run has something left to fetch.
    parts_.downloadAllButton->interactable = !window.IsOpen() || resumable > 0;

    // A passing message keeps its place until its own routine takes it down.
    if (!showMessage || hideRoutine_.IsRunning()) return;
    if (window.IsOpen()) {
        display_.ShowMessage(resumable > 0 ? ResumeMessage(window, resumable, parts_) : window.EndedMessage());
    } else if (showsWindowMessage_) {
        display_.HideMessage();
    }
    showsWindowMessage_ = window.IsOpen();
}

void DownloadPanel::RefreshUpdatedKnotsButtonState() const {
    if (!parts_.refreshUpdatedKnotsButton) return;
    parts_.refreshUpdatedKnotsButton->interactable =
        !parts_.isDownloadAllRunning && BundleStore::IsIndexReady() && HasPendingUpdatedKnotBundles();
}

void DownloadPanel::StartWatching() {
    // Whatever was on show belonged to routines that ended when the panel was switched off.
    if (!parts_.isDownloadAllRunning) display_.HideBar();
    if (parts_.downloadAllButton) host_.Restart(downloadAllCooldownCoroutine_, WatchDownloadAllCooldown());
}

Routine DownloadPanel::WatchDownloadAllCooldown() {
    while (parts_.downloadAllButton) {
        RefreshDownloadAllCooldownState(true);
        // The window closes by the passing of time alone, so its state has to be looked at again
        // at intervals.
        co_await RealSeconds(WatchIntervalSeconds);
    }
}

}  // namespace tovrel
