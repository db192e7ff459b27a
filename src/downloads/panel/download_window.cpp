/*
 * Keeps the record of a download-all run across restarts and works out from it what may happen
 * now. The start preference says whether a window is open, and the checkpoint file says which ids
 * its run still has to fetch; the two belong together when their start times agree. Open writes
 * both, GetResumableDownloadAllIds reads them back and reconciles them with the installed bundles,
 * and the batch reports its progress through ReserveAttempt and MarkDone. Writes go through
 * TryRecord, which turns a file error into an empty result.
 */
#include "downloads/panel/download_window.h"

#include "downloads/store/bundle_store.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/text.h"

namespace tovrel {
namespace {

using Checkpoint = DownloadWindow::Checkpoint;
using Recovery = DownloadAllRecovery;

/// Gives what `write` gives, or an empty value after logging why it failed.
template <class Write>
auto TryRecord(Write write) -> decltype(write(QString())) {
    try {
        return write(DownloadWindow::DownloadAllRecoveryPath());
    } catch (const FileError& error) {
        Log::Warning("[Download All] Could not save the batch checkpoint: " + ErrorText(error));
        // The empty value is nullopt for Open and false for ReserveAttempt, so callers take a
        // failed write as a refusal.
        return decltype(write(QString()))();
    }
}

}  // namespace

QString DownloadWindow::DownloadAllRecoveryPath() {
    return Paths::Join(Recovery::DataRoot(), "AssetBundles", "download_all_batch.json");
}

qint64 DownloadWindow::DownloadAllWindowStart() {
    // An absent, unreadable or negative preference counts as 0, which means no window.
    return std::max<qint64>(ParseInt64(Recovery::GetPref(DownloadAllLastStartedPrefKey, "0")).value_or(0), 0);
}

std::chrono::seconds DownloadWindow::GetDownloadAllCooldownRemaining(float cooldownHours) {
    const qint64 start = DownloadAllWindowStart();
    if (start == 0) return {};
    // Lengths under an hour are raised to one hour. With 24 hours the length is 86400 seconds, so
    // 3600 seconds after the start 82800 remain.
    const qint64 length = std::llround(std::max(cooldownHours, 1.0F) * 3600.0);
    return std::chrono::seconds(std::max<qint64>(length - (QDateTime::currentSecsSinceEpoch() - start), 0));
}

void DownloadWindow::StartDownloadAllCooldown(qint64 startedUnixSeconds) {
    Recovery::SetPref(DownloadAllLastStartedPrefKey, QString::number(startedUnixSeconds));
}

std::optional<Checkpoint> DownloadWindow::Open(const QStringList& ids) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    auto checkpoint = TryRecord([&](const QString& path) { return Recovery::Begin(path, now, ids, false); });
    // The preference is set only after the checkpoint has been written; the other order could
    // leave a window open with nothing to resume.
    if (checkpoint) StartDownloadAllCooldown(now);
    return checkpoint;
}

std::optional<Checkpoint> DownloadWindow::RescueLegacyWindow() const {
    if (parts_.allKnotIds.isEmpty() || Recovery::GetPref(DownloadAllLegacyRescuePrefKey, {}) == u"1")
        return std::nullopt;
    // Set before the write, so the rescue is tried once, whatever comes of it.
    Recovery::SetPref(DownloadAllLegacyRescuePrefKey, "1");
    const QStringList missing = parts_.GetMissingKnotIds(parts_.UniqueIds());
    return TryRecord(
        [&](const QString& path) { return Recovery::Begin(path, DownloadAllWindowStart(), missing, true); });
}

QStringList DownloadWindow::GetResumableDownloadAllIds(Checkpoint& checkpoint) const {
    // Cleared first, so that a caller gets an empty checkpoint on the early return too.
    checkpoint = {};
    if (!IsOpen() || !BundleStore::IsIndexReady()) return {};
    // Only a missing file leads to the rescue; other load results go on with what Load left in the
    // checkpoint.
    if (Recovery::Load(DownloadAllRecoveryPath(), checkpoint) == Recovery::LoadResult::Missing) {
        checkpoint = RescueLegacyWindow().value_or(Checkpoint());
    }
    const qint64 start = DownloadAllWindowStart();
    const Recovery::InstalledTest isInstalled = BundleStore::IsBundleDownloadedCached;
    // The result is not needed: if this write fails, the error is logged and the ids are still
    // worked out below.
    TryRecord([&](const QString& path) { return Recovery::Reconcile(path, checkpoint, start, isInstalled); });
    return parts_.Eligible(Recovery::Resumable(checkpoint, start, isInstalled));
}

Phrase DownloadWindow::EndedMessage() const {
    Phrase cooldown = panel_texts::Cooldown(Remaining());
    Checkpoint checkpoint;
    Recovery::Load(DownloadAllRecoveryPath(), checkpoint);
    // A checkpoint from another window says nothing about this one, so its failures are left out.
    if (!BundleStore::IsIndexReady() || checkpoint.windowStartUtc != DownloadAllWindowStart()) return cooldown;

    const QStringList ids = parts_.UniqueIds();
    const QStringList missing = parts_.GetMissingKnotIds(ids);
    const qsizetype failed = CountDownloadAllFailures(checkpoint, missing);
    if (failed == 0) return cooldown;
    // With 40 ids, 3 of them missing and unfinished in the checkpoint, the first line reports 37
    // of 40 and 3 failed, and the cooldown follows below it.
    return panel_texts::Joined(panel_texts::Progress(ids.size() - missing.size(), ids.size(), failed), "\n", cooldown);
}

bool DownloadWindow::ReserveAttempt(Checkpoint& checkpoint, const QString& id) {
    return TryRecord([&](const QString& path) { return Recovery::ReserveAttempt(path, checkpoint, id); });
}

void DownloadWindow::MarkDone(Checkpoint& checkpoint, const QString& id) {
    TryRecord([&](const QString& path) { Recovery::MarkDone(path, checkpoint, id); });
}

qsizetype DownloadWindow::CountDownloadAllFailures(const Checkpoint& checkpoint, const QStringList& missingIds) {
    // Missing ids without an entry do not count, nor do those marked done and removed since. If a,
    // b and c are missing, a is unfinished, b is done and c has no entry, the result is 1.
    return std::ranges::count_if(
        checkpoint.entries, [&](const Recovery::Entry& entry) { return !entry.done && missingIds.contains(entry.id); });
}

}  // namespace tovrel
