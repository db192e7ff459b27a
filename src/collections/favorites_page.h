#pragma once

#include "catalogue/rows/row_pool.h"
#include "collections/cards/list_cards.h"
#include "collections/page/list_rename.h"
#include "collections/reorder/row_reorder.h"
#include "frame/navigation/back_feature.h"
#include "frame/navigation/swipe_panel_opener.h"

namespace tovrel {

/// The user's favourites and lists. It has two main views, the favourites and the list cards in the side panel over
/// them, and three views that are opened from those and that back leaves again. It sits on the page's own object.
class favorites_page : public Component {
public:
    favorites_page();
    favorites_page(const favorites_page&) = delete;

    ListCards cards;
    MultiDelete multiDelete;
    ListRename rename;

    // Set in the scene.

    Ref<load_knotList> knotListSource;
    Ref<backfeature> backNavigationManager;
    Ref<SwipePanelOpener> sidePanel;
    /// The rows of every view but My Lists. It carries a KnotRowPool and a RowReorder.
    Ref<SceneObject> contentParent;
    Ref<SceneObject> knotButtonPrefab;
    Ref<Label> lbl_header;
    /// Beside the title while a tap on that renames the list.
    Ref<SceneObject> renameCue;
    /// Holds the title of the favourites view.
    Ref<Label> lbl_favorites;
    Ref<SortBar> sortBar;
    /// Shown in See all only.
    Ref<SceneObject> seeAllButtonPanel;
    /// A label, cloned among the rows of a list that has no knots.
    Ref<SceneObject> emptyGuidanceTemplate;
    Ref<SceneObject> noFavoritesHint;
    /// The question before the list of See all is deleted.
    Ref<Label> deleteListQuestion;
    bool useVirtualizedAllFavorites = true;
    bool copyCompleteListScrollSettingsOnStart = false;

    const CollectionView& View() const { return view_; }
    bool IsInSeeAllOrEditMode() const { return !view_.IsMain(); }
    bool IsLastMainViewFavorites() const { return lastMainView_ == CollectionView::Kind::Favorites; }
    bool ShouldShowFavoritesSortContainer() const { return view_.ShowsFavorites(); }
    bool CustomListExists(const QString& listName) const;
    /// What the side panel makes of the view.
    SwipePanelOpener::View SidePanelView() const;

    // The views

    void PopulateFavoritesAndCustomLists();
    void Populatemylistpage();
    void ShowAllFavoriteKnots();
    void OnSeeAllClicked(const QString& listName);
    void OnEditClicked(const QString& listName);
    void OnEditClickedFromSeeAll() { OnEditClicked(view_.listName); }
    void ListEditClicked(const Label* listName);
    void ReturnToMainView();
    /// Draws the view again, in the current language, at the same reading position.
    void RefreshAfterLanguageChange();

    // What the user does in them

    /// `mode` is a KnotSortMode, which the list page shares; other numbers are ignored.
    void SetSortMode(int mode);
    void SortBy3DDownloaded() { SetSortMode(static_cast<int>(KnotSortMode::Downloaded3D)); }
    void RefreshSortButtonHighlight() const;
    void RemoveKnotFromFavorites(const KnotData& knot);
    void RemoveKnotFromCurrentList(const KnotData& knot);
    void DeleteCustomList(const QString& listName);
    void OnDeleteClickedFromSeeAll();
    void DeleteCustomListByNameWithConfirmation(const Label* listName);
    void TryShowRenameInputFromHeader();
    void ConfirmRenameList() { rename.ConfirmRenameList(Editor()); }
    void ToggleDeleteMode() { multiDelete.ToggleDeleteMode(); }
    void DeleteSelectedLists() const { multiDelete.DeleteSelectedLists(Editor()); }
    void ConfirmDeleteSelectedLists() { multiDelete.ConfirmDeleteSelectedLists(Editor()); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    CollectionEditor Editor() const { return CollectionEditor(*knotListSource); }
    KnotRowPool& Pool() const { return *contentParent->Get<KnotRowPool>(); }
    RowReorder& Reorder() const { return *contentParent->Get<RowReorder>(); }

    void Show(CollectionView view);
    void ArmBack();
    bool ExistsOrReport(const QString& listName) const;
    void OnRenamed(const QString& oldName, const QString& newName);

    // Drawing, in favorites_page_rows.cpp

    void Draw();
    void DrawCards();
    QString Title() const;
    void DrawRows(const KnotList& knots);
    void SetupKnotButton(SceneObject& row, const KnotData& knot);
    SceneObject* ReplaceRecycledRows(SceneObject& heldRow);
    void SaveCurrentEditOrderFromUI(const QStringList& ids);
    void CopyCompleteListScrollSettings() const;

    CollectionView view_{CollectionView::Kind::Favorites};
    CollectionView::Kind lastMainView_ = CollectionView::Kind::Favorites;
    bool backArmed_ = false;
};

}  // namespace tovrel
