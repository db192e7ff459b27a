/*
 * Lists the knots whose models are on the device and follows changes to them. OnLateUpdate
 * compares listedRevision_ with the store's index and calls Reload, whose routine loads the
 * catalogue, waits for the store's scan, filters the knots and prepares either pooled or plain
 * rows. Sorting comes last and works on downloadedKnots_, from which both kinds of row take their
 * order. A reload stops a running sort, because it replaces the knots and rows that the sort is
 * using.
 */
#include "downloads/page/downloaded_knots_page.h"

#include "catalogue/load_knot_list.h"
#include "catalogue/rows/row_parts.h"
#include "catalogue/rows/row_pool.h"
#include "catalogue/rows/sort_bar.h"
#include "catalogue/search/knot_order.h"
#include "downloads/page/download_catalogue.h"
#include "downloads/page/download_order.h"
#include "downloads/store/bundle_store.h"

namespace tovrel {
namespace {

constexpr int PlainRowsPerFrame = 25;

}  // namespace

void DownloadedKnotsPage::OnStart() {
    downloadListSortMode_ = LoadSortMode(DownloadSortModePrefKey);
    // An empty revision differs from every number, so the next late update with the page shown
    // reloads the list.
    catalogue->CatalogueRebuilt.Connect(*this, [this] { listedRevision_.reset(); });
    if (!sortBar) return;
    sortBar->onChosen.Connect(*this, [this](int mode) { SortDownloadPage(mode); });
    sortBar->Highlight(downloadListSortMode_);
}

void DownloadedKnotsPage::OnLateUpdate() {
    if (!IsShown(downloadContentParent) || loadCoroutine_.IsRunning()) return;
    if (listedRevision_ != BundleStore::IndexRevision()) Reload();
}

KnotRowPool* DownloadedKnotsPage::Pool() const {
    return useVirtualizedDownloadList ? downloadContentParent->Get<KnotRowPool>() : nullptr;
}

void DownloadedKnotsPage::ShowAllDownloadKnots() {
    if (catalogue->searchInput) catalogue->searchInput->SetText({});
    // Asked for directly and not through Pool(), so that a pool is released even with
    // useVirtualizedDownloadList off. It lets go of its rows before they are destroyed.
    if (KnotRowPool* pool = downloadContentParent->Get<KnotRowPool>()) pool->Release();
    downloadContentParent->DestroyChildren();
    downloadContentParent->box.position.y = 0;
    downloadedKnots_.clear();
    SetActive(emptyMessage, false);
    SetActive(unavailableMessage, false);
    Reload();
}

void DownloadedKnotsPage::Reload() {
    downloadSortCoroutine_.Stop();
    // Taken before the load, so an index that changes meanwhile still differs afterwards and
    // causes another reload. A load that fails is not repeated every frame either, as its revision
    // is already noted.
    listedRevision_ = BundleStore::IndexRevision();
    UpdateDownloadedKnotsTotalSizeLabel();
    Restart(loadCoroutine_, LoadDownloadKnotList());
}

Routine DownloadedKnotsPage::LoadDownloadKnotList() {
    std::optional<KnotList> knots = co_await LoadDownloadCatalogue(catalogue->CurrentLanguage());
    // After a failed reload the knots listed before stay on the page, so the message appears only
    // when there are none.
    SetActive(unavailableMessage, !knots && downloadedKnots_.empty());
    if (!knots) co_return;
    // The filter below relies on the store's index, which a scan may still be filling.
    co_await Until([] { return !BundleStore::IsScanning(); });

    std::erase_if(*knots, [](const KnotData& knot) { return !BundleStore::IsBundleDownloadedCached(knot.id); });
    downloadedKnots_ = std::move(*knots);
    sizes_.Clear();
    SetActive(emptyMessage, downloadedKnots_.empty());

    if (KnotRowPool* pool = Pool()) {
        // The pool needs its template and its filler before ApplyDownloadPageSort hands it the
        // knots.
        pool->rowTemplate = catalogue->rows.knotPrefab;
        pool->fillRow = [this](SceneObject& row, const KnotData& knot) { PopulateDownloadKnotRow(row, knot); };
    } else {
        co_await BuildPlainList();
    }
    ApplyDownloadPageSort(false);
}

Routine DownloadedKnotsPage::BuildPlainList() {
    // Notes the parent's state before it is hidden and restores it whichever way this scope is
    // left.
    const Finally show([content = downloadContentParent, wasActive = downloadContentParent->IsActive()] {
        SetActive(content, wasActive);
    });
    downloadContentParent->SetActive(false);
    downloadContentParent->DestroyChildren();
    downloadInstantiatedKnots_.clear();
    // Runs over a copy, because the loop pauses between frames and ShowAllDownloadKnots may clear
    // the member meanwhile.
    for (const KnotData& knot : KnotList(downloadedKnots_)) {
        SceneObject& row = KnotLearnedCard::CloneTemplate(*catalogue->rows.knotPrefab, *downloadContentParent);
        PopulateDownloadKnotRow(row, knot);
        downloadInstantiatedKnots_[knot.id] = row;
        // With 60 different knots it pauses after the 25th and the 50th row.
        if (downloadInstantiatedKnots_.size() % PlainRowsPerFrame == 0) co_await NextFrame();
    }
}

void DownloadedKnotsPage::PopulateDownloadKnotRow(SceneObject& row, const KnotData& knot) {
    catalogue->rows.PopulateKnotRow(row, knot);
    // Comes after the catalogue's own filling, so that the size has the last word on this label.
    if (Label* size = row.Find<Label>(RowPart::Description)) sizes_.Show(*size, knot.id);
}

void DownloadedKnotsPage::UpdateDownloadedKnotsTotalSizeLabel() const {
    if (downloadedKnotsTotalSizeText) downloadedKnotsTotalSizeText->text = DownloadedKnotsTotalSizeText();
}

void DownloadedKnotsPage::SortDownloadPage(int mode) {
    if (const auto known = ToSortMode(mode)) SetDownloadPageSortMode(*known);
}

void DownloadedKnotsPage::SetDownloadPageSortMode(KnotSortMode mode) {
    downloadListSortMode_ = mode;
    SaveSortMode(DownloadSortModePrefKey, mode);
    if (sortBar) sortBar->Highlight(mode);
    // A load that is running ends with a sort of its own.
    if (!loadCoroutine_.IsRunning() && !downloadedKnots_.empty()) ApplyDownloadPageSort(true);
}

void DownloadedKnotsPage::ApplyDownloadPageSort(bool resetScroll) {
    // The strict "less than 0" gives the sort the ordering it requires, and stability leaves knots
    // that compare equal in the order they had.
    std::ranges::stable_sort(downloadedKnots_, [this](const KnotData& a, const KnotData& b) {
        return CompareDownloadKnots(downloadListSortMode_, a, b) < 0;
    });
    if (KnotRowPool* pool = Pool()) {
        pool->ApplyVirtualizedData(downloadedKnots_, resetScroll);
    } else {
        Restart(downloadSortCoroutine_, ApplyDownloadPageSortCoroutine());
    }
}

/// Only moves rows, so that stopping it half-way loses none.
Routine DownloadedKnotsPage::ApplyDownloadPageSortCoroutine() {
    // Going upwards, each row moves straight to its final place, and later moves affect only the
    // places behind it.
    for (int index = 0; index < std::ssize(downloadedKnots_); ++index) {
        if (SceneObject* row = downloadInstantiatedKnots_.value(downloadedKnots_[index].id))
            row->SetSiblingIndex(index);
        // With 40 rows a frame, 100 rows pause after 40 and 80. The lower bound of 1 prevents a
        // division by zero and turns 0 into one row a frame.
        if ((index + 1) % std::max(downloadSortRowsPerFrame, 1) == 0) co_await NextFrame();
    }
}

}  // namespace tovrel
