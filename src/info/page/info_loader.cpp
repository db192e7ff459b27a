/*
 * Runs one load at a time for the page and decides which text it shows and which state it reports.
 * A load tries the packaged edition; failing that, it shows saved text at once and then fetches if
 * that text is missing, old, in another language or due for a forced refresh. Since the user can
 * move on during any wait, a request is compared with the latest one before its text is shown.
 * Valid texts that come from files or the network also go into a memory cache shared by all loads.
 */
#include "info/page/info_loader.h"

#include "catalogue/load_knot_list.h"
#include "catalogue/loading/async_files.h"
#include "catalogue/loading/bundled_knot_text.h"
#include "catalogue/messages/load_status.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/platform/device.h"
#include "engine/scene/startup.h"
#include "frame/appearance/theme_change.h"
#include "info/page/load_knotinfo.h"
#include "info/record/info_files.h"
#include "info/record/info_record.h"

namespace tovrel {
namespace {

constexpr double FetchTimeoutSeconds = 15;
constexpr float SavedToastSeconds = 4;

/// Valid record texts by cache key, for as long as the app runs.
QHash<QString, QString> knotInfoJsonMemoryCache;
const StartupHook resetHook(StartupPhase::Registration, [] { knotInfoJsonMemoryCache.clear(); });

QString ForcePrefKey(const QString& knotId) {
    return "knotinfo_force_" + knotId;
}

/// Whether a refresh was forced. The answer is yes only once.
bool TakeForce(const QString& knotId) {
    // The flag lives in the preferences, so a refresh that was asked for stays due until some load
    // of this knot takes it.
    if (Preferences::GetInt(ForcePrefKey(knotId)) != 1) return false;
    Preferences::DeleteKey(ForcePrefKey(knotId));
    Preferences::Save();
    return true;
}

}  // namespace

void KnotInfoLoader::StartKnotInfoLoad(QString knotId) {
    if (knotId.isEmpty()) return;
    load_.Stop();
    const Request request{std::move(knotId), page_.SyncCurrentLanguageFromSwitcher()};
    // Reloading the same knot in the same language keeps the old content up while the new load
    // runs. Going from "en" to "es" clears the page, even for the same knot.
    if (request.knotId != page_.currentKnotId || request.language != requested_.language) {
        page_.ClearPreviousKnotInfo(request.knotId);
    }
    // Set before the routine starts, because the routine compares its own request with this one to
    // see whether it is still wanted.
    requested_ = request;
    load_ = page_.Start(LoadKnotInfoOptimized(request));
}

void KnotInfoLoader::ForceRefresh(const QString& knotId) {
    Preferences::SetInt(ForcePrefKey(knotId), 1);
    Preferences::Save();
    Log::Info("[Knot Info] Force refresh scheduled for " + knotId + ". Reloading now.");
    StartKnotInfoLoad(knotId);
}

bool KnotInfoLoader::HasLoaded(const QString& knotId, const QString& language) const {
    // The page's language is compared too, as it can change after the load: what is shown would
    // then be in the wrong language.
    return IsShown(knotId) && requested_.language == language && page_.currentLanguage == language &&
           (state_ == KnotLoadState::Ready || state_ == KnotLoadState::Cached);
}

bool KnotInfoLoader::IsCurrentInfoRequest(const Request& request) const {
    // The page's language can change without a new load, for example when ToggleFavorite syncs it
    // from the switcher, so comparing requests alone is not enough.
    return request == requested_ && request.language == page_.currentLanguage;
}

bool KnotInfoLoader::IsShown(const QString& knotId) const {
    return page_.currentKnotData && page_.currentKnotData->id == knotId;
}

bool KnotInfoLoader::Show(const Request& request, const QString& json) {
    // The order matters: PopulateFromJson replaces the page's content, so it must not run for an
    // outdated request or for a record of another knot.
    return IsCurrentInfoRequest(request) && IsValidKnotInfoJson(json, request.knotId) && page_.PopulateFromJson(json);
}

Routine KnotInfoLoader::LoadKnotInfoOptimized(Request request) {
    SetInfoLoadState(KnotLoadState::Loading);
    const auto edition = co_await BundledKnotText::Load(request.language);
    if (!IsCurrentInfoRequest(request)) co_return;

    if (edition && Show(request, edition->Details.value(request.knotId))) {
        // A packaged record uses up a forced refresh as well; otherwise the flag would linger and
        // cause a fetch in a later load.
        TakeForce(request.knotId);
        SetActive(page_.similarKnotContainerPanel, false);
        SetInfoLoadState(KnotLoadState::Ready);
    } else {
        co_await LoadUnpackaged(request);
    }
}

Routine KnotInfoLoader::LoadUnpackaged(Request request) {
    const QString path = GetReadableKnotCachePath(request.knotId, request.language);
    // The readable path can differ from the knot's own path for this language. What it holds is
    // then a stopgap, and a fetch follows when the device is online.
    const bool otherLanguage = path != GetKnotCachePath(request.knotId, request.language);
    // Taken before the network is checked, so a refresh forced while offline is used up and not
    // made good later.
    const bool forced = TakeForce(request.knotId);
    const bool loaded = co_await ShowSaved(request, path);
    if (!IsCurrentInfoRequest(request)) co_return;

    SetActive(page_.similarKnotContainerPanel, false);
    const bool online = Device::Current().IsReachable();
    // With autoRefreshHours at 3, text saved four hours ago is shown and fetched again, while text
    // saved one hour ago ends as Ready. The age is the file's, even if the text came from memory.
    if (online && (forced || !loaded || otherLanguage || IsKnotCacheStale(path, page_.autoRefreshHours))) {
        // Takes the loading sign away while the fetch goes on behind the text that is already
        // shown.
        if (loaded) SetInfoLoadState(KnotLoadState::Cached);
        co_await FetchFromNetworkAndCache(request);
    } else if (!loaded) {
        Log::Warning("[Knot Info] No saved information for " + request.knotId + " in " + request.language + ".");
        SetInfoLoadState(KnotLoadState::Unavailable);
    } else if (online) {
        SetInfoLoadState(KnotLoadState::Ready);
    } else {
        SettleForSaved();
    }
}

Async<bool> KnotInfoLoader::ShowSaved(Request request, QString path) {
    const QString key = GetKnotCacheKey(request.knotId, request.language);
    // Texts are validated before they enter the memory cache, so a hit is shown without looking at
    // the file.
    if (knotInfoJsonMemoryCache.contains(key)) co_return Show(request, knotInfoJsonMemoryCache.value(key));
    if (!Files::Exists(path)) co_return false;

    const std::optional<QString> json = co_await ReadTextFileAsync(path, KnotInfoTag);
    if (!json || !IsValidKnotInfoJson(*json, request.knotId)) co_return false;
    // Under the file's own key: another language's text must not pass for this one's later.
    knotInfoJsonMemoryCache[GetKnotCacheKeyFromPath(path)] = *json;
    co_return Show(request, *json);
}

Routine KnotInfoLoader::FetchFromNetworkAndCache(Request request) {
    const HttpRequest fetch = HttpRequest::Get(KnotInfoUrl(request.knotId, request.language), FetchTimeoutSeconds);
    co_await fetch;
    if (IsCurrentInfoRequest(request)) SetActive(page_.similarKnotContainerPanel, false);

    const QString json = fetch.Text();
    if (!fetch.Succeeded() || !IsValidKnotInfoJson(json, request.knotId)) {
        Log::Error(fetch.Succeeded() ? "[Knot Info] API returned invalid JSON for " + request.knotId + "; not caching."
                                     : "[Knot Info] Network fetch failed: " + fetch.Error());
        InfoRequestFailed(request);
        co_return;
    }

    // Kept even if the user has moved on, since the text is valid for its own knot and language.
    // The page is filled before the file is written, so it need not wait for the disk.
    knotInfoJsonMemoryCache[GetKnotCacheKey(request.knotId, request.language)] = json;
    if (Show(request, json)) SetInfoLoadState(KnotLoadState::Ready);
    const bool saved = co_await page_.cacheIndex.Save(request.knotId, request.language, json);
    if (saved) Log::Info("[Knot Info] Fetched and cached: " + request.knotId);
}

void KnotInfoLoader::InfoRequestFailed(const Request& request) {
    if (!IsCurrentInfoRequest(request)) return;
    // A failed fetch does not take away a record that is on show; Unavailable is for a page that
    // has none.
    if (IsShown(request.knotId)) return SettleForSaved();
    SetInfoLoadState(KnotLoadState::Unavailable);
}

void KnotInfoLoader::SettleForSaved() {
    SetInfoLoadState(KnotLoadState::Cached);
    if (!page_.knotListManager) return;
    page_.knotListManager->ShowToast(KnotLoadStatus::Copy(page_.currentLanguage, "saved"), SavedToastSeconds);
}

void KnotInfoLoader::SetInfoLoadState(KnotLoadState state) {
    state_ = state;
    const bool loading = state == KnotLoadState::Loading;
    KnotLoadStatus::SetLoading(page_.loadingPanel, loading);
    // Hidden first for every state; only Loading and Unavailable go on to show it again.
    if (page_.loadStatusText) page_.loadStatusText->Object().SetActive(false);
    if (!loading && state != KnotLoadState::Unavailable) return;

    PrepareStatusLine();
    KnotLoadStatus::Show(page_.loadStatusText, loading ? "informationLoading" : "informationUnavailable", !loading);
}

void KnotInfoLoader::PrepareStatusLine() {
    const Ref<load_knotinfo> page = page_;
    const auto language = [page] { return page ? page->currentLanguage : QString(); };
    const auto retry = [page] { page->ForceRefreshCurrentKnot(); };
    theme_change* theme = page_.themeChanger;
    if (!theme && page_.knotListManager) theme = page_.knotListManager->themeManager;

    if (page_.loadStatusText) {
        // A line from the scene, or one made by an earlier call, is bound again; a new one is
        // created only while there is none.
        KnotLoadStatus::Bind(*page_.loadStatusText, language, theme, retry);
    } else if (page_.contentParent) {
        const SceneObject* description = page_.knotDescriptionPrefab;
        const Label* model =
            description ? description->GetInChildren<Label>(Inactive::Include) : page_.knotDescriptionText.Get();
        page_.loadStatusText = KnotLoadStatus::Create(model, page_.contentParent->Parent(), language, theme, retry);
    }
}

}  // namespace tovrel
