/*
 * Draws the current view. Draw sets the header parts and then takes one of three paths: cards for
 * MyLists, pooled rows for AllFavorites when virtualizing is on, or one cloned row per knot.
 * Pooled and cloned rows are both set up by SetupKnotButton. Before a drag, ReplaceRecycledRows
 * swaps pooled rows for cloned ones, and the new order ends up in SaveCurrentEditOrderFromUI.
 */
#include "catalogue/messages/personal_list_message.h"
#include "catalogue/rows/row_parts.h"
#include "collections/favorites_page.h"
#include "engine/ui/layout.h"
#include "frame/helpers/scroll_area_fix.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

using Kind = CollectionView::Kind;

void SetAction(const SceneObject& row, const char* path, const Component& owner, std::function<void()> action) {
    auto* button = row.Find<Button>(path);
    if (!button) return;
    // A recycled row is set up again for another knot, and without this a tap would still run the
    // action for the earlier one too.
    button->onClick.DisconnectAll();
    button->onClick.Connect(owner, std::move(action));
}

void ShowEmptyCustomListGuidance(const SceneObject& guidanceTemplate, SceneObject& content) {
    // The clone sits among the rows, so the next Draw that rebuilds them removes it as well.
    SceneObject& guidance = guidanceTemplate.Clone(content);
    guidance.name = "PersonalListEmptyGuidance";
    guidance.GetOrAdd<PersonalListMessage>().ConfigureEmpty(*guidance.Get<Label>(), true);
}

}  // namespace

// The anchors and the reorder flag are read before Draw, which ends the reorder mode and rebuilds
// the content they describe. A page that is not showing is skipped, since OnEnable calls this
// again when it returns.
void favorites_page::RefreshAfterLanguageChange() {
    if (!IsActiveAndEnabled()) return;
    ScrollView* cardScroll = cards.mylistcontentParent->GetInParents<ScrollView>();
    const KnotLanguageScrollAnchor rowAnchor = Pool().CaptureAnchor();
    const KnotLanguageScrollAnchor cardAnchor = KnotLanguageScrollAnchor::Capture(cardScroll);
    const bool reordering = Reorder().IsEditReorderModeActive();

    Draw();
    if (reordering) Reorder().EnterEditReorderMode();
    Pool().RestoreAnchor(rowAnchor);
    cardAnchor.Restore(cardScroll);
}

void favorites_page::Draw() {
    Reorder().ExitEditReorderMode();
    Reorder().HideHoldToDragTutorialBubble();
    SetActive(seeAllButtonPanel, view_.kind == Kind::SeeAll);
    SetActive(renameCue, view_.ShowsList());
    lbl_header->text = Title();
    if (deleteListQuestion && view_.kind == Kind::SeeAll) deleteListQuestion->text = DeleteListQuestion(view_.listName);
    RefreshSortButtonHighlight();
    // The rows under the side panel stay as they are while it slides over them.
    if (view_.kind == Kind::MyLists) return DrawCards();

    const KnotList knots = Editor().KnotsOf(view_);
    SetActive(noFavoritesHint, knots.empty() && view_.ShowsFavorites());
    // Release gives up the pool's rows first; DestroyChildren then removes cloned rows and any
    // guidance text from the last draw.
    Pool().Release();
    contentParent->DestroyChildren();
    if (view_.kind == Kind::AllFavorites && useVirtualizedAllFavorites) return Pool().ApplyVirtualizedData(knots, true);

    DrawRows(knots);
    if (knots.empty() && view_.ShowsList() && emptyGuidanceTemplate) {
        ShowEmptyCustomListGuidance(*emptyGuidanceTemplate, *contentParent);
    }
}

void favorites_page::DrawCards() {
    cards.Populate(*knotListSource, multiDelete);
}

QString favorites_page::Title() const {
    switch (view_.kind) {
        case Kind::AllFavorites: return LocaleText::Display("All Favourites");
        case Kind::SeeAll: return view_.listName;
        case Kind::Edit: return LocaleText::Display("Edit - ") + view_.listName;
        // Both main views share the title that lbl_favorites holds.
        default: return lbl_favorites->text;
    }
}

void favorites_page::RefreshSortButtonHighlight() const {
    if (!sortBar) return;
    // Favourites in the user's own order follow no sort, so no button may claim them.
    const bool ownOrder = view_.ShowsFavorites() && CollectionEditor::UsesManualFavoriteOrder();
    // With nullopt no sort mode is passed on. In every other case it is the list page's current
    // mode, which the favourites follow too.
    sortBar->Highlight(ownOrder ? std::nullopt : std::optional(knotListSource->CurrentSortMode()));
}

void favorites_page::DrawRows(const KnotList& knots) {
    for (const KnotData& knot : knots) {
        SetupKnotButton(KnotLearnedCard::CloneTemplate(*knotButtonPrefab, *contentParent), knot);
    }
}

// A pooled row can come here again with a different knot, so each part is set either way: the
// description is emptied for a knot without types, and both buttons are shown or hidden
// explicitly.
void favorites_page::SetupKnotButton(SceneObject& row, const KnotData& knot) {
    knotListSource->rows.PopulateKnotRow(row, knot);
    SetRowText(row, RowPart::Description, knot.types.isEmpty() ? "" : LocaleText::Display("Type: ") + knot.types[0]);
    // The actions hold their own copy of the knot, because the reference can point into a list
    // that is gone by the time of the tap.
    SetAction(row, RowPart::FavoriteButton, *this, [this, knot] { Editor().ToggleFavorite(knot); });
    SetAction(row, RowPart::RemoveButton, *this, [this, knot] { RemoveKnotFromCurrentList(knot); });

    const bool editRow = view_.kind == Kind::Edit;
    SetActive(row.Find(RowPart::ListButton), !editRow);
    SetActive(row.Find(RowPart::RemoveButton), editRow);
    // SeeAll is the one view with rows that cannot be dragged.
    if (view_.AllowsReordering()) Reorder().SetupEditReorderDrag(row);
}

// The knots, the held row's id and the anchor must all be read before Release, as the held row
// belongs to the pool. Its replacement is then found by id, and the anchor puts the strip of rows
// back where it was. If the pool is not in use, the held row is returned as it is.
SceneObject* favorites_page::ReplaceRecycledRows(SceneObject& heldRow) {
    if (!Pool().IsInUse()) return &heldRow;
    const KnotList knots = Pool().VisibleKnots();
    const QString heldId = RowKnotId(heldRow);
    const KnotLanguageScrollAnchor anchor = Pool().CaptureAnchor();
    Pool().Release();
    DrawRows(knots);
    Pool().RestoreAnchor(anchor);
    return FindRowByKnotId(*contentParent, heldId);
}

void favorites_page::SaveCurrentEditOrderFromUI(const QStringList& ids) {
    // If the order is refused or cannot be saved, Draw puts the rows back in their stored order.
    // Otherwise they already stand correctly, and only the highlight can change, since favourites
    // now follow the user's own order.
    if (!Editor().Reorder(view_, ids)) return Draw();
    RefreshSortButtonHighlight();
}

void favorites_page::CopyCompleteListScrollSettings() const {
    const ScrollView* model = knotListSource->view.knotScrollRect;
    if (!model) return;
    for (const SceneObject* content : {contentParent.Get(), cards.mylistcontentParent.Get()}) {
        ScrollView& target = *content->GetInParents<ScrollView>();
        CopyScrollFeel(*model, target);
        if (const auto* flick = model->Object().Get<scrollareafix>()) {
            // Assigning through the FlickSettings base copies just those settings and leaves the
            // rest of the target component as it was.
            static_cast<FlickSettings&>(target.Object().GetOrAdd<scrollareafix>()) = *flick;
        }
    }
}

}  // namespace tovrel
