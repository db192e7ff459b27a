/*
 * Deletes downloaded bundles from the disk and keeps the records of `BundleStore` in step with it.
 * A bulk removal first drops running downloads, then walks the folder, and finally marks the index
 * as unknown, so that a new scan can rebuild it. Removing one bundle lets a file error reach the
 * caller, while the bulk removal and the legacy cleanup log it instead.
 */
#include "downloads/store/bundle_removal.h"

#include <QElapsedTimer>

#include "downloads/store/bundle_store.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"

namespace tovrel {
namespace {

const QString LegacyCdnProtectionCleanupPrefKey = "LegacyCdnProtectionCleanupV1";

void WarnUndeleted(const QString& path, const FileError& error) {
    Log::Warning("[Manual Download] Could not delete '" + path + "': " + ErrorText(error));
}

bool Delete(const QString& path) {
    try {
        Files::Delete(path);
        return true;
    } catch (const FileError& error) {
        WarnUndeleted(path, error);
        return false;
    }
}

bool IsLeftover(const QString& path) {
    return path.endsWith(u".bundle.download") || path.endsWith(u".bundle.recompress") ||
           path.endsWith(u".bundle.unusable");
}

// The file goes first, so a failed deletion leaves its id in the index. Recording the removal also
// keeps a scan that is still running from listing the model again.
void RemoveBundleFile(const QString& path, const QSet<QString>& keptIds, RemovalCounts& counts) {
    const QString id = Paths::Stem(path);
    if (keptIds.contains(id)) {
        ++counts.kept;
    } else if (Delete(path)) {
        ++counts.deleted;
        BundleStore::MarkBundleDeleted(id);
    } else {
        ++counts.failed;
    }
}

}  // namespace

// The new generation has to come first, as downloads compare it before they keep a result.
RemovalCounts RemoveBundles(const QSet<QString>& keptIds) {
    BundleStore::InvalidateDownloads();
    const QString folder = BundleStore::GetBundleSaveDirectory();
    RemovalCounts counts;
    try {
        for (const QString& path : Files::List(folder)) {
            if (path.endsWith(u".bundle")) RemoveBundleFile(path, keptIds, counts);
            if (IsLeftover(path)) Delete(path);
        }
    } catch (const FileError& error) {
        WarnUndeleted(folder, error);
        // Listing failed, so nothing is known about the single files. The last known count stands
        // in for them, with at least 1 so that the failure shows: 12 stays 12, and -1 for unknown
        // becomes 1.
        counts.failed = std::max(BundleStore::CachedBundleCount(), 1);
    }
    // Must follow the loop, because each recorded removal publishes a count again, and must follow
    // the use of the cached count above, which it resets to -1.
    BundleStore::MarkDownloadedBundleCountDirty();
    Log::Info(
        QString("[Manual Download] Removed %1 downloaded 3D knot bundle(s) from %2").arg(counts.deleted).arg(folder));
    return counts;
}

void RemoveBundle(const QString& knotId) {
    const QString path = BundleStore::GetBundleSavePath(knotId);
    if (!BundleStore::IsStorableId(knotId) || !Files::Exists(path)) {
        return Log::Warning("Bundle not found for deletion: " + path);
    }
    Files::Delete(path);
    BundleStore::MarkBundleDeleted(knotId);
    // Needed besides the index entry, since a state of `Completed` alone makes a knot count as
    // downloaded.
    BundleStore::SetState(knotId, BundleStore::DownloadState::NotStarted);
    Log::Info("Deleted bundle: " + path);
}

void RemoveLegacyCdnProtectionData() {
    if (Preferences::GetInt(LegacyCdnProtectionCleanupPrefKey) == 1) return;
    QElapsedTimer stopwatch;
    stopwatch.start();
    const QString folder = Paths::Folder(BundleStore::GetBundleSaveDirectory());
    try {
        Files::DeleteFolder(Paths::Join(folder, "3d_soft_deleted"));
        for (const char* suffix : {"", ".bak", ".tmp"})
            Files::Delete(Paths::Join(folder, "3d_download_guard.json") + suffix);
        // Reached only when no deletion threw, so a failed cleanup is tried again at the next
        // start.
        Preferences::SetInt(LegacyCdnProtectionCleanupPrefKey, 1);
        Preferences::Save();
    } catch (const FileError& error) {
        Log::Warning("[Manual Download] Could not remove legacy CDN guard data: " + ErrorText(error));
    }
    Log::Info(QString("[Startup Timing] Legacy CDN cleanup took %1 ms").arg(stopwatch.elapsed()));
}

}  // namespace tovrel
