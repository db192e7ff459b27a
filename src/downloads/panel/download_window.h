#pragma once

#include <chrono>

#include "downloads/panel/panel_parts.h"
#include "downloads/panel/panel_texts.h"
#include "downloads/store/download_all_recovery.h"

namespace tovrel {

/// The hours after a fresh download-all run, in which that run can be resumed but no other started. Its state is all
/// on the disk: a preference with its start, and the checkpoint. Failures to write the latter are logged.
class DownloadWindow {
public:
    using Checkpoint = DownloadAllRecovery::Checkpoint;

    static inline const QString DownloadAllLastStartedPrefKey = QStringLiteral("DownloadAllLastStartedUtc");
    static inline const QString DownloadAllLegacyRescuePrefKey = QStringLiteral("DownloadAllRecoveryLegacyRescueV1");

    explicit DownloadWindow(const DownloadPanelParts& parts) : parts_(parts) {}

    static QString DownloadAllRecoveryPath();
    /// Unix seconds; 0 when there has been no window.
    static qint64 DownloadAllWindowStart();
    static std::chrono::seconds GetDownloadAllCooldownRemaining(float cooldownHours);
    static void StartDownloadAllCooldown(qint64 startedUnixSeconds);

    bool IsOpen() const { return Remaining().count() > 0; }
    /// Zero when the window is not open.
    std::chrono::seconds Remaining() const { return GetDownloadAllCooldownRemaining(parts_.downloadAllCooldownHours); }
    /// Opens a window now for a run that fetches `ids`; none opens if its checkpoint cannot be written.
    static std::optional<Checkpoint> Open(const QStringList& ids);
    /// The ids that may be resumed now, and the checkpoint that holds them.
    QStringList GetResumableDownloadAllIds(Checkpoint& checkpoint) const;
    /// When a fresh run will be possible, after what the last one failed to fetch.
    Phrase EndedMessage() const;

    /// These two are safe on any thread.
    static bool ReserveAttempt(Checkpoint& checkpoint, const QString& id);
    static void MarkDone(Checkpoint& checkpoint, const QString& id);
    /// How many of `missingIds` the checkpoint's run was to fetch and did not.
    static qsizetype CountDownloadAllFailures(const Checkpoint& checkpoint, const QStringList& missingIds);

private:
    std::optional<Checkpoint> RescueLegacyWindow() const;

    const DownloadPanelParts& parts_;
};

}  // namespace tovrel
