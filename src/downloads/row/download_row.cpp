/*
 * Runs the download of one knot for a row, and paints the row's icon from the state in
 * BundleStore. Download and ForceRedownload start a coroutine that claims the knot, fetches it and
 * reports failures through onFailed. The knot being fetched and the one shown may differ: the
 * coroutines keep their own id, while Paint reads currentKnotId. Sync reconciles the stored state
 * with the index, and Follow calls it when the row's label or the index revision has changed.
 */
#include "downloads/row/download_row.h"

#include "downloads/row/viewer_reload.h"
#include "downloads/store/bundle_fetch.h"
#include "downloads/store/bundle_store.h"
#include "engine/base/log.h"

namespace tovrel {
namespace {

using DownloadState = BundleStore::DownloadState;
using Outcome = BundleFetch::Outcome;
using Result = BundleFetch::Result;

// Counts the first try too, so there are at most two retries.
constexpr int MaxAttempts = 3;
constexpr float StallSeconds = 10;
constexpr double RetryDelaySeconds = 2;

/// Tries until the bundle is installed, a request stalls, the knot is no longer in progress or the attempts are used
/// up, and gives the last try's result.
Async<Result> FetchWithRetries(QString id, const BundleStore::Claim* claim) {
    const BundleFetch fetch{.knotId = id,
                            .stallSeconds = StallSeconds,
                            .owner =
                                [&id, generation = BundleStore::Generation()] {
                                    // Both must hold. A changed generation ends the fetch even if
                                    // the knot has been put in progress again since; a changed
                                    // state ends it within the same generation.
                                    return generation == BundleStore::Generation() &&
                                           BundleStore::StateOf(id) == DownloadState::InProgress;
                                },
                            .onProgress = [claim](float progress) { claim->Report(progress); }};

    for (int attempt = 1; fetch.owner(); ++attempt) {
        const Result result = co_await FetchBundle(fetch);
        if (result.outcome == Outcome::Unusable) {
            Log::Error("Downloaded data for " + id + " is not a usable bundle");
        } else if (result.outcome == Outcome::RequestFailed) {
            Log::Warning(QString("Download failed for %1 (attempt %2/%3): %4")
                             .arg(id, QString::number(attempt), QString::number(MaxAttempts), result.error));
        } else {
            co_return result;
        }
        if (attempt == MaxAttempts) co_return result;
        // Unusable data is fetched again without a pause. After the pause the loop asks the owner
        // again, so a download dropped during those 2 seconds sends no further request and ends as
        // Abandoned.
        if (result.outcome == Outcome::RequestFailed) {
            Log::Info("Retrying download for " + id + " in 2 seconds...");
            co_await Seconds(RetryDelaySeconds);
        }
    }
    co_return Result{Outcome::Abandoned};
}

DownloadFailure FailureOf(const Result& result, const QString& id) {
    using enum DownloadFailure::Kind;
    // The outcome comes first, because data can be damaged although the host answered with 200.
    // Otherwise a status of 404 gives Host, while 0, when no answer came, or a stall after a 200
    // gives Connection.
    const DownloadFailure::Kind kind = result.outcome == Outcome::Unusable ? DamagedData
                                       : result.status >= 400              ? Host
                                                                           : Connection;
    // Whether a model is kept is read from the index after the fetch has ended, not remembered
    // from its start.
    return {kind, BundleStore::IsBundleDownloadedCached(id)};
}

}  // namespace

// The caller must hold the guard in a named local, or the flag would be cleared before the first
// wait. The return type is deduced, so this definition has to stay above the coroutines that call
// it.
auto DownloadRow::Occupy(const QString& id) {
    downloadingId_ = id;
    parts_.isDownloadInProgress = true;
    return Finally([this] { parts_.isDownloadInProgress = false; });
}

void DownloadRow::Download(const Label& knotIdText) {
    const QString id = knotIdText.text.trimmed();
    if (!BundleStore::IsStorableId(id)) return;
    // Set even if the request is ignored below, since the running download may belong to another
    // knot than the one just pressed.
    parts_.currentKnotId = id;
    if (parts_.isDownloadInProgress) return Log::Info("Download already in progress for " + id + ", ignoring request");
    if (BundleStore::IsBundleDownloadedCached(id)) {
        BundleStore::SetState(id, DownloadState::Completed);
    } else {
        download_ = host_.Start(DownloadKnotBundleCoroutine(id, knotIdText));
    }
    Paint();
}

// Takes the id by value, because the label may show another knot by the time the fetch ends.
Routine DownloadRow::DownloadKnotBundleCoroutine(QString id, Ref<const Label> source) {
    const auto occupied = Occupy(id);
    // The claim has to precede the fetch: FetchWithRetries tests for InProgress before its first
    // request, and without that state would end as Abandoned at once.
    BundleStore::Claim claim(id);
    const Result result = co_await FetchWithRetries(id, &claim);

    // Another row or a batch may have been quicker.
    if (BundleStore::IsBundleDownloadedCached(id)) {
        // So the index decides here and not the result: even a failed or abandoned fetch counts as
        // a success once the bundle is there.
        BundleStore::SetState(id, DownloadState::Completed);
        Log::Info("Successfully downloaded: " + id);
        ReloadKnotViewerIfShowing(id, source, host_.Object());
    } else if (result.outcome == Outcome::Abandoned) {
        Log::Info("Download for " + id + " was interrupted externally");
    } else if (result.outcome == Outcome::Stalled) {
        Log::Warning("Download for " + id + " was interrupted");
        parts_.onFailed.Emit(FailureOf(result, id));
    } else {
        claim.GiveUp();
        Log::Error(QString("Failed to download %1 after %2 attempts").arg(id, QString::number(MaxAttempts)));
        parts_.onFailed.Emit(FailureOf(result, id));
    }
}

void DownloadRow::ForceRedownload(const QString& knotId) {
    const QString id = knotId.trimmed();
    if (!BundleStore::IsStorableId(id)) return;
    if (parts_.isDownloadInProgress) {
        // Names both knots, as the running download may be for a different one.
        return Log::Info("Download already in progress for " + downloadingId_ + ", ignoring force re-download for " +
                         id);
    }
    // Unlike in Download, the shown knot changes only once the request is accepted.
    parts_.currentKnotId = id;
    download_ = host_.Start(ForceRedownloadKnotCoroutine(id));
    Paint();
}

Routine DownloadRow::ForceRedownloadKnotCoroutine(QString id) {
    const auto occupied = Occupy(id);
    // Taken before the wait and compared after it. If the generation has changed meanwhile, this
    // coroutine must neither set a state nor report a failure.
    const int generation = BundleStore::Generation();
    BundleStore::Claim claim(id);
    // Forcing skips the check that would answer Installed without a request. This is a single try
    // with the default stall limit of 15 seconds, where Download makes up to three with 10.
    // Without an owner, only a changed generation abandons it.
    const Result result = co_await DownloadKnotBundleById(id, true, nullptr);
    if (generation != BundleStore::Generation()) co_return;

    // The index cannot decide here, since it may still list the earlier model; only the outcome
    // tells whether the new one was installed.
    if (result.outcome == Outcome::Installed) {
        BundleStore::SetState(id, DownloadState::Completed);
        Log::Info("Force re-downloaded bundle: " + id);
        ReloadKnotViewerIfShowing(id, parts_.syncKnotID, host_.Object());
    } else {
        // The model that was installed stays so, and the row says it is.
        claim.GiveUp();
        Log::Error("Force re-download failed for " + id);
        parts_.onFailed.Emit(FailureOf(result, id));
    }
}

// With syncKnotID, its text replaces the current id on each call. Without it, a child label is
// used only while the current id is empty, so an id set by a download stays. The text is stored as
// it stands, for Follow to compare with the label, and trimmed only in the result.
QString DownloadRow::ResolveCurrentKnotId() {
    if (parts_.syncKnotID) {
        parts_.currentKnotId = parts_.syncKnotID->text;
    } else if (const Label* label = host_.Object().GetInChildren<Label>(); label && parts_.currentKnotId.isEmpty()) {
        parts_.currentKnotId = label->text;
    }
    return parts_.currentKnotId.trimmed();
}

void DownloadRow::Sync() {
    const QString id = ResolveCurrentKnotId();
    syncedRevision_ = BundleStore::IndexRevision();
    // A knot with live progress is left to its download. Without progress, InProgress has no
    // download behind it and becomes Interrupted, unless the index lists the knot, which has made
    // it Completed just before.
    if (!BundleStore::ProgressOf(id)) {
        if (BundleStore::IsBundleDownloadedCached(id)) BundleStore::SetState(id, DownloadState::Completed);
        if (BundleStore::StateOf(id) == DownloadState::InProgress)
            BundleStore::SetState(id, DownloadState::Interrupted);
    }
    if (parts_.verboseLogging) {
        Log::Info("SyncUIToCurrentState triggered for " + id + ", state " +
                  QString::number(int(BundleStore::StateOf(id))));
    }
    Paint();
}

void DownloadRow::Follow() {
    const bool recycled = parts_.syncKnotID && parts_.syncKnotID->text != parts_.currentKnotId;
    if (recycled || syncedRevision_ != BundleStore::IndexRevision()) {
        Sync();
    } else {
        Paint();
    }
}

// Being in the index is not enough: a model that is being fetched again is still listed there, so
// live progress hides the completed sign, and so does the state Failed.
bool DownloadRow::ShowsCompleted() const {
    const QString& id = parts_.currentKnotId;
    return BundleStore::IsBundleDownloadedCached(id) && !BundleStore::ProgressOf(id) &&
           BundleStore::StateOf(id) != DownloadState::Failed;
}

void DownloadRow::Paint() {
    if (const auto progress = BundleStore::ProgressOf(parts_.currentKnotId)) {
        icon_.SetDownloadInProgress(*progress);
    } else if (ShowsCompleted()) {
        icon_.SetDownloadComplete();
    } else {
        icon_.ResetDownloadUI();
    }
}

}  // namespace tovrel
