/*
 * Creates the load_knotList component and builds the catalogue's pages, dialog and toast around
 * it. The order matters: the row template is made before the pages, and the toast comes last
 * because BuildToast borrows from the row template and from the list button template.
 */
#include "app/catalogue/catalogue_parts.h"
#include "catalogue/rows/row_parts.h"

namespace tovrel {
namespace {

/// The toast sizes and colours itself.
void BuildToast(const Shell& shell, load_knotList& knotList) {
    SceneObject& panel = AddImage(shell.notices, "pnl-toast", Color::White()).Object();
    panel.SetActive(false);
    ToastView& toast = knotList.toast;
    toast.toastPanel = panel;
    toast.toastText = AddLabel(panel, "txt-toast", {}, Style::Body.size, Color::Black());
    toast.referenceSurface = knotList.listPanel.myListButtonPrefab->Get<Image>();
    toast.checkSprite = knotList.rows.knotPrefab->Find<Image>(RowPart::LearnedIcon)->sprite;
}

}  // namespace

CataloguePages BuildCataloguePages(const Shell& shell) {
    auto& knotList = shell.systems.AddChild("Catalogue").Add<load_knotList>();
    knotList.themeManager = shell.theme;
    knotList.rows.knotPrefab = BuildRowTemplate(knotList);

    const CataloguePages catalogue = BuildListPage(shell, knotList);
    BuildHomeTiles(shell, catalogue);
    BuildFinderPage(shell, knotList);
    BuildAddToListDialog(shell, knotList);
    // Needs myListButtonPrefab, which BuildAddToListDialog sets, and rows.knotPrefab from above.
    BuildToast(shell, knotList);
    return catalogue;
}

}  // namespace tovrel
