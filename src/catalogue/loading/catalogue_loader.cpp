/*
 * Brings a catalogue onto the page from the packaged edition, the cache file or the network, and
 * then reports a load state that matches what is on screen. An edition ends the load at once.
 * Without one, the cache file is shown first and the network may then replace it through that same
 * file: a download is stored and read back, never displayed directly. The page is the shared
 * state, asked again after the waits for its language and its list.
 */
#include "catalogue/loading/catalogue_loader.h"

#include "catalogue/loading/async_files.h"
#include "catalogue/loading/bundled_knot_text.h"
#include "catalogue/messages/load_status.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"

namespace tovrel {
namespace {

constexpr float SavedNoticeSeconds = 4;

}  // namespace

Routine CatalogueLoader::LoadCatalogue(bool alwaysRefresh) {
    // Set before the first wait, so the page has a state while the sources are tried. A list
    // already in the right language stays marked as cached instead of loading.
    page_.SetCatalogueLoadState(page_.HasCurrentLanguageCatalogue() ? KnotLoadState::Cached : KnotLoadState::Loading);
    const bool packaged = co_await DisplayEdition();
    if (packaged) {
        Report(true);
    } else {
        co_await LoadFromCacheAndNetwork(alwaysRefresh);
    }
}

Routine CatalogueLoader::LoadFromCacheAndNetwork(bool alwaysRefresh) {
    // A local of this routine, so it lives through the waits on its own routines, as
    // `CatalogueCache` requires.
    const CatalogueCache cache(page_.CurrentLanguage());
    const bool hadCache = co_await DisplayCache();
    if (hadCache) Report(false);

    const bool online = Device::Current().IsReachable();
    bool fetched = false;
    if (online && (alwaysRefresh || !page_.HasCurrentLanguageCatalogue() || cache.ShouldFetchFromNetwork(policy))) {
        fetched = co_await cache.FetchFromNetworkAndCache();
        // Runs after a failed fetch too, and then shows the file that was there before, if there
        // is one.
        co_await DisplayCache();
    }

    Report(fetched);
    // Offline always counts as missed. Online, a failed fetch counts if the refresh was forced or
    // there was no cache to begin with; an unforced load that showed its cache stays quiet.
    const bool refreshMissed = !online || (!fetched && (alwaysRefresh || !hadCache));
    if (refreshMissed && page_.HasCurrentLanguageCatalogue()) {
        // "saved" has no entry in the table of `Copy`, which is how it gets the notice about saved
        // content.
        page_.ShowToast(KnotLoadStatus::Copy(page_.CurrentLanguage(), "saved"), SavedNoticeSeconds);
    }
}

Routine CatalogueLoader::LoadKnotListFromCacheOnly() {
    const bool packaged = co_await DisplayEdition();
    bool cached = false;
    if (!packaged) cached = co_await DisplayCache();
    if (cached) Log::Info("[Knot List] Loaded from cache for reset");
    if (packaged || cached) {
        // The reset may have stopped a load that was still showing its status line.
        Report(packaged);
    } else {
        Log::Warning("[Knot List] No cache available for reset, fetching from network");
        co_await LoadKnotList();
    }
}

// Compares knot ids, so a change inside a knot's text alone does not ask for a reload. The file is
// read and parsed during the call, without a wait.
bool CatalogueLoader::ShouldReloadKnotsFromCache() const {
    const CatalogueCache cache(page_.CurrentLanguage());
    if (!cache.Exists()) return true;
    try {
        return KnotIds(ParseKnotList(Files::ReadText(cache.Path()))) != KnotIds(page_.AllKnots());
    } catch (const std::runtime_error&) {
        // With the damaged file deleted, the next look at the cache finds none and the network
        // becomes due.
        TryDeleteFile(cache.Path());
        return true;
    }
}

Async<bool> CatalogueLoader::DisplayEdition() {
    const BundledKnotText::EditionPtr edition = co_await BundledKnotText::Load(page_.CurrentLanguage());
    if (edition) co_await page_.ParseAndDisplayKnots(edition->CatalogueJson);
    co_return edition != nullptr;
}

Async<bool> CatalogueLoader::DisplayCache() {
    const CatalogueCache cache(page_.CurrentLanguage());
    const std::optional<QString> json = co_await cache.Read();
    if (json) co_await page_.ParseAndDisplayKnots(*json);
    co_return json.has_value();
}

// The later tests override the earlier ones. A fresh but empty list ends as Empty, and a list in
// another language ends as Unavailable, however many knots it holds.
void CatalogueLoader::Report(bool fresh) {
    KnotLoadState state = fresh ? KnotLoadState::Ready : KnotLoadState::Cached;
    if (page_.AllKnots().empty()) state = KnotLoadState::Empty;
    if (!page_.HasCurrentLanguageCatalogue()) state = KnotLoadState::Unavailable;
    page_.SetCatalogueLoadState(state);
}

}  // namespace tovrel
