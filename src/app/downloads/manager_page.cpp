/*
 * Builds the page that downloads or removes all the 3D models, and wires it to the
 * `manua_download` that the caller hands in. Each builder creates widgets and stores them in the
 * manager's public fields, so the manager works the page through those fields and no state is kept
 * here. The two cards go into the page's scrolling column, the confirmation dialog into the
 * shell's overlays. Only Stop and the dialog's back step get their handlers here; the other
 * buttons are handed over unbound.
 */
#include "app/downloads/manager_page.h"

#include "downloads/manua_download.h"

namespace tovrel {
namespace {

// Returns the card and not its header, so whatever the caller adds next stacks below the hint. The
// title grows to take the width that the badge leaves in the row.
SceneObject& AddSection(SceneObject& page, const QString& name, const QString& icon, const Words& title,
                        const Words& hint) {
    SceneObject& card = AddCard(page, name);
    card.Get<ColumnLayout>()->spacing = Space::Gap;
    SceneObject& header = AddRow(card, "header", Space::Gap);
    AddBadge(header, "badge", icon);
    Grow(AddText(header, "txt-title", title, Style::Heading).Object());
    AddText(card, "txt-hint", hint, Style::Body, Palette::Muted);
    return card;
}

// The slider sits on the track itself and the fill is the track's child, so activating the
// slider's object shows the whole bar. It starts hidden.
Slider& AddProgressBar(SceneObject& parent) {
    SceneObject& track = FixHeight(AddSurface(parent, "progress", Palette::Well, Image::FullyRound).Object(), 24);
    track.SetActive(false);
    auto& bar = track.Add<Slider>();
    bar.fill = AddSurface(track, "fill", Palette::Gold, Image::FullyRound).Object();
    bar.interactable = false;
    // Together with `interactable = false`, this makes the bar a pure display: it can't be dragged
    // and takes no part in hit tests.
    track.Add<FadeGroup>().hitTestable = false;
    return bar;
}

/// Whichever of the page's actions is at work reports here.
void AddDownloadAll(SceneObject& page, manua_download& manager) {
    SceneObject& card = AddSection(page, "download-all", "3d_rotation", "Every knot in 3D",
                                   "Turn a knot freely and see it from any side. Downloaded models work offline.");
    manager.totalSizeLabel = AddText(card, "txt-totalsize", Words::Plain(), Style::Strong);
    manager.downloadAllButton =
        AddTextButton(card, "btn-downloadall", "Download All 3D Knots", Emphasis::Primary, "download");
    manager.downloadAllProgressBar = AddProgressBar(card);
    manager.downloadAllProgressText =
        Centered(AddText(card, "txt-progress", Words::Plain(), Style::Body, Palette::Accent));
    // Created empty and hidden, like the bar above it and the Stop button below.
    manager.downloadAllProgressText->Object().SetActive(false);

    Button& stop = AddTextButton(card, "btn-cancel", "Stop", Emphasis::Secondary);
    stop.onClick.Bind(manager, "CancelDownloadAll", &manua_download::CancelDownloadAll);
    stop.Object().SetActive(false);
    // The manager gets the object and not the button, since the click is already bound above.
    manager.cancelControl = stop.Object();
}

void AddUpkeep(SceneObject& page, manua_download& manager) {
    SceneObject& card = AddSection(page, "upkeep", "storage", "Models on this device",
                                   "Without its model, a knot still plays as a flat animation.");
    manager.refreshUpdatedKnotsButton =
        AddTextButton(card, "btn-refreshupdated", "Refresh updated knots", Emphasis::Secondary, "refresh");
    manager.removeAllDownloadsButton =
        AddTextButton(card, "btn-removeall3d", "Remove all 3D knots", Emphasis::Danger, "delete");
}

void AddRemoveAllDialog(SceneObject& layer, manua_download& manager) {
    const Dialog dialog = AddDialog(layer, "pnl-removeall3d", "Remove all 3D knots");
    // Leaving the dialog by the back step runs the manager's own cancel method, so the manager
    // takes part in the dismissal.
    dialog.root.Get<DismissOnBack>()->onDismiss.Bind(manager, "CancelRemoveAll3DDownloads",
                                                     &manua_download::CancelRemoveAll3DDownloads);
    manager.removeAllConfirmationPanel = dialog.root;
    // The question starts empty; its label is handed over so that the wording can be set later.
    manager.removeAllConfirmationText = AddText(dialog.body, "txt-question", Words::Plain());
    manager.keepFavouriteDownloadsToggle =
        AddCheckRow(dialog.body, "KeepFavouriteDownloadsToggle", "Keep 3D models in Favourites");
    manager.keepCustomListDownloadsToggle =
        AddCheckRow(dialog.body, "KeepCustomListDownloadsToggle", "Keep 3D models in Custom Lists");
    manager.cancelRemoveAllDownloadsButton = AddTextButton(dialog.actions, "btn-cancel", "Cancel", Emphasis::Secondary);
    manager.confirmRemoveAllDownloadsButton = AddTextButton(dialog.actions, "btn-confirm", "Remove", Emphasis::Danger);
}

}  // namespace

SceneObject& BuildDownloadManagerPage(const Shell& shell, manua_download& manager) {
    const ScrollPage page = shell.AddScrollPage("pnl-downloadmanager", "3D downloads");
    AddDownloadAll(page.content, manager);
    AddUpkeep(page.content, manager);
    // The dialog hangs off the overlays, not the page, so it covers the bars and the menu too.
    AddRemoveAllDialog(shell.overlays, manager);
    return page.page;
}

}  // namespace tovrel
