#pragma once

#include "catalogue/rows/row_binder.h"
#include "catalogue/rows/row_pool.h"

namespace tovrel {

/// The rows of the list page. Normally a pool of recycled rows; otherwise one row for each knot, built over several
/// frames and then only hidden, shown and moved.
class KnotListView {
public:
    explicit KnotListView(KnotRowBinder& binder) : binder_(binder) {}

    /// The content of `knotScrollRect`.
    Ref<SceneObject> contentParent;
    Ref<ScrollView> knotScrollRect;
    bool useVirtualizedCompleteList = true;
    /// Plain rows stay hidden until one part in so many is built.
    int completeListBuildChunks = 4;
    int listItemsPerFrame = 25;
    float listBuildFrameBudgetMs = 6;

    /// Makes rows for a new catalogue in place of those there are. Show must follow.
    Routine Build(KnotList knots);
    /// Shows these knots of the catalogue in this order, and no others.
    void Show(KnotList knots, bool resetScroll);
    void Clear();

    /// What Show was given last.
    const KnotList& VisibleKnots() const;
    KnotLanguageScrollAnchor CaptureAnchor() const;
    void RestoreAnchor(const KnotLanguageScrollAnchor& anchor);

private:
    bool IsVirtualized() const { return pool_ != nullptr; }
    Routine BuildPlainRows(KnotList knots);
    void ShowPlainRows(bool resetScroll);

    KnotRowBinder& binder_;
    Ref<KnotRowPool> pool_;
    QHash<QString, Ref<SceneObject>> instantiatedKnots_;
    KnotList shownOnPlainRows_;
};

}  // namespace tovrel
