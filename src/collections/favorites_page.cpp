/*
 * Runs the page from one value, view_: the handlers change it through Show, which brings the side
 * panel, the rename input and the back action into line before Draw rebuilds what is visible.
 * lastMainView_ keeps the main view that back returns to. Edits go through a short-lived
 * CollectionEditor, and the handlers here redraw or change the view only when it reports success.
 */
#include "collections/favorites_page.h"

#include "engine/base/log.h"
#include "frame/text/locale_text.h"

namespace tovrel {

using Kind = CollectionView::Kind;

// The signals are members of the page, so the captured this lives as long as they do. A copied
// page would carry handlers that point at the old one.
favorites_page::favorites_page() {
    cards.SeeAllTapped.Connect([this](const QString& name) { OnSeeAllClicked(name); });
    cards.EditTapped.Connect([this](const QString& name) { OnEditClicked(name); });
    cards.DeleteConfirmed.Connect([this](const QString& name) { DeleteCustomList(name); });
    multiDelete.Changed.Connect([this] { DrawCards(); });
    rename.Renamed.Connect([this](const QString& from, const QString& to) { OnRenamed(from, to); });
}

void favorites_page::OnCreate() {
    if (copyCompleteListScrollSettingsOnStart) CopyCompleteListScrollSettings();
    Pool().rowTemplate = knotButtonPrefab;
    // Rows that the pool fills get the same setup as those that DrawRows clones.
    Pool().fillRow = [this](SceneObject& row, const KnotData& knot) { SetupKnotButton(row, knot); };
    Reorder().prepareRows = [this](SceneObject& row) { return ReplaceRecycledRows(row); };
    Reorder().Reordered.Connect(*this, [this](const QStringList& ids) { SaveCurrentEditOrderFromUI(ids); });
    // Only the cards are redrawn from here; a change to the lists while another view shows does
    // not rebuild its rows.
    knotListSource->lists.Changed.Connect(*this, [this] {
        if (IsActiveAndEnabled() && view_.kind == Kind::MyLists) DrawCards();
    });
    multiDelete.ShowMode();
}

// A SeeAll or Edit view whose list has gone falls back to the last main view. view_ is assigned
// directly, because Show would reset the scroll position of the rows; RefreshAfterLanguageChange
// redraws them where the user left off.
void favorites_page::OnEnable() {
    // Coming back from a knot finds the view as it was left, but for what was changed there.
    if (view_.ShowsList() && !CustomListExists(view_.listName)) view_ = {lastMainView_};
    if (view_.kind == Kind::MyLists) sidePanel->OpenPanelFromButton();
    sidePanel->setisfrompanelfalse();
    RefreshAfterLanguageChange();
    ArmBack();
}

void favorites_page::OnUpdate() {
    sidePanel->enableSwipeGestures = !Reorder().IsDragging();
    // The side panel also opens and closes by swipes and by the back key.
    const bool listsOpen = sidePanel->IsPanelVisible();
    // A swipe that opens the panel over Favorites makes listsOpen true while the kind is still
    // Favorites, so the view becomes MyLists. In AllFavorites, SeeAll and Edit the panel's state
    // is ignored.
    if (view_.IsMain() && listsOpen != (view_.kind == Kind::MyLists)) {
        Show({listsOpen ? Kind::MyLists : Kind::Favorites});
    }
}

void favorites_page::OnDisable() {
    rename.Close();
    ArmBack();
}

bool favorites_page::CustomListExists(const QString& listName) const {
    return FindList(knotListSource->lists.CustomLists(), listName) != nullptr;
}

// MyLists is reported as Favorites, since both are main views; AllFavorites and SeeAll come out as
// Other.
SwipePanelOpener::View favorites_page::SidePanelView() const {
    if (view_.kind == Kind::Edit) return SwipePanelOpener::View::Edit;
    return view_.IsMain() ? SwipePanelOpener::View::Favorites : SwipePanelOpener::View::Other;
}

// view_ has to be set first, because ArmBack and Draw read it. lastMainView_ changes only for a
// main view, so SeeAll opened from the cards leads back to MyLists.
void favorites_page::Show(CollectionView view) {
    view_ = std::move(view);
    if (view_.IsMain()) lastMainView_ = view_.kind;
    if (view_.kind == Kind::MyLists) {
        sidePanel->OpenPanelFromButton();
    } else if (sidePanel->IsPanelVisible()) {
        sidePanel->HidePanel(!IsActiveAndEnabled());
    }
    if (view_.kind != Kind::MyLists) multiDelete.DisableDeleteMode();
    rename.Close();
    ArmBack();
    Draw();
    // Draw leaves the rows under the side panel alone for MyLists, so their scroll position is
    // kept as well. The other views get fresh rows and start over.
    if (view_.kind != Kind::MyLists) contentParent->GetInParents<ScrollView>()->SetVerticalPosition(1);
}

void favorites_page::ArmBack() {
    // Only while the page shows, or the action would swallow a back press on another page.
    const bool wanted = IsActiveAndEnabled() && !view_.IsMain();
    if (wanted) backNavigationManager->SetSpecialBackBehavior([this] { ReturnToMainView(); });
    // backArmed_ records that this page set the override, so a call with nothing armed does not
    // clear one that other code may have set.
    if (!wanted && backArmed_) backNavigationManager->ClearOverride();
    backArmed_ = wanted;
}

void favorites_page::PopulateFavoritesAndCustomLists() {
    Show({Kind::Favorites});
}

void favorites_page::Populatemylistpage() {
    Show({Kind::MyLists});
}

void favorites_page::ShowAllFavoriteKnots() {
    // Makes back lead to the favourites even if the cards were the last main view.
    lastMainView_ = Kind::Favorites;
    Show({Kind::AllFavorites});
}

void favorites_page::OnSeeAllClicked(const QString& listName) {
    Show({Kind::SeeAll, listName});
}

void favorites_page::OnEditClicked(const QString& listName) {
    // Back from editing goes to the cards, whichever view Edit was opened from.
    lastMainView_ = Kind::MyLists;
    Show({Kind::Edit, listName});
    // Has to follow Show, because Draw hides the bubble and the count is that of the list now in
    // view_.
    Reorder().ShowHoldToDragTutorialBubbleIfNeeded(static_cast<int>(Editor().KnotsOf(view_).size()));
}

void favorites_page::ListEditClicked(const Label* listName) {
    if (!ExistsOrReport(listName->text)) return;
    OnEditClicked(listName->text);
    const QString count = QString::number(Editor().KnotsOf(view_).size());
    Log::Info(QString("Started editing list: %1 with %2 knots").arg(view_.listName, count));
}

void favorites_page::ReturnToMainView() {
    Show({lastMainView_});
}

bool favorites_page::ExistsOrReport(const QString& listName) const {
    if (CustomListExists(listName)) return true;
    Log::Warning("Custom list with name '" + listName + "' not found!");
    Editor().Toast(LocaleText::Template("List '{listName.text}' not found", {{"listName.text", listName}}));
    return false;
}

void favorites_page::SetSortMode(int mode) {
    const std::optional<KnotSortMode> chosen = ToSortMode(mode);
    // A failed save stops here, before the list page's sort mode changes. Show comes last because
    // KnotsOf sorts the favourites by that mode.
    if (!chosen || !Editor().SortFavorites(*chosen)) return;
    knotListSource->OnSortButtonClicked(mode);
    Show({view_.kind == Kind::AllFavorites ? Kind::AllFavorites : Kind::Favorites});
}

void favorites_page::RemoveKnotFromFavorites(const KnotData& knot) {
    if (Editor().RemoveFavorite(knot)) Draw();
}

void favorites_page::RemoveKnotFromCurrentList(const KnotData& knot) {
    if (view_.kind != Kind::Edit) return Log::Warning("No current list is being edited.");
    if (Editor().RemoveFromList(view_.listName, knot)) Draw();
}

void favorites_page::DeleteCustomList(const QString& listName) {
    // Delete gives 0 when no list has the name, and that still counts as success here; only a
    // failed save gives none.
    if (Editor().Delete({listName})) Populatemylistpage();
}

void favorites_page::OnDeleteClickedFromSeeAll() {
    const QString name = view_.listName;
    if (!view_.ShowsList() || !Editor().Delete({name})) return;
    Editor().Toast(LocaleText::Template("Deleted list: {customList.listName}", {{"customList.listName", name}}));
    ReturnToMainView();
}

void favorites_page::DeleteCustomListByNameWithConfirmation(const Label* listName) {
    // Copied because the name is still needed for the log after the views have been redrawn.
    const QString name = listName->text;
    if (!ExistsOrReport(name) || !Editor().Delete({name})) return;
    Editor().Toast(LocaleText::Template("Deleted list: {listName.text}", {{"listName.text", name}}));
    PopulateFavoritesAndCustomLists();
    Log::Info("Successfully deleted list: " + name + " and populated top favorites/lists");
}

void favorites_page::TryShowRenameInputFromHeader() {
    if (view_.ShowsList()) rename.ShowRenameListInput(view_.listName);
}

void favorites_page::OnRenamed(const QString& oldName, const QString& newName) {
    // The open view knows its list by name only. With the old name left in place, CustomListExists
    // would fail and KnotsOf would find no list to show.
    if (view_.listName == oldName) view_.listName = newName;
    RefreshAfterLanguageChange();
}

}  // namespace tovrel
