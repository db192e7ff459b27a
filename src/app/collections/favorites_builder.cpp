/*
 * Builds the favourites page: two tabs above a body that holds a header, the scrolling rows and a
 * side panel for the user's own lists. The functions here create scene objects and store
 * references to them in favorites_page, SwipePanelOpener and searchbar_hide, whose methods the
 * buttons are bound to or which use the parts later. The order of calls matters. The page needs
 * its knotListSource before the side panel is added, the header label must exist before the list
 * actions bind to it, and the opener must exist before the tabs hand it their captions and
 * underlines.
 */
#include "app/catalogue/list_widgets.h"
#include "app/collections/collection_parts.h"
#include "collections/header_mode.h"

namespace tovrel {
namespace {

// Used both as the height of the tab bar and as the top inset of the body, so the body starts
// exactly where the tabs end.
constexpr float TabsHeight = 124;

/// Returns the tab's caption; its underline is the child "indicator".
Label& AddViewTab(SceneObject& tabs, const QString& name, const Words& caption) {
    SceneObject& tab = tabs.AddChild(name);
    MakeButton(tab);
    // The underline starts out clear but still has to be painted, because AddTabs looks it up by
    // this name as an Image.
    Paint(tab.AddChild("indicator", Box::At(Align::Bottom, {240, 8})), Color::Clear(), 4);
    Label& label = Centered(FitLines(AddText(tab, "Text", caption, Style::Strong)));
    label.Object().box = Box::Fill(Insets::All(Space::Tight));
    return label;
}

void AddTabs(favorites_page& page, SwipePanelOpener& opener) {
    SceneObject& tabs = page.Object().AddChild("tabs", Box::Top(TabsHeight));
    Paint(tabs, Palette::Bar);
    RowLayout& row = MakeRow(tabs, 0, Insets::Symmetric(Space::Gap, 0));
    row.equalLengths = row.fillAcross = true;

    // The page and the opener hold the same caption label, so a text set through one is what the
    // other sees.
    page.lbl_favorites = opener.topHeaderLabel_favorites =
        AddViewTab(tabs, "btn-favorites", Words::Key("favorites", "header"));
    opener.topHeaderLabel_mylist = AddViewTab(tabs, "btn-mylists", Words::Key("favorites", "topHeader"));
    // The first tab's underline goes to rightIndicator and the second's to leftIndicator, so go by
    // the button paths here; the field names do not tell a tab's place in the row.
    opener.rightIndicator = tabs.Find<Image>("btn-favorites/indicator");
    opener.leftIndicator = tabs.Find<Image>("btn-mylists/indicator");
    opener.inactiveColor = Color::Clear();
    tabs.Find<Button>("btn-favorites")
        ->onClick.Bind(page, "PopulateFavoritesAndCustomLists", &favorites_page::PopulateFavoritesAndCustomLists);
    tabs.Find<Button>("btn-mylists")->onClick.Bind(page, "Populatemylistpage", &favorites_page::Populatemylistpage);
}

SwipePanelOpener& AddSidePanel(const Shell& shell, favorites_page& page, SceneObject& body) {
    // The opener lives on the knot list's object, not on the page, so page.knotListSource must be
    // set before this call.
    auto& opener = page.knotListSource->Object().Add<SwipePanelOpener>();
    opener.favoritesPage = opener.swipeTargetPanel = shell.navigation.specialPanel = page.Object();
    opener.panelToOpen = AddSurface(body, "pnl-mylists", Palette::Ground, 0).Object();
    // Asks the page at each call instead of keeping a copy, so the opener cannot hold an outdated
    // view.
    opener.currentView = [page = Ref(page)] { return page->SidePanelView(); };
    shell.navigation.swipePanelOpener = page.sidePanel = opener;
    return opener;
}

void AddListActions(const Shell& shell, favorites_page& page, const CataloguePages& catalogue, SceneObject& heading) {
    SceneObject& actions = AddRow(heading, "pnl-seeall");
    page.seeAllButtonPanel = actions;
    // One tap does two things: it opens the catalogue's list page and calls AddKnotList with the
    // header label. The label is bound here, so AddHeader has to set page.lbl_header before it
    // calls this function.
    shell.Opens(AddIconButton(actions, "btn-addknots", "add"), catalogue.listPage)
        .onClick.Bind(catalogue.knotList, "AddKnotList", &load_knotList::AddKnotList, page.lbl_header);
    AddIconButton(actions, "btn-edit", "edit")
        .onClick.Bind(page, "OnEditClickedFromSeeAll", &favorites_page::OnEditClickedFromSeeAll);

    // The dialog hangs under the shell's overlays, outside the page. Its title is kept in the page
    // so that the question can be reworded for the list at hand.
    const Dialog question = AddDialog(shell.overlays, "pnl-deletelist", "Delete this list?");
    page.deleteListQuestion = question.title;
    AddText(question.body, "txt-message", "Its knots stay in the catalogue.", Style::Body, Palette::Muted);
    Hides(AddTextButton(question.actions, "btn-no", "No", Emphasis::Secondary), question.root);
    // Both answers close the dialog through Hides; this one also deletes.
    Hides(AddTextButton(question.actions, "btn-yes", "Delete", Emphasis::Danger), question.root)
        .onClick.Bind(page, "OnDeleteClickedFromSeeAll", &favorites_page::OnDeleteClickedFromSeeAll);
    Shows(AddIconButton(actions, "btn-delete", "delete", Palette::Danger), question.root);
}

void AddRenameLine(favorites_page& page, SceneObject& header) {
    SceneObject& line = AddRow(header, "pnl-rename", 16);
    InputField& name = AddTextField(line, "inp-name", "New name");
    // The limit comes from the store's own constant, so the field and the store agree on the
    // longest name.
    name.characterLimit = KnotListStore::LongestListName;
    Grow(name.Object());
    name.onSubmit.Bind(page, "ConfirmRenameList", &favorites_page::ConfirmRenameList);
    AddIconButton(line, "btn-confirm", "check", Palette::OnGold, Palette::Gold)
        .onClick.Bind(page, "ConfirmRenameList", &favorites_page::ConfirmRenameList);
    // Hidden until a rename begins. Submitting the field and tapping the check button both end in
    // ConfirmRenameList.
    line.SetActive(false);
    page.rename.renamePanel = line;
    page.rename.renameListInputField = name;
}

void AddHeader(const Shell& shell, favorites_page& page, const CataloguePages& catalogue, SceneObject& column) {
    // This component sits on an object of its own under the shell's systems and is given the
    // header parts one by one below, together with the page and the knot list.
    auto& mode = shell.systems.AddChild("Headers").Add<searchbar_hide>();
    SceneObject& header = AddColumn(column, "header", 20, Insets::Symmetric(Space::Gutter, Space::Gap));
    SceneObject& heading = AddRow(header, "heading", Space::Tight);
    // Keeps the heading at touch height even when the buttons in it are hidden, so the rows below
    // do not jump.
    heading.Add<LayoutElement>().minimum.y = Space::Touch;

    SceneObject& title = Grow(AddRow(heading, "btn-title", Space::Tight));
    title.Get<LayoutElement>()->minimum.y = Space::Touch;
    MakeButton(title).onClick.Bind(page, "TryShowRenameInputFromHeader", &favorites_page::TryShowRenameInputFromHeader);
    page.lbl_header = FitLines(AddText(title, "lbl-header", Words::Plain(), Style::Heading), 2);
    page.renameCue = AddIcon(title, "icon", "drive_file_rename_outline", Palette::Muted, 48).Object();
    mode.lbl_header = title;
    mode.lbl_hint =
        Grow(AddText(heading, "txt-hint", "Hold a knot to move it.", Style::Caption, Palette::Muted).Object());

    AddListActions(shell, page, catalogue, heading);
    Button& seeAll = AddTextButton(heading, "btn-seeAll", "See all", Emphasis::Quiet);
    seeAll.onClick.Bind(page, "ShowAllFavoriteKnots", &favorites_page::ShowAllFavoriteKnots);
    mode.btn_favSeeAll = seeAll.Object();

    using enum KnotSortMode;
    page.sortBar = AddSortBar(header, "pnl-sort", {AlphabeticalAZ, AlphabeticalZA, Newest, Oldest, Type, Downloaded3D});
    page.sortBar->onChosen.Bind(page, "SetSortMode", &favorites_page::SetSortMode);
    // The toggle needs the finished sort bar, so the bar is built first although it stands below
    // the heading.
    mode.btn_sorting = AddSortToggle(heading, *page.sortBar).Object();
    AddRenameLine(page, header);
    mode.favoritesPage = page;
    mode.knotList = catalogue.knotList;
    // This is the catalogue's whole listActions object, the one AddBatchButton puts its download
    // button in, not a single button.
    mode.btn_download = catalogue.listActions;
}

SceneObject& BuildRowTemplate(const SceneObject& knotRow) {
    // The clone takes the row as it stands. AddListDownloads attaches the download to knotRow, so
    // it has to run earlier for favourite rows to have it. The drag handle is added to the clone
    // alone, which leaves the catalogue's rows without one.
    SceneObject& row = knotRow.Clone(Scene::Templates());
    row.name = "btn-favoriteKnot";
    Button& handle = AddIconButton(row, "btn-draghandle", "drag_indicator", Palette::OnGold, Palette::Gold);
    handle.Object().box = Box::At(Align::TopRight, {Space::Touch, Space::Touch}, {-16, -16});
    // Rows start without a visible handle; it has to be switched on before a row can show it.
    handle.Object().SetActive(false);
    return row;
}

SceneObject& AddHoldTip(SceneObject& viewport) {
    SceneObject& bubble = viewport.AddChild("pnl-holdtip", Box::Bottom(0, Insets::All(Space::Gutter)));
    // Not hit-testable, so touches pass through the bubble to the rows it covers, which are the
    // very thing it asks the user to hold.
    Paint(bubble, Palette::Gold, Space::Radius).hitTestable = false;
    MakeRow(bubble, Space::Gap, Insets::All(32));
    // The box is created with height 0; the fitter gives it the height of its text.
    bubble.Add<SizeFitter>();
    AddIcon(bubble, "icon", "touch_app", Palette::OnGold);
    Grow(AddText(bubble, "Text", "Hold a knot to move it.", Style::Strong, Palette::OnGold).Object());
    bubble.SetActive(false);
    return bubble;
}

void AddRows(favorites_page& page, const CataloguePages& catalogue, SceneObject& column) {
    const ScrollView& scroll = AddKnotScroll(column, "Scroll View", catalogue.knotList);
    page.contentParent = scroll.content;
    page.knotButtonPrefab = BuildRowTemplate(catalogue.knotRow);
    scroll.content->Add<KnotRowPool>();
    // The tip belongs to the viewport and not to the content, so it stays in place while the rows
    // scroll.
    scroll.content->Add<RowReorder>().holdToDragTutorialBubblePanel = AddHoldTip(scroll.Viewport());

    page.noFavoritesHint = AddEmptyState(scroll.Viewport(), "pnl-nofavorites", "favorite_border", "No favourites yet",
                                         "Tap the heart on any knot to keep it here.");
    // Kept among the templates, outside the page, because it is a pattern to copy and not a text
    // on show.
    page.emptyGuidanceTemplate = AddText(Scene::Templates(), "txt-emptyGuidance", Words::Plain()).Object();
    page.emptyGuidanceTemplate->Add<LayoutElement>();
}

}  // namespace

favorites_page& BuildFavoritesPage(const Shell& shell, const CataloguePages& catalogue) {
    SceneObject& panel = shell.AddPage("pnl-favorites");
    auto& page = panel.Add<favorites_page>();
    // Must come before AddSidePanel, which dereferences it.
    page.knotListSource = catalogue.knotList;
    page.backNavigationManager = shell.navigation;
    page.copyCompleteListScrollSettingsOnStart = true;

    SceneObject& body = panel.AddChild("body", Box::Fill({.top = TabsHeight}));
    // Clips the side panel to the body, so it does not draw over the tabs while it moves.
    body.Add<ClipMask>();
    SceneObject& column = AddColumn(body, "pnl-rows");
    Paint(column, Color::Clear());
    AddHeader(shell, page, catalogue, column);
    AddRows(page, catalogue, column);
    // The argument is evaluated first, so the side panel is built before the tabs and joins the
    // body after the column of rows.
    AddTabs(page, AddSidePanel(shell, page, body));

    // The shell's tab and the page's own first tab call the same method, so entering from either
    // one fills the page alike.
    shell.AddTab(TabPlace::Favorites, "btn-favorites", "favorite", Words::Key("favorites", "header"), panel)
        .onClick.Bind(page, "PopulateFavoritesAndCustomLists", &favorites_page::PopulateFavoritesAndCustomLists);
    catalogue.knotList.CatalogueRebuilt.Bind(page, "RefreshAfterLanguageChange",
                                             &favorites_page::RefreshAfterLanguageChange);
    return page;
}

}  // namespace tovrel
