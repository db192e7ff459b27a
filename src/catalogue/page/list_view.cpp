/*
 * Shows the catalogue either through a pool of recycled rows or through plain rows, one per knot.
 * Build decides which: it sets pool_ for the first and leaves it null for the second, and the
 * other methods branch on that. Show then picks and orders the knots, either by passing them to
 * the pool or by moving and hiding rows already built. Clear drops both kinds, so a later Build
 * may choose differently.
 */
#include "catalogue/page/list_view.h"

#include <QElapsedTimer>
#include <QSet>

namespace tovrel {

Routine KnotListView::Build(KnotList knots) {
    Clear();
    if (!contentParent || !binder_.knotPrefab) co_return;
    if (!useVirtualizedCompleteList || !knotScrollRect) {
        co_await BuildPlainRows(std::move(knots));
        co_return;
    }
    pool_ = contentParent->GetOrAdd<KnotRowPool>();
    pool_->rowTemplate = binder_.knotPrefab;
    pool_->fillRow = std::bind_front(&KnotRowBinder::PopulateKnotRow, &binder_);
}

Routine KnotListView::BuildPlainRows(KnotList knots) {
    // However the build ends, it must not leave the list hidden.
    const Finally showAgain([this, wasActive = contentParent->IsActive()] {
        if (wasActive) SetActive(contentParent, true);
    });
    const int chunks = std::max(1, completeListBuildChunks);
    // Rounded up: 10 knots in 4 chunks give (10 + 3) / 4 = 3 rows before the list appears. For a
    // list that was hidden already it is 0, which the count below never equals, so the build does
    // not reveal it.
    const qsizetype firstPart = contentParent->IsActive() ? (std::ssize(knots) + chunks - 1) / chunks : 0;
    contentParent->SetActive(false);

    int builtThisFrame = 0;
    QElapsedTimer frameClock;
    frameClock.start();
    for (const KnotData& knot : knots) {
        // A repeated id gets no second row, as the rows are looked up by id.
        if (instantiatedKnots_.contains(knot.id)) continue;
        instantiatedKnots_.insert(knot.id, binder_.CreateKnotUIElement(knot, *contentParent));
        const bool firstPartDone = instantiatedKnots_.size() == firstPart;
        if (firstPartDone) contentParent->SetActive(true);
        const bool overBudget = static_cast<float>(frameClock.elapsed()) >= listBuildFrameBudgetMs;
        // Goes on within the frame until the row count or the time budget is used up, or until the
        // first part is done, which yields at once so that it can be drawn.
        if (++builtThisFrame < listItemsPerFrame && !overBudget && !firstPartDone) continue;
        co_await NextFrame();
        builtThisFrame = 0;
        frameClock.restart();
    }
}

void KnotListView::Show(KnotList knots, bool resetScroll) {
    if (IsVirtualized()) {
        pool_->ApplyVirtualizedData(std::move(knots), resetScroll);
    } else {
        shownOnPlainRows_ = std::move(knots);
        ShowPlainRows(resetScroll);
    }
}

void KnotListView::ShowPlainRows(bool resetScroll) {
    QSet<SceneObject*> shown;
    for (const KnotData& knot : shownOnPlainRows_) {
        SceneObject* row = instantiatedKnots_.value(knot.id);
        // Knots without a row are skipped and take up no position.
        if (!row) continue;
        row->SetSiblingIndex(static_cast<int>(shown.size()));
        shown.insert(row);
    }
    for (SceneObject* row : std::as_const(instantiatedKnots_)) SetActive(row, shown.contains(row));
    // 1 is the top of the list.
    if (resetScroll && knotScrollRect) knotScrollRect->SetVerticalPosition(1);
}

void KnotListView::Clear() {
    // The pool is released while its rows still exist, and pool_ is reset so that IsVirtualized
    // answers for the next Build.
    if (IsVirtualized()) pool_->Release();
    pool_ = nullptr;
    if (contentParent) contentParent->DestroyChildren();
    instantiatedKnots_.clear();
    shownOnPlainRows_.clear();
}

const KnotList& KnotListView::VisibleKnots() const {
    return IsVirtualized() ? pool_->VisibleKnots() : shownOnPlainRows_;
}

KnotLanguageScrollAnchor KnotListView::CaptureAnchor() const {
    return IsVirtualized() ? pool_->CaptureAnchor() : KnotLanguageScrollAnchor::Capture(knotScrollRect);
}

void KnotListView::RestoreAnchor(const KnotLanguageScrollAnchor& anchor) {
    if (IsVirtualized()) {
        pool_->RestoreAnchor(anchor);
    } else {
        anchor.Restore(knotScrollRect);
    }
}

}  // namespace tovrel
