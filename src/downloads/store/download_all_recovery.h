#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QHash>
#include <QStringList>

#include "engine/io/json_record.h"

namespace tovrel {

/// What lets downloads survive an interruption: the test that tells a whole bundle from part of one, and the
/// checkpoint of a download-all run. Knows nothing of the scene.
class DownloadAllRecovery {
public:
    // Bundle files; safe on any thread.

    static inline const QString BundlePlatform = QStringLiteral("Android");
    static QString DataRoot();

    /// The file size that the header in the first `length` bytes declares, or -1 if they hold no whole header.
    static qint64 DeclaredSize(const QByteArray& d, qsizetype length);
    static bool IsValidBundleBytes(const QByteArray& data);
    /// Reads the header only. Never throws.
    static bool IsValidBundleFile(const QString& path);
    /// Moves `temp` over `savePath` if it is a whole bundle, and tells whether it did. Throws FileError.
    static bool Promote(const QString& temp, const QString& savePath);

    /// The CRCs of the published bundles, by platform + "/" + knot id.
    static const QHash<QString, quint32>& KnownCrc();
    /// 0 when none is known.
    static quint32 ExpectedCrc(const QString& knotId);

    // The checkpoint. Whatever changes it saves it, and throws FileError when that fails.

    /// How often one knot may be requested in one window.
    static constexpr int RequestBudget = 4;

    struct Entry {
        QString id;
        int attempts = 0;
        bool done = false;

        TOVREL_JSON_FIELDS(id, attempts, done)
    };

    struct Checkpoint {
        int version = 0;
        /// Unix seconds.
        qint64 windowStartUtc = 0;
        bool legacyRescue = false;
        std::vector<Entry> entries;

        TOVREL_JSON_FIELDS(version, windowStartUtc, legacyRescue, entries)
        Entry* Find(const QString& id);
    };

    enum class LoadResult { Missing, Valid, Corrupt };
    using InstalledTest = std::function<bool(const QString& id)>;

    /// Fills `checkpoint` only from a valid file. Never throws.
    static LoadResult Load(const QString& path, Checkpoint& checkpoint);
    /// Refuses to overwrite a later window's file, and merges one of the same window into `checkpoint`.
    static void Save(const QString& path, Checkpoint& checkpoint);
    /// Attempts never go down, and a done mark is never lost.
    static void Merge(Checkpoint& into, const Checkpoint& saved);
    /// None, and nothing written, without a usable id. A rescued id has one request left.
    static std::optional<Checkpoint> Begin(const QString& path, qint64 windowStartUtc, const QStringList& missingIds,
                                           bool legacyRescue);

    static QStringList Resumable(const Checkpoint& checkpoint, qint64 windowStartUtc, const InstalledTest& isInstalled);
    /// Counts a request before it is made; false when none may be.
    static bool ReserveAttempt(const QString& path, Checkpoint& checkpoint, const QString& id);
    static void MarkDone(const QString& path, Checkpoint& checkpoint, const QString& id);
    /// Marks what is installed as done, and tells whether that changed anything.
    static bool Reconcile(const QString& path, Checkpoint& checkpoint, qint64 windowStartUtc,
                          const InstalledTest& isInstalled);
    static int DoneCount(const Checkpoint& checkpoint);

    static QString GetPref(const QString& key, const QString& fallback);
    /// Saves at once.
    static void SetPref(const QString& key, const QString& value);
};

}  // namespace tovrel
