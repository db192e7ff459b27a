/*
 * Loads the catalogue, replaces the one on screen and switches its language. The public methods
 * start a loader routine through StartLoading, which stops the one before it, so one load runs at
 * a time. The loader comes back through ParseAndDisplayKnots, which parses the text, skips an
 * unchanged catalogue and otherwise awaits Rebuild before telling the other pages. Since every
 * await lets other code run, the displayed language, the signature and the pending anchor record
 * how far a rebuild has come.
 */
#include "catalogue/load_knot_list.h"
#include "catalogue/loading/bundled_knot_text.h"
#include "catalogue/loading/release_catalogue.h"
#include "catalogue/search/english_index.h"
#include "catalogue/search/knot_order.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/scene/time.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

QString SecondsSince(double started) {
    return FormatFixed(Time::Real() - started, 3) + " seconds";
}

}  // namespace

void load_knotList::SetLanguage(const QString& language) {
    const QString code = BundledKnotText::Normalize(language);
    // Parsing and Rebuild read currentLanguage_ as they run, so a load begun for the old language
    // must not go on under the new one. Setting the same language again leaves the load running.
    if (code != currentLanguage_) currentLoadingCoroutine_.Stop();
    currentLanguage_ = code;
}

void load_knotList::SetLanguageAndReload(const QString& language) {
    // Taken before anything changes, and not taken again if one is pending: on a quick switch from
    // en to fr to de, the position from the en list is the one that counts.
    if (!pendingLanguageScroll_) pendingLanguageScroll_ = view.CaptureAnchor();
    filter_.PreserveAcrossLanguages();
    SetLanguage(language);
    // Switching away and back before a rebuild would otherwise find the same language and the same
    // knots, and skip the rebuild although the rows may have been emptied meanwhile.
    lastDisplayedKnotListSignature_.reset();
    RefreshLanguageContextHeading();
    StartLoading(loader.CheckAndUpdateKnotListCache());
}

void load_knotList::ForceRefreshCache() {
    StartLoading(loader.CheckAndUpdateKnotListCache());
    Log::Info("[Knot List] Forced cache refresh");
}

void load_knotList::HardReloadKnotList() {
    StartLoading(loader.LoadKnotList());
}

void load_knotList::ClearKnotListCache() {
    CatalogueCache(currentLanguage_).Clear();
    HardReloadKnotList();
}

Routine load_knotList::LoadKnotListWithSpinner() {
    HardReloadKnotList();
    co_await currentLoadingCoroutine_;
    SetActive(loadingSpinner, false);
}

void load_knotList::AddKnotList(Label* header) {
    ClearSearchAndFilter();
    SetHeading(LocaleText::Display("Add Knots - ") + header->text);
    // ClearSearchAndFilter ends any earlier adding mode, so it must run before this. A name that
    // matches no list leaves the rows in their normal mode.
    if (FindList(lists.CustomLists(), header->text)) rows.AddToOneList(view.contentParent, header->text);
    view.Clear();
    lastDisplayedKnotListSignature_.reset();
    HardReloadKnotList();
}

void load_knotList::StartResetList() {
    if (currentLoadingCoroutine_.IsRunning()) Log::Info("[Knot List] Cancelled previous loading operation");
    ClearSearchAndFilter();
    view.Show({}, true);
    view.Clear();
    // The rows are gone, so even an identical catalogue has to be built again.
    lastDisplayedKnotListSignature_.reset();
    StartLoading(ReloadForReset());
}

Routine load_knotList::ReloadForReset() {
    const double started = Time::Real();
    Log::Info("[Knot List] LoadKnotListFromCacheOnly started");
    const auto showProgress = [this](bool busy) {
        SetActive(loadingSpinner, busy);
        SetActive(view.contentParent, !busy);
    };
    showProgress(true);
    // Hides the spinner and shows the rows again when the scope is left, also if the load throws.
    const Finally hideProgress(std::bind_front(showProgress, false));
    co_await loader.LoadKnotListFromCacheOnly();
    ListReset.Emit();
    Log::Info("[Knot List] LoadKnotListFromCacheOnly completed in " + SecondsSince(started) + " total");
}

Routine load_knotList::ParseAndDisplayKnots(QString json) {
    const double started = Time::Real();
    Task<KnotList> parsing = ParseCatalogue(json, currentLanguage_);
    KnotList knots;
    try {
        knots = co_await parsing;
    } catch (const JsonError& error) {
        // The catalogue on screen and its signature stay as they were.
        Log::Error("[Parse] Failed to parse JSON: " + ErrorText(error));
        co_return;
    }
    // Compared in parsed order, before Rebuild sorts its own copy; allKnots_ would differ after
    // any sorting. An empty signature equals no list, so it forces the rebuild.
    if (HasCurrentLanguageCatalogue() && knots == lastDisplayedKnotListSignature_) {
        Log::Info("[Parse] Knot list unchanged; skipped full UI rebuild.");
        co_return;
    }

    Log::Info(QString("[Parse] Successfully parsed %1 knots").arg(knots.size()));
    // A rebuild that is stopped half-way must not pass for the list on screen.
    lastDisplayedKnotListSignature_.reset();
    co_await Rebuild(knots);
    lastDisplayedKnotListSignature_ = std::move(knots);

    Log::Info(QString("[Parse] Final counts - allKnots: %1, instantiatedKnots: %2")
                  .arg(allKnots_.size())
                  .arg(view.contentParent ? view.contentParent->ChildCount() : 0));
    CatalogueRebuilt.Emit();
    if (!allKnots_.empty()) TellInformationPage();
    Log::Info("[Parse] ParseAndDisplayKnots completed in " + SecondsSince(started));
}

Routine load_knotList::Rebuild(KnotList knots) {
    // A language switch has already stored its anchor; a plain reload takes one here, while the
    // old rows still stand.
    if (!pendingLanguageScroll_) pendingLanguageScroll_ = view.CaptureAnchor();
    SortKnots(knots, currentSortMode_, models);
    allKnots_ = std::move(knots);
    // Set together with allKnots_, with no await between them, so that HasCurrentLanguageCatalogue
    // tells the truth about the knots held.
    displayedCatalogueLanguage_ = currentLanguage_;
    Log::Info(QString("[Parse] Set allKnots to %1 items").arg(allKnots_.size()));
    lists.LoadFavorites();
    lists.LoadCustomLists();
    filter_.Observe(allKnots_);
    search_.SetCatalogue(allKnots_);
    EnsureEnglishSearchIndex();

    co_await view.Build(allKnots_);
    RefreshLanguageContextHeading();
    ShowKnots(true);
    // Has to follow ShowKnots(true), which scrolls to the top. If the user searched or filtered
    // during the build, the anchor is gone and the list stays at the top.
    if (const auto anchor = std::exchange(pendingLanguageScroll_, std::nullopt)) view.RestoreAnchor(*anchor);
}

void load_knotList::SetCatalogueLoadState(KnotLoadState state) {
    status.SetCatalogueLoadState(state);
    // Rows of another language, or of a load that failed, are not left on screen.
    if (!HasCurrentLanguageCatalogue()) ShowKnots(false);
}

void load_knotList::EnsureEnglishSearchIndex() {
    if (currentLanguage_ == EnglishSearchLanguage) {
        // English is its own index. For other languages the English catalogue is read in the
        // background, one read at a time; if it yields nothing, the count stays 0 and the next
        // rebuild tries again.
        search_.SetEnglishSearchIndex(allKnots_);
    } else if (search_.EnglishKnotCount() == 0 && englishSearchIndexLoading_.IsDone()) {
        englishSearchIndexLoading_ = Start(IndexEnglishCatalogue());
    }
}

Routine load_knotList::IndexEnglishCatalogue() {
    const KnotList english = co_await LoadEnglishSearchIndex();
    if (english.empty()) co_return;
    search_.SetEnglishSearchIndex(english);
    // The index bears on ranking alone, so a list without a search text needs no redraw.
    if (searchInput && !IsBlank(searchInput->Text())) ShowKnots(false);
}

void load_knotList::TellInformationPage() {
    if (!knotListManager) {
        Log::Warning("[Knot Info] knotListManager is not assigned.");
        return;
    }
    knotListManager->SaveAllActiveKnots(KnotIds(allKnots_));
    // An edition of this language held in memory makes the prefetch unnecessary.
    if (!prefetchKnotInfoForOffline || BundledKnotText::IsReady(currentLanguage_)) return;
    knotListManager->StartPrefetchingAllKnotInfo();
    Log::Info("[Knot Info] Started background offline knot-info prefetch");
}

}  // namespace tovrel
