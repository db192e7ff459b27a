/*
 * Builds the release-notes popup and the page of the update check, and gives their components,
 * `updatepopup` and `checkupdates`, the widgets they work with. The popup is a hidden panel in the
 * overlays, and the page's "what's new" card leads to that same panel. The page itself is opened
 * from a menu entry. The popup's version has to be stored before its notes are built, because the
 * history text is composed from it.
 */
#include "app/downloads/update_pages.h"

#include "downloads/notices/check_updates.h"
#include "downloads/notices/update_popup.h"
#include "engine/platform/device.h"
#include "frame/addresses.h"
#include "frame/contact/outside_links.h"
#include "frame/text/new_ui_copy.h"

namespace tovrel {
namespace {

/// The popup's part of the backdrop, and a margin under its last button.
constexpr Box CardOnBackdrop{.anchorMin = {0.2845F, 0.193F}, .anchorMax = {0.7155F, 0.787F}};

// Reads the notes from the English table whatever language the interface uses, and puts the same
// text into the visible label and into the newest history entry.
void AddNotes(SceneObject& panel, updatepopup& popup) {
    const QString english = NewUICopy::Get("en", "updates", updatepopup::CurrentNotesKey, {});
    ScrollView& view = AddScrollView(panel, "notes");
    popup.notesBody = AddText(*view.content, "txt-notes", Words::Plain(english));
    popup.notesBody->richText = true;
    popup.notesBody->align = Align::TopLeft;

    // Each release adds its version and its notes at the top.
    SceneObject& history = panel.AddChild("history");
    // The history stays inactive, but the popup gets a reference to it and to its newest notes.
    history.SetActive(false);
    popup.historyContent = history;
    // Needs `popup.appVersion` to be set already: "2.1" gives "Version 2.1", while an empty value
    // would leave the bare word.
    AddText(history, "Version", Words::Plain("Version " + popup.appVersion));
    popup.currentHistoryBody = AddText(history, "Release Notes", Words::Plain(english));
}

SceneObject& AddReleaseNotes(SceneObject& layer, updatepopup& popup) {
    SceneObject& panel = layer.AddChild("pnl-releasenotes");
    panel.SetActive(false);
    panel.Add<DismissOnBack>().onDismiss.Bind(popup, "ClosePopup", &updatepopup::ClosePopup);
    popup.popupPanel = panel;
    // Must come before `AddNotes`, which builds the history's version line from it.
    popup.appVersion = Device::Current().Info().appVersion;

    // Later children are drawn over earlier ones, so the order here is dimmer, backdrop, texts,
    // then buttons.
    popup.notesDimmer = AddSurface(panel, "dimmer", Palette::Scrim, 0);
    popup.notesBackdrop = AddImage(panel, "backdrop", Color::Clear());
    // The card is anchored in fractions of the backdrop and scales with it. On a backdrop 1000
    // wide it runs from 284.5 to 715.5, which is 431 wide and centred.
    Outline(Paint(popup.notesBackdrop->Object().AddChild("card", CardOnBackdrop), Palette::Bar, 1.5F * Space::Radius));
    popup.notesHeading = Centered(FitLines(AddText(panel, "txt-heading", Words::Plain(), {50, Font::Bold}), 2));
    popup.notesSubheading =
        Centered(FitLines(AddText(panel, "txt-subheading", Words::Plain(), Style::Heading, Palette::Accent)));
    AddNotes(panel, popup);

    popup.notesClose = AddButton(panel, "btn-close", Color::Clear());
    AddIcon(popup.notesClose->Object(), "Close glyph", "close", Palette::Text);
    popup.notesGotIt = AddButton(panel, "btn-gotit", Color::Clear());
    AddSurface(popup.notesGotIt->Object(), "face", Palette::Gold, Image::FullyRound);
    Centered(FitLines(AddText(popup.notesGotIt->Object(), "Text", Words::Plain(), Style::Strong, Palette::OnGold)));
    // Both buttons and the back step call the same `ClosePopup`, so a change to closing needs
    // making in one place.
    for (Button* button : {popup.notesClose, popup.notesGotIt})
        button->onClick.Bind(popup, "ClosePopup", &updatepopup::ClosePopup);
    return panel;
}

void AddUpdateCheck(SceneObject& page, checkupdates& check) {
    SceneObject& card = AddCard(page, "status");
    card.Get<ColumnLayout>()->spacing = Space::Gap;
    SceneObject& header = AddRow(card, "header", Space::Gap);
    AddBadge(header, "badge", "system_update");
    SceneObject& lines = Grow(AddColumn(header, "lines", 4));
    check.versionLabel = AddText(lines, "txt-version", Words::Plain(), Style::Heading);
    check.statusLabel = AddText(lines, "txt-status", Words::Plain(), Style::Body, Palette::Muted);
    check.updateUrl = Addresses::Current().Version();

    // The hint and the button share one panel, so the check can show or hide the offer as a whole.
    check.updatePanel = AddColumn(card, "pnl-update", Space::Gap);
    AddText(*check.updatePanel, "txt-hint", "Your favourites, lists and notes are kept when you update.");
    check.updateButton =
        AddTextButton(*check.updatePanel, "btn-update", "Get the update", Emphasis::Primary, "open_in_new");
    auto& store = check.updateButton->Object().Add<open_website>();
    // Any platform other than iPhone gets the Android store's address, desktops included.
    const bool iPhone = Device::Current().Info().platform == Platform::IPhone;
    store.url = iPhone ? Addresses::Current().iosStore : Addresses::Current().androidStore;
    check.updateButton->onClick.Bind(store, "OpenWebsite", &open_website::OpenWebsite);
}

}  // namespace

void BuildUpdatePages(const Shell& shell, SceneObject& host) {
    // Built first, because the card on the page below needs the panel that this returns.
    SceneObject& notes = AddReleaseNotes(shell.overlays, host.Add<updatepopup>());

    const ScrollPage page = shell.AddScrollPage("pnl-updates", "Updates");
    AddUpdateCheck(page.content, host.Add<checkupdates>());
    Shows(AddLinkCard(page.content, "btn-whatsnew", "new_releases", Words::Key("updates", "WhatsNew")), notes);
    shell.Opens(shell.AddMenuEntry(MenuPlace::ReleaseNotes, "btn-updates", "system_update", "Updates"), page.page);
}

}  // namespace tovrel
