/*
 * Builds the page of downloaded knots with its total size, sort bar, rows and two messages for
 * when there are no rows to show. DownloadedKnotsPage goes on the host object and is given
 * references to the parts as they are created. The tab's click makes it list the knots, and two
 * buttons lead on to the download manager page.
 */
#include "app/downloads/downloaded_page.h"

#include "app/catalogue/list_widgets.h"
#include "catalogue/rows/row_pool.h"
#include "downloads/page/downloaded_knots_page.h"

namespace tovrel {
namespace {

void AddHeader(SceneObject& page, DownloadedKnotsPage& list, const std::function<void(Button&)>& opensManager) {
    using enum KnotSortMode;
    SceneObject& header = AddColumn(page, "header", 20, Insets::Symmetric(Space::Gutter, Space::Gap));
    SceneObject& line = AddRow(header, "heading", 16);
    SceneObject& texts = Grow(AddColumn(line, "texts", 4));
    FitLines(AddText(texts, "txt-title", "Downloaded knots", Style::Title));
    list.downloadedKnotsTotalSizeText = AddText(texts, "txt-total", Words::Plain(), Style::Caption, Palette::Muted);

    opensManager(AddIconButton(line, "btn-manage", "download", Palette::OnGold, Palette::Gold));
    // Offers Size where the favourites page offers Downloaded3D, which would not tell these knots
    // apart.
    list.sortBar = AddSortBar(header, "pnl-sort", {AlphabeticalAZ, AlphabeticalZA, Newest, Oldest, Type, Size});
    // A further chip for Type, moved to index 4, counting from 0, instead of staying at the end of
    // the bar.
    AddSortChip(*list.sortBar, "class", Type).Object().SetSiblingIndex(4);
    AddSortToggle(line, *list.sortBar);
}

}  // namespace

void BuildDownloadedPage(const Shell& shell, SceneObject& host, load_knotList& knotList, SceneObject& managerPage) {
    auto& list = host.Add<DownloadedKnotsPage>();
    list.catalogue = knotList;
    SceneObject& page = shell.AddPage("pnl-downloaded");
    MakeColumn(page);
    // Captures by reference, which holds because the callback is used only while this function
    // runs.
    const auto opensManager = [&](Button& button) { shell.Opens(button, managerPage); };
    AddHeader(page, list, opensManager);

    ScrollView& scroll = AddKnotScroll(page, "Scroll View", knotList);
    list.downloadContentParent = scroll.content;
    scroll.content->Add<KnotRowPool>();

    // Two messages for two cases: this one means that nothing has been downloaded, the next that
    // the catalogue is missing although models may be stored.
    list.emptyMessage = AddEmptyState(scroll.Viewport(), "pnl-empty", "view_in_ar", "No 3D knots yet",
                                      "Tap the arrow on a knot to download its model, or get them all at once.");
    opensManager(AddTextButton(*list.emptyMessage, "btn-manage", "3D downloads", Emphasis::Primary, "download"));
    list.unavailableMessage =
        AddEmptyState(scroll.Viewport(), "pnl-unavailable", "cloud_off", "The knot list could not be loaded",
                      "Your models are still on this device. Check your connection and open this page again.");

    shell.AddTab(TabPlace::Downloads, "btn-downloaded", "view_in_ar", "3D", page)
        .onClick.Bind(list, "ShowAllDownloadKnots", &DownloadedKnotsPage::ShowAllDownloadKnots);
}

}  // namespace tovrel
