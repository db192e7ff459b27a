/*
 * Fetches the missing bundles of the catalogue in one run, with retries and a limit on downloads
 * at a time. Run chooses the ids, either all that are missing or what an open window can resume,
 * and WorkThrough feeds them from the queue to StartDownload. An attempt is reserved in the
 * checkpoint there before Download begins, and a failed id returns to the queue until its budget
 * is used up. Installed ids gather in unrecorded_ until Record saves them. After waits,
 * OwnsItsWork is asked again, since a later run or a new store generation ends this one's claim.
 */
#include "downloads/panel/download_all_batch.h"

#include "downloads/store/bundle_fetch.h"
#include "downloads/store/bundle_store.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"

namespace tovrel {

DownloadAllBatch::DownloadAllBatch(Component& host, const DownloadPanelParts& parts, PanelDisplay& display)
    : parts_(parts),
      display_(display),
      run_(++downloadAllRun_),
      generation_(BundleStore::Generation()),
      queue_(host, parts.maxConcurrentDownloads) {}

Async<Phrase> DownloadAllBatch::Run(bool resume) {
    // The empty phrase tells the panel to show no closing message.
    if (!OwnsItsWork()) co_return nullptr;
    ids_ = parts_.UniqueIds();
    if (ids_.isEmpty()) co_return panel_texts::Plain("No 3D knots found.");

    QStringList wanted = parts_.GetMissingKnotIds(ids_);
    // With 40 ids of which 12 are missing, the bar starts at 28 of 40.
    const qsizetype done = ids_.size() - wanted.size();
    display_.ShowProgress(done, ids_.size(), panel_texts::Starting(done, ids_.size()));

    if (resume) {
        // This also loads checkpoint_, which the reservations in Record build on.
        wanted = DownloadWindow(parts_).GetResumableDownloadAllIds(checkpoint_);
        wanted.removeIf([this](const QString& id) { return !ids_.contains(id); });
        if (wanted.isEmpty()) co_return panel_texts::Progress(done, ids_.size());
    } else if (!wanted.isEmpty()) {
        const auto begun = DownloadWindow::Open(wanted);
        // Without a checkpoint no request could be counted, so nothing is fetched and all wanted
        // ids are reported as failed.
        if (!begun) co_return panel_texts::Progress(done, ids_.size(), wanted.size());
        checkpoint_ = *begun;
    }

    co_await WorkThrough(wanted);
    co_return OwnsItsWork() ? Summary() : Phrase();
}

Routine DownloadAllBatch::WorkThrough(QStringList wanted) {
    for (const QString& id : wanted) queue_.Add(id);
    double secondsOffline = 0;
    while (queue_.HasWork() && secondsOffline <= DownloadAllOfflineWaitSeconds && !parts_.cancelDownloadAll &&
           OwnsItsWork()) {
        const bool online = Device::Current().IsReachable();
        // The exchange gives the old flag, and that equals `online` exactly when the state has
        // flipped. Going offline, the old flag is false and so is `online`, so the text is redrawn
        // once and not every frame.
        if (std::exchange(waitingForConnection_, !online) == online) ShowProgress();
        if (const auto id = online ? queue_.Take() : std::nullopt) {
            // The reservation is awaited here, so the loop cannot begin a second Record while one
            // is writing.
            co_await StartDownload(*id);
        } else if (!unrecorded_.isEmpty()) {
            co_await Record();
        } else {
            // Offline time counts only while no download is active. It adds up over the whole run
            // and does not start again from zero when the connection returns.
            if (!online && !queue_.IsActive()) secondsOffline += Time::RealDelta();
            co_await NextFrame();
        }
    }
    endedOffline_ = secondsOffline > DownloadAllOfflineWaitSeconds;
    waitingForConnection_ = false;
    if (OwnsItsWork()) ShowProgress();
    // Downloads that are still active may add to unrecorded_, so the last Record has to come after
    // them.
    co_await Until([this] { return !queue_.IsActive(); });
    co_await Record();
}

Routine DownloadAllBatch::StartDownload(QString id) {
    // A bundle that is already there costs no attempt and is only marked as done.
    if (BundleStore::IsBundleDownloadedCached(id)) {
        unrecorded_ << id;
        co_return ShowProgress();
    }
    const bool reserved = co_await Record(id);
    // Ownership can be lost while the checkpoint is being written. An id whose reservation is
    // refused is not queued again in this run.
    if (reserved && OwnsItsWork()) queue_.Run(Download(id));
}

Async<bool> DownloadAllBatch::Record(QString id) {
    // The task works on its own copy of the checkpoint and takes the list of installed ids with
    // it. Ids that finish in the meantime go into the emptied list and wait for the next Record.
    auto saving = RunTask([checkpoint = checkpoint_, installed = std::exchange(unrecorded_, {}), id]() mutable {
        for (const QString& done : installed) DownloadWindow::MarkDone(checkpoint, done);
        const bool reserved = DownloadWindow::ReserveAttempt(checkpoint, id);
        return std::pair(std::move(checkpoint), reserved);
    });
    auto saved = co_await saving;
    // The whole checkpoint is replaced, so two overlapping saves would lose the changes of one.
    checkpoint_ = std::move(saved.first);
    co_return saved.second;
}

Routine DownloadAllBatch::Download(QString id) {
    const std::function<bool()> owner = [this] { return OwnsItsWork(); };
    const bool installed = co_await DownloadKnotBundleByIdWithCallbackEnhanced(id, false, owner);
    if (!OwnsItsWork()) co_return;

    const int requests = checkpoint_.Find(id)->attempts;
    if (installed) {
        unrecorded_ << id;
    } else if (parts_.cancelDownloadAll || requests >= DownloadAllRecovery::RequestBudget) {
        Log::Error(
            QString("Download All: %1 not installed after %2 requests this window").arg(id, QString::number(requests)));
    } else {
        // The retry passes through StartDownload again and so reserves another attempt. The delay
        // leaves room for other ids to go first.
        queue_.Add(id, DownloadAllRetryDelaySeconds);
    }
    ShowProgress();
}

Phrase DownloadAllBatch::Summary() {
    ShowProgress();
    const QStringList missing = parts_.GetMissingKnotIds(ids_);
    if (missing.isEmpty()) return panel_texts::Plain("All 3D Knots are downloaded");
    const qsizetype done = ids_.size() - missing.size();
    // What was stopped or never reached the host has not failed.
    if (parts_.cancelDownloadAll) return panel_texts::Stopped(done, ids_.size());
    // Both early returns come before the failure count, because ids that were not tried also have
    // unfinished entries.
    if (endedOffline_) return panel_texts::EndedOffline(done, ids_.size());
    const qsizetype failed = DownloadWindow::CountDownloadAllFailures(checkpoint_, missing);
    if (failed > 0) Log::Warning("Still missing after download-all: " + missing.join(", "));
    return panel_texts::Progress(done, ids_.size(), failed);
}

void DownloadAllBatch::ShowProgress() {
    const qsizetype done = std::ranges::count_if(ids_, BundleStore::IsBundleDownloadedCached);
    const qsizetype total = ids_.size();
    display_.ShowProgress(done, total,
                          parts_.cancelDownloadAll ? panel_texts::Stopping(done, total)
                          : waitingForConnection_  ? panel_texts::WaitingForConnection(done, total)
                                                   : panel_texts::Progress(done, total));
}

bool DownloadAllBatch::OwnsItsWork() const {
    return run_ == downloadAllRun_ && generation_ == BundleStore::Generation();
}

}  // namespace tovrel
