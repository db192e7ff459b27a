/*
 * Puts the player page together and connects it to the catalogue. BuildPlayerPage creates the rig
 * first, because the header, stage, sheet and controls all store their widgets in it.
 * ConnectCatalogue then lets the viewer read the list and makes a tap on a catalogue row open the
 * page and load the knot. The returned PlayerPage refers to the finished pieces, so that other
 * parts can add to them.
 */
#include "app/player/player_page.h"

#include "app/player/parts.h"
#include "catalogue/load_knot_list.h"
#include "catalogue/rows/row_parts.h"
#include "frame/addresses.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

constexpr float TitleHeight = 152;
// The title row, the action row and the header's bottom padding. The information layer starts at
// this same height, so a change to the header's rows must be made here as well.
constexpr float HeaderHeight = TitleHeight + Space::Touch + Space::Gap;

/// The knot's name and ABOK line, with the way to its neighbours in the catalogue.
void AddTitle(SceneObject& header, load_3dKnot& viewer) {
    SceneObject& row = FixHeight(AddRow(header, "title", 0, {.left = Space::Gap}), TitleHeight);
    SceneObject& texts = Grow(AddColumn(row, "texts"));
    viewer.KnotTitle = FitLines(AddText(texts, "txt-title", Words::Plain(), Style::Title));
    viewer.ABOKtitle = AddText(texts, "txt-abok", Words::Plain(), Style::Small, Palette::Accent);
    // Hides the line while it is empty. The refresh sits on the column because KeepCurrent runs
    // while its own object is shown: on the label it could hide the line but not bring it back.
    texts.Add<KeepCurrent>([&abok = *viewer.ABOKtitle] { abok.Object().SetActive(!abok.text.isEmpty()); });
    // This label is inactive from the start: it carries a text without showing it.
    viewer.KnotIdfordownload = texts.AddChild("txt-id").Add<Label>();
    viewer.KnotIdfordownload->Object().SetActive(false);

    Button& previous = AddIconButton(row, "btn-previous", "chevron_left");
    previous.onClick.Bind(viewer, "LoadPreviousKnot", &load_3dKnot::LoadPreviousKnot);
    viewer.prevbutton = previous.Object();
    Button& next = AddIconButton(row, "btn-next", "chevron_right");
    next.onClick.Bind(viewer, "LoadNextKnot", &load_3dKnot::LoadNextKnot);
    viewer.nextbutton = next.Object();
}

sharing& AddSharing(SceneObject& actions, load_knotList& knotList) {
    Button& button = AddIconButton(actions, "btn-share", "share");
    auto& share = button.Object().Add<sharing>();
    share.shareButton = button;
    share.playStoreUrl = Addresses::Current().androidStore;
    share.appStoreUrl = Addresses::Current().iosStore;
    share.sharedGifBackground =
        AddPicture(Scene::Templates(), "img-sharebackground", Sprite::FromResource("art/player/share-background"));
    share.onFailed.Connect(
        knotList, [&knotList] { knotList.ShowToast(LocaleText::Display("This knot could not be shared."), 2); });
    return share;
}

void ConnectCatalogue(const Shell& shell, load_knotList& knotList, load_3dKnot& viewer) {
    // The written return type matters: without it the lambda would return a copy of the list.
    viewer.allKnots = [&knotList]() -> const KnotList& { return knotList.AllKnots(); };
    viewer.showToast = std::bind_front(&load_knotList::ShowToast, &knotList);
    // The knot on show takes its name in a new language.
    knotList.CatalogueRebuilt.Connect(viewer, [&knotList, &viewer] {
        // When the id is not in the rebuilt catalogue, the title stays as it is.
        if (const KnotData* knot = knotList.GetCurrentKnotById(viewer.assetbundleName))
            viewer.KnotTitle->text = knot->name;
    });

    SceneObject& row = *knotList.rows.knotPrefab;
    // Gives a reference to the label rather than its text, because the text that counts is the one
    // in the row when it is tapped.
    const auto part = [&row](const char* path) { return Ref<Label>(row.Find<Label>(path)); };
    // Dereferences `viewer.page`, which BuildPlayerPage must have set before it calls this.
    Signal<>& tap = shell.Opens(*row.Get<Button>(), *viewer.page).onClick;
    tap.Bind(viewer, "LoadKnot", &load_3dKnot::LoadKnot, part(RowPart::Id));
    tap.Bind(viewer, "SetKnotTitle", &load_3dKnot::SetKnotTitle, part(RowPart::Title));
    tap.Bind(viewer, "SetKnotabok", &load_3dKnot::SetKnotabok, part(RowPart::Abok));
}

}  // namespace

PlayerPage BuildPlayerPage(const Shell& shell, load_knotList& knotList) {
    const PlayerRig rig = BuildRig(shell.systems);
    load_3dKnot& viewer = rig.viewer;
    SceneObject& page = shell.AddContainerPage("cnvs_knotcontrol");
    MakeColumn(page);
    viewer.page = rig.camera.page = page;

    SceneObject& header = FixHeight(AddColumn(page, "header", 0, {16, 0, 16, Space::Gap}), HeaderHeight);
    Paint(header, Palette::Bar);
    AddTitle(header, viewer);
    SceneObject& actions = AddRow(header, "actions");
    // This row grows and so pushes the rows after it to the right. They appear in the order in
    // which they are added.
    SceneObject& infoActions = Grow(AddRow(actions, "info", 0, {.left = Space::Gap}));
    SceneObject& keepActions = AddRow(actions, "keep");
    sharing& share = AddSharing(actions, knotList);
    SceneObject& downloadActions = AddRow(actions, "download");
    Button& download = AddIconButton(downloadActions, "btn-3ddl", "download");
    viewer.manualdownloadbutton = download.Object();

    // The stage comes before the rope sheet is filled, since BuildRopeSheet adds a component to
    // it. The sheet's object must exist before the playback controls, whose last tool opens it.
    SceneObject& stage = BuildStage(page, rig);
    SceneObject& ropeSheet = page.AddChild("pnl-rope");
    IndependentRopeColorPicker& picker = BuildRopeSheet(ropeSheet, stage, rig);
    BuildPlaybackControls(page, rig, ropeSheet);
    BuildNecktieControls(page, rig);
    // The sheet takes the place of the controls, and the knot moves up to stay in full view.
    page.Add<KeepCurrent>([&ropeSheet, &viewer] {
        const bool necktie = viewer.NecktieControls->IsActive();
        // Closing the sheet first lets the next line read its new state. At most one of the three
        // is then on show: the necktie panel, the sheet or the rope controls.
        if (necktie) ropeSheet.SetActive(false);
        viewer.Sprite3DControls->SetActive(!necktie && !ropeSheet.IsActive());
    });
    // Floats over the column instead of taking a place in it, and leaves the header uncovered.
    SceneObject& infoLayer = Float(page.AddChild("layer"), Box::Fill({.top = HeaderHeight}));

    BuildShareSheet(shell.overlays, knotList);
    ConnectCatalogue(shell, knotList, viewer);
    const auto open = [&navigation = shell.navigation, &viewer](const KnotData& knot) {
        // The page is opened before the viewer is given the knot.
        navigation.OpenPanel(viewer.page);
        viewer.Open(knot);
    };
    // The values must follow the order of PlayerPage's members. Several neighbours are SceneObject
    // references, so the compiler would accept two that were swapped.
    return {viewer,      rig.camera,  picker,          rig.neckties, share,     page,
            infoActions, keepActions, downloadActions, download,     infoLayer, open};
}

}  // namespace tovrel
