#pragma once

#include <functional>
#include <vector>

#include "catalogue/rows/learned_card.h"
#include "catalogue/rows/scroll_anchor.h"

namespace tovrel {

/// Shows any number of knots with about one screen of rows, which are refilled as the list scrolls. It sits on the
/// content object of a scroll view, and that object's own layout is switched off while the pool is in use.
class KnotRowPool : public Component {
public:
    KnotRowPool() = default;
    KnotRowPool(const KnotRowPool&) = delete;

    Ref<SceneObject> rowTemplate;
    std::function<void(SceneObject& row, const KnotData& knot)> fillRow;
    /// Rows beyond those that fit the viewport; at least 2 are kept.
    int virtualizedExtraRows = 8;
    /// Above 0, stands in for the template's height and the layout's spacing.
    float virtualizedRowHeightOverride = 0;
    /// Added to every row's height.
    float rowAllowance = KnotLearnedCard::StatusRowAllowance;

    /// Shows `knots` in their order, filling every row afresh.
    void ApplyVirtualizedData(KnotList knots, bool resetScroll);
    /// Places the rows for the scroll position, which the pool follows by itself. `force` also refills them all.
    void UpdateVirtualizedRows(bool force);
    /// Destroys the rows and gives the content back to its layout.
    void Release();

    bool IsInUse() const { return inUse_; }
    const KnotList& VisibleKnots() const { return visibleKnots_; }
    float ResolveVirtualRowHeight() const;
    int GetVirtualizedPoolSize() const;
    /// Null when the knot is not on a row at present.
    SceneObject* FindVirtualizedRowByKnotId(const QString& knotId) const;

    /// These also serve while the content holds ordinary rows.
    KnotLanguageScrollAnchor CaptureAnchor() const;
    void RestoreAnchor(const KnotLanguageScrollAnchor& anchor);

private:
    struct Slot {
        Ref<SceneObject> row;
        /// Of the record that the row shows; -1 for none.
        int index = -1;
    };

    void OnLateUpdate() override { UpdateVirtualizedRows(false); }

    ScrollView* Scroll() const;
    void Engage();
    void SetContentLayoutEnabled(bool enabled);
    void Place(Slot& slot, int index, bool force);

    bool inUse_ = false;
    KnotList visibleKnots_;
    std::vector<Slot> virtualKnotRows_;
    float virtualRowHeight_ = 0;
    int lastVirtualFirstIndex_ = -1;
    int lastPoolSize_ = 0;
};

}  // namespace tovrel
