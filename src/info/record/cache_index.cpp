/*
 * Keeps the keys of the cache files in memory, so that a lookup needs no disk access. A scan lists
 * the folder in a task and then replaces `contents_` as a whole, `Save` adds a key after its file
 * is written, and `ClearAllCache` deletes the files before it empties the index. Before the first
 * scan or save, a lookup answers false and asks for a scan.
 */
#include "info/record/cache_index.h"

#include "catalogue/loading/async_files.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "info/record/info_files.h"

namespace tovrel {

bool KnotInfoCacheIndex::IsKnotInfoCached(const QString& knotId, const QString& language) {
    if (knotId.isEmpty()) return false;
    if (!IsReady()) RequestCacheStatsRefresh();
    return contents_.keys.contains(GetKnotCacheKey(knotId, language));
}

void KnotInfoCacheIndex::RequestCacheStatsRefresh() {
    // One scan runs at a time. While the host is inactive the request is dropped, and a later
    // lookup asks again if the index is still not ready.
    if (!IsScanning() && host_.IsActiveAndEnabled()) scan_ = host_.Start(RefreshCacheStatsAsync());
}

KnotInfoCacheIndex::Contents KnotInfoCacheIndex::Scan(const QString& folder) {
    Contents found;
    try {
        for (const QString& path : ListKnotCacheFiles(folder)) {
            ++found.fileCount;
            found.size += Files::Size(path);
            if (const QString key = GetKnotCacheKeyFromPath(path); !key.isEmpty()) found.keys.insert(key);
        }
    } catch (const FileError&) {
        // A listing that breaks off is discarded, not kept in part. The counts are then 0, not the
        // -1 of an index that was never filled.
        return {};
    }
    return found;
}

Routine KnotInfoCacheIndex::RefreshCacheStatsAsync() {
    // The folder is fetched before the task starts, and `Scan` is static, so the task touches no
    // member while lookups go on.
    auto scan = RunTask([folder = DataPath()] { return Scan(folder); });
    contents_ = co_await scan;
    knotInfoCacheIndexReady_ = true;
    Log::Info(QString("[Knot Info] Cache: %1 files, %2KB").arg(FileCount()).arg(CacheSize() / 1024));
}

Async<bool> KnotInfoCacheIndex::Save(QString knotId, QString language, QString json) {
    const QString path = GetKnotCachePath(knotId, language);
    if (path.isEmpty()) co_return false;
    const bool written = co_await WriteTextFileAsync(path, json, KnotInfoTag);
    if (written) MarkKnotInfoCached(knotId, language);
    co_return written;
}

void KnotInfoCacheIndex::MarkKnotInfoCached(const QString& knotId, const QString& language) {
    contents_.keys.insert(GetKnotCacheKey(knotId, language));
    // Taken from the set, so saving the same knot twice counts once. It also holds before any
    // scan: the first save turns -1 into 1, where adding one would give 0.
    contents_.fileCount = static_cast<int>(contents_.keys.size());
    knotInfoCacheIndexReady_ = true;
}

void KnotInfoCacheIndex::ClearAllCache() {
    try {
        const QStringList files = ListKnotCacheFiles(DataPath());
        for (const QString& path : files) Files::Delete(path);
        Log::Info(QString("[Knot Info] Cleared %1 cached knot info files").arg(files.size()));
        contents_ = {};
        knotInfoCacheIndexReady_ = true;
    } catch (const FileError& error) {
        Log::Error("[Knot Info] Failed to clear cache: " + ErrorText(error));
    }
}

}  // namespace tovrel
