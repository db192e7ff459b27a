/*
 * Fills the side panel of the favourites page with a line for naming a new list, a scroller for
 * the list cards and a bar for deleting the ticked ones. BuildFavoritesPage must have run before,
 * since the panel and the knot list are reached through the page. What is built here is stored in
 * page.cards and page.multiDelete for the page to use.
 */
#include "app/collections/collection_parts.h"

namespace tovrel {
namespace {

void CreateList(load_knotList& knotList, InputField* name) {
    // The field is cleared only if the list was created, so a refused name stays there to be
    // corrected.
    if (knotList.listPanel.CreateList(name->Text())) name->SetText({});
}

void AddNewListLine(favorites_page& page, SceneObject& header) {
    SceneObject& line = AddRow(header, "newlist", 16);
    InputField& name = AddTextField(line, "inp-name", "Name of a new list");
    name.characterLimit = KnotListStore::LongestListName;
    Grow(name.Object());
    Button& create = AddIconButton(line, "btn-create", "add", Palette::OnGold, Palette::Gold);
    // Submitting the field and tapping the button run the same function, with the knot list as its
    // first argument and the field as its second.
    name.onSubmit.Bind(*page.knotListSource, "CreateList", &CreateList, Ref<InputField>(name));
    create.onClick.Bind(*page.knotListSource, "CreateList", &CreateList, Ref<InputField>(name));

    Button& mode = AddIconButton(line, "btn-multidelete", "delete_sweep", Palette::Text, Palette::Well);
    mode.onClick.Bind(page, "ToggleDeleteMode", &favorites_page::ToggleDeleteMode);
    page.multiDelete.multiDeleteModeIcon = mode.Object().Find<Image>("icon");
    // The same icon the button is created with, so leaving delete mode restores its first look.
    page.multiDelete.multiDeleteModeDisabledSprite = Sprite::Icon("delete_sweep");
    page.multiDelete.multiDeleteModeEnabledSprite = Sprite::Icon("close");
}

void AddMultiDelete(const Shell& shell, favorites_page& page, SceneObject& panel) {
    SceneObject& bar = AddColumn(panel, "pnl-multidelete", 0, Insets::Symmetric(Space::Gutter, Space::Gap));
    AddTextButton(bar, "btn-delete", "Delete the ticked lists", Emphasis::Danger, "delete")
        .onClick.Bind(page, "DeleteSelectedLists", &favorites_page::DeleteSelectedLists);

    const Dialog question = AddDialog(shell.overlays, "pnl-deletelists", "Delete the ticked lists");
    Hides(AddTextButton(question.actions, "btn-no", "No", Emphasis::Secondary), question.root);
    // Unlike btn-no, this button is not wrapped in Hides. Closing the question is left to the
    // page, which gets its root as multiDeleteConfirmationPanel.
    AddTextButton(question.actions, "btn-yes", "Delete", Emphasis::Danger)
        .onClick.Bind(page, "ConfirmDeleteSelectedLists", &favorites_page::ConfirmDeleteSelectedLists);

    page.multiDelete.multiDeleteButtonPanel = bar;
    page.multiDelete.multiDeleteConfirmationPanel = question.root;
    page.multiDelete.confirmDeleteMessage = AddText(question.body, "txt-message", Words::Plain());
    page.multiDelete.confirmDeleteMessage->maxLines = 20;
}

}  // namespace

void BuildListsPanel(const Shell& shell, favorites_page& page, const PlayerPage& player) {
    SceneObject& panel = *page.sidePanel->panelToOpen;
    MakeColumn(panel);
    AddNewListLine(page, AddColumn(panel, "header", 0, Insets::Symmetric(Space::Gutter, Space::Gap)));
    const ScrollView& scroll = AddScroller(panel, "Scroll View");
    // The header already has Space::Gap beneath it, so the top padding would double the distance.
    scroll.content->Get<ColumnLayout>()->padding.top = 0;
    AddMultiDelete(shell, page, panel);

    page.cards.mylistcontentParent = scroll.content;
    page.cards.customListPrefab = BuildListCardTemplate(*page.knotListSource, player);
    page.cards.noListsHint = AddEmptyState(scroll.Viewport(), "pnl-nolists", "playlist_add", "No lists yet",
                                           "Name a list above, for a trip, a boat or the knots you want to learn.");
}

}  // namespace tovrel
