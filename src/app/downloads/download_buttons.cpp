/*
 * Attaches downloading to the catalogue's row template, to the list page and to the player. Rows
 * and player share AddDownload, which ties a button, an icon and the label holding the knot's id
 * to one manua_download component. The player adds a choice between a first download and a
 * repeated one, and reports models that turn out to be unusable. Failures from either place end as
 * a toast on the knot list.
 */
#include "app/downloads/download_buttons.h"

#include "catalogue/rows/row_parts.h"
#include "downloads/manua_download.h"
#include "downloads/notices/download_tutorial_popup.h"
#include "downloads/row/download_active_knots.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

constexpr float RingSize = 72;

/// Offers the player's knot for download, or for another download.
class PlayerDownloadChoice : public Component {
public:
    // The label's text is read again at each update, so a change of knot needs no event.
    Ref<Label> knotId;
    Ref<SceneObject> first;
    Ref<SceneObject> again;

private:
    void OnLateUpdate() override {
        // A bundle counts as installed only if it is stored and no download of it is under way.
        // While an installed knot is downloaded again, the first test is true but the second
        // fails, so the normal button comes back and the repeat button is hidden until the
        // download ends.
        const bool installed =
            BundleStore::IsBundleDownloadedCached(knotId->text) && !BundleStore::ProgressOf(knotId->text);
        first->SetActive(!installed);
        again->SetActive(installed);
    }
};

void TellFailure(load_knotList& knotList, DownloadFailure failure) {
    knotList.ShowToast(DescribeFailure(failure), failure.keptInstalled ? 5 : 4);
}

Image& AddRingTemplate() {
    const Sprite circle = Sprite::FromResource("circle_fill");
    Image& ring = AddPicture(Scene::Templates(), "download-ring", circle);
    ring.Object().box = Box::At(Align::Center, {RingSize, RingSize});
    ring.fill = Image::Fill::Radial;
    // The track is a faint full circle of the same shape, so the whole round stays visible while
    // the radial fill of the ring grows.
    AddPicture(ring.Object(), "track", circle, Palette::Brass.WithAlpha(0.4F));
    return ring;
}

manua_download& AddDownload(SceneObject& host, Button& button, Image& icon, Label& knotId, load_knotList& knotList) {
    // The component lives on the host, which need not be the button: a row uses its own button as
    // host, while the player passes a separate object.
    auto& download = host.Add<manua_download>();
    download.downloadButton = button;
    download.btn3ddlImage = icon;
    download.syncKnotID = knotId;
    download.defaultSprite = knotList.rows.notAvailableSprite;
    download.completedSprite = knotList.rows.availableSprite;
    download.progressBarTemplate = AddRingTemplate();
    download.onFailed.Bind(knotList, "TellFailure", &TellFailure);
    // The id label is bound, not its present text, so a tap downloads the knot the label names at
    // that moment.
    button.onClick.Bind(download, "DownloadKnotBundle", &manua_download::DownloadKnotBundle, Ref<Label>(knotId));
    return download;
}

void AddBatchButton(const CataloguePages& catalogue) {
    Button& button =
        AddIconButton(catalogue.listActions, "btn-downloadshown", "download", Palette::Text, Palette::Well);
    auto& batch = button.Object().Add<DownloadActiveKnots>();
    batch.scrollRect = catalogue.knotList.view.knotScrollRect;
    batch.triggerButton = button;
    batch.triggerImage = button.Object().Find<Image>("icon");
    batch.completedSprite = Sprite::Icon("download_done");
    batch.batchSize = 3;
    // Typing in the search field changes which rows the scroll view shows, so the batch is told
    // about each new value.
    catalogue.knotList.searchInput->onValueChanged.Bind(batch, "OnFilterChanged",
                                                        &DownloadActiveKnots::OnFilterChanged);
}

void AddTutorial(SceneObject& page, load_knotList& knotList) {
    SceneObject& card = AddRow(page, "pnl-downloadtutorial", Space::Gap, {32, 32, Space::Tight, 32});
    // Created with height 0; the fitter then sizes the card to its texts.
    Float(card, Box::Bottom(0, Insets::All(Space::Gap))).Add<SizeFitter>();
    Outline(Paint(card, Palette::Bar, Space::Radius), Palette::Accent, 4);
    card.SetActive(false);
    AddBadge(card, "badge", "download");
    SceneObject& texts = Grow(AddColumn(card, "texts", 6));
    AddText(texts, "txt-title", "See it in 3D", Style::Strong);
    AddText(texts, "txt-hint",
            "Tap this arrow on a knot to download its model. Then you can turn it freely, even offline.",
            Style::Caption, Palette::Muted);

    // Added to the page and not to the card, because the card is inactive at first and its own
    // components would be inactive with it.
    auto& tutorial = page.Add<DownloadTutorialPopup>();
    tutorial.tutorialPanel = card;
    tutorial.backgroundButton = MakeButton(card);
    tutorial.closeButton = AddIconButton(card, "btn-close", "close");
    tutorial.autoCloseSeconds = 10;
    // The tip points at the arrow on a row, so it waits until the catalogue is there in the
    // current language and has at least one knot. The list is captured by reference and must
    // outlive the tutorial.
    tutorial.showWhen = [&knotList] { return knotList.HasCurrentLanguageCatalogue() && !knotList.AllKnots().empty(); };
}

}  // namespace

void AddListDownloads(const CataloguePages& catalogue) {
    SceneObject& row = catalogue.knotRow;
    // Find results are dereferenced unchecked, so the row template must contain the button, the
    // icon and the id label under these names. Copies of the row made after this call carry the
    // download; earlier ones do not.
    Button& button = *row.Find<Button>(RowPart::DownloadButton);
    AddDownload(button.Object(), button, *row.Find<Image>(RowPart::DownloadIcon), *row.Find<Label>(RowPart::Id),
                catalogue.knotList);
    AddBatchButton(catalogue);
    AddTutorial(catalogue.listPage, catalogue.knotList);
}

void AddPlayerDownload(const Shell& shell, SceneObject& host, const PlayerPage& player, load_knotList& knotList) {
    SceneObject& button = player.downloadButton.Object();
    manua_download& download = AddDownload(host, player.downloadButton, *button.Find<Image>("icon"),
                                           *player.viewer.KnotIdfordownload, knotList);
    download.buttoncolorchange = "green";
    download.themeManager = shell.theme;
    download.forceRedownloadButton = AddIconButton(player.downloadActions, "btn-redownload", "sync");

    // The viewer switches the button itself off for knots that have no model.
    auto& choice = player.downloadActions.Add<PlayerDownloadChoice>();
    // The same label the download reads, so the choice and the download cannot refer to different
    // knots.
    choice.knotId = download.syncKnotID;
    choice.first = AddRow(player.downloadActions, "first");
    choice.again = download.forceRedownloadButton->Object();
    // The button moves into a wrapper because two parties switch it: the choice toggles the
    // wrapper and the viewer toggles the button. It is visible only when both are on, and neither
    // undoes the other's setting.
    button.SetParent(*choice.first);
    player.viewer.onUnusableBundle.Connect(knotList, [&knotList](const QString& id) {
        // Reported before the toast, because the result decides the wording: true says the model
        // has been set aside, false only that it is damaged.
        const bool setAside = manua_download::ReportUnusableBundle(id);
        knotList.ShowToast(
            LocaleText::Display(setAside ? "The 3D model of this knot was damaged and has been set aside. "
                                           "Download it again to see it in 3D."
                                         : "The 3D model of this knot is damaged. Download it again to "
                                           "see it in 3D."),
            5);
    });
}

}  // namespace tovrel
