/*
 * Downloads the models named as updated once more, several at a time, and reports the outcome as a
 * phrase. Run fills the queue, starts downloads as places come free, and waits for the last of
 * them; Download counts its result and puts a failed id back for another try. The store's
 * generation is noted at the start, and when it has changed, late results are ignored and Run ends
 * without a message.
 */
#include "downloads/panel/updated_refresh.h"

#include "downloads/store/bundle_fetch.h"
#include "downloads/store/bundle_store.h"
#include "downloads/store/download_all_recovery.h"
#include "engine/base/log.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"

namespace tovrel {
namespace {

// Includes the first try: three failures are queued again, the fourth is final.
constexpr int MaxAttempts = 4;

}  // namespace

UpdatedRefresh::UpdatedRefresh(Component& host, const DownloadPanelParts& parts, PanelDisplay& display)
    : parts_(parts),
      display_(display),
      generation_(BundleStore::Generation()),
      ids_(parts.Eligible(parts.updatedKnotIds)),
      queue_(host, parts.maxConcurrentDownloads) {}

Async<Phrase> UpdatedRefresh::Run() {
    // A default object excludes nothing, so this counts the excluded knots too. With 10 listed and
    // 2 excluded, 8 are refreshed and 2 reported as skipped.
    const qsizetype listed = DownloadableKnots().Eligible(parts_.updatedKnotIds).size();
    if (listed == 0) co_return panel_texts::Plain("No updated 3D knots set.");

    display_.ShowProgress(0, ids_.size(), panel_texts::RefreshStarting(ids_.size()));
    for (const QString& id : ids_) queue_.Add(id);
    while (queue_.HasWork() && !parts_.cancelDownloadAll) {
        while (const auto id = queue_.Take()) queue_.Run(Download(*id));
        co_await NextFrame();
    }
    if (generation_ == BundleStore::Generation()) ShowProgress();
    // Downloads under way use this object's members, so Run must not end before them, even when
    // cancelled.
    co_await Until([this] { return !queue_.IsActive(); });
    if (generation_ != BundleStore::Generation()) co_return nullptr;
    co_return panel_texts::RefreshEnded(refreshed_, ids_.size(), failed_, listed - ids_.size());
}

Routine UpdatedRefresh::Download(QString id) {
    BundleStore::Claim claim(id);
    const bool installed = co_await DownloadKnotBundleByIdWithCallbackEnhanced(id, true, nullptr);
    // Must come before the bookkeeping, or a model that was removed meanwhile would be recorded as
    // completed.
    if (generation_ != BundleStore::Generation()) co_return;

    if (installed) {
        ++refreshed_;
        BundleStore::SetState(id, BundleStore::DownloadState::Completed);
        // Written only after success, so a failed knot keeps its earlier version mark.
        DownloadAllRecovery::SetPref(GetBundleVersionKey(id), GetUpdatedBundlesVersionToken());
    } else if (const int attempts = ++failedRequests_[id]; attempts >= MaxAttempts || parts_.cancelDownloadAll) {
        // A cancel makes even a first failure final, since Run no longer takes ids from the queue.
        ++failed_;
        claim.GiveUp();
        Log::Error(QString("Permanently failed to refresh %1 after %2 attempts").arg(id, QString::number(attempts)));
    } else {
        Log::Info(QString("Queuing refresh retry %1 for %2").arg(QString::number(attempts), id));
        queue_.Add(id);
    }
    ShowProgress();
}

void UpdatedRefresh::ShowProgress() {
    const qsizetype total = ids_.size();
    display_.ShowProgress(refreshed_, total,
                          parts_.cancelDownloadAll ? panel_texts::Stopping(refreshed_, total)
                                                   : panel_texts::Progress(refreshed_, total, failed_));
}

QString UpdatedRefresh::GetUpdatedBundlesVersionToken() const {
    return IsBlank(parts_.updatedBundlesVersion) ? Device::Current().Info().appVersion
                                                 : parts_.updatedBundlesVersion.trimmed();
}

}  // namespace tovrel
