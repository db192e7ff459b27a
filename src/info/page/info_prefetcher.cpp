/*
 * Brings missing records into the page's cache without changing what the page shows. The full pass
 * waits, lets the cache index finish its scan, and then walks the ids in order, fetching those
 * that the index lacks. A single update takes a separate path that logs its outcome. Both paths
 * take the language from the switcher for each knot and save a text only once it has passed
 * validation.
 */
#include "info/page/info_prefetcher.h"

#include <algorithm>

#include "catalogue/load_knot_list.h"
#include "catalogue/loading/bundled_knot_text.h"
#include "engine/base/log.h"
#include "engine/io/http.h"
#include "engine/platform/device.h"
#include "engine/scene/guard.h"
#include "info/page/load_knotinfo.h"
#include "info/record/info_files.h"
#include "info/record/info_record.h"

namespace tovrel {
namespace {

constexpr double SilentTimeoutSeconds = 10;
constexpr double PauseSeconds = 0.1;
constexpr int ProgressStep = 10;

}  // namespace

// Reports how much is missing, or queues an index refresh if the index cannot tell yet. The
// fetching is left to the prefetch pass.
void KnotInfoPrefetcher::SaveAllActiveKnots(const QStringList& knotIds) {
    if (knotIds.isEmpty()) return;
    const QString language = page_.SyncCurrentLanguageFromSwitcher();
    KnotInfoCacheIndex& index = page_.cacheIndex;
    if (!index.IsReady()) {
        index.RequestCacheStatsRefresh();
        return Log::Info("[Knot Info] Cache index refresh queued; throttled prefetch will check " +
                         QString::number(knotIds.size()) + " active records after it is ready.");
    }
    const auto missing =
        std::ranges::count_if(knotIds, [&](const QString& id) { return !index.IsKnotInfoCached(id, language); });
    if (missing == 0) return;
    Log::Info(QString("[Knot Info] %1/%2 records missing; throttled prefetch will fill them.")
                  .arg(missing)
                  .arg(knotIds.size()));
}

void KnotInfoPrefetcher::StartPrefetchingAllKnotInfo() {
    // The flag is set only when the pass proper begins, so a call during the delay gets past this
    // check and restarts the routine.
    if (BundledKnotText::IsReady(page_.currentLanguage) || !page_.enablePrefetching || isPrefetching_) return;
    Log::Info("[Knot Info] Starting prefetch of all knot info data...");
    page_.Restart(prefetch_, PrefetchAfterDelay());
}

Routine KnotInfoPrefetcher::PrefetchAfterDelay() {
    co_await Seconds(page_.prefetchDelay);
    if (page_.knotListManager) {
        co_await PrefetchAllKnotInfo(KnotIds(page_.knotListManager->AllKnots()));
    } else {
        Log::Warning("[Knot Info] No knot list manager or knots available for prefetching");
    }
}

Routine KnotInfoPrefetcher::PrefetchAllKnotInfo(QStringList knotIds) {
    isPrefetching_ = true;
    // A scope guard, so that an exception cannot leave the flag set and block later passes.
    const Finally done([this] { isPrefetching_ = false; });
    const qsizetype total = knotIds.size();
    Log::Info(QString("[Knot Info] Prefetching %1 knot info records...").arg(total));

    KnotInfoCacheIndex& index = page_.cacheIndex;
    if (!index.IsReady()) index.RequestCacheStatsRefresh();
    // The loop relies on the index, so it waits out a scan in progress, whether queued here or
    // earlier.
    co_await Until([&] { return !index.IsScanning(); });

    int processed = 0;
    for (const QString& knotId : knotIds) {
        if (!index.IsKnotInfoCached(knotId, page_.currentLanguage)) {
            co_await FetchAndSaveKnotInfoSilent(knotId);
            // Only knots that were not cached cost a pause: 50 of them add 50 * 0.1 = 5 seconds to
            // the time of the fetches.
            co_await Seconds(PauseSeconds);
        }
        // Counts skipped and failed knots too. With 25 ids, progress is logged at 10 and 20.
        if (++processed % ProgressStep == 0) {
            Log::Info(QString("[Knot Info] Prefetch progress: %1/%2").arg(processed).arg(total));
        }
    }
    Log::Info(QString("[Knot Info] Prefetch completed! %1/%2 knots processed.").arg(processed).arg(total));
}

// Takes the id by value, because a reference could dangle while the routine waits.
Routine KnotInfoPrefetcher::FetchAndSaveKnotInfoSilent(QString knotId) {
    const QString language = page_.SyncCurrentLanguageFromSwitcher();
    // Offline, this knot is passed over and not tried again in this pass, but the pass goes on
    // with the next one.
    if (!Device::Current().IsReachable()) co_return;
    const HttpRequest fetch = HttpRequest::Get(KnotInfoUrl(knotId, language), SilentTimeoutSeconds);
    co_await fetch;
    if (fetch.Succeeded() && IsValidKnotInfoJson(fetch.Text(), knotId)) {
        co_await page_.cacheIndex.Save(knotId, language, fetch.Text());
    }
}

void KnotInfoPrefetcher::UpdateKnotInfo(const QString& knotId) {
    Log::Info("[Knot Info] Updating knot info for " + knotId + "...");
    if (Device::Current().IsReachable()) {
        page_.Start(FetchAndSaveKnotInfo(knotId));
    } else {
        Log::Warning("[Knot Info] No internet connection. Cannot fetch knot info for " + knotId + ".");
    }
}

Routine KnotInfoPrefetcher::FetchAndSaveKnotInfo(QString knotId) {
    const QString language = page_.SyncCurrentLanguageFromSwitcher();
    // No timeout is given here, unlike in the silent fetch, so the default of HttpRequest::Get
    // applies.
    const HttpRequest fetch = HttpRequest::Get(KnotInfoUrl(knotId, language));
    co_await fetch;
    if (!fetch.Succeeded()) {
        Log::Error("[Knot Info] Failed to fetch knot info for " + knotId + ": " + fetch.Error());
    } else if (IsValidKnotInfoJson(fetch.Text(), knotId)) {
        const bool saved = co_await page_.cacheIndex.Save(knotId, language, fetch.Text());
        if (!saved) co_return;
        Log::Info("[Knot Info] Saved knot info for " + knotId + " locally: " + GetKnotCachePath(knotId, language));
    }
}

}  // namespace tovrel
