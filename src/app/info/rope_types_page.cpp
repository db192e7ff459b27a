/*
 * Builds the guide to rope types: loads the entries, then creates an overview with search, filters
 * and tiles, an answer view for one rope, and two choosers that lie over both. The builders store
 * references to what they make in RopeTypesPage and bind the controls to its methods, so the page
 * does the filtering and switching while this code only lays things out. Surfaces, texts and
 * pictures carry a role by which the page colours them. Tiles, choices and related links are
 * templates kept outside the page.
 */
#include "info/rope_types/rope_types_page.h"

#include "app/info/info_parts.h"
#include "engine/platform/device.h"
#include "frame/addresses.h"
#include "frame/text/locale_text.h"
#include "info/rope_types/rope_colors.h"

namespace tovrel {
namespace {

using Role = RopeTypesColorRole::Role;

/// Keeps the label beside it equal to a translated label of the guide.
class RopeCaption : public Component {
public:
    // The English text is what LocaleText looks the caption up by, so it has to be the exact
    // wording known there.
    explicit RopeCaption(QString english) : english_(std::move(english)) {}

private:
    // Runs every frame, so a change of language shows without anyone telling the caption. It also
    // overwrites any other text set on the label, and needs a Label on the same object.
    void OnLateUpdate() override { Object().Get<Label>()->text = LocaleText::RopeLabel(english_); }

    QString english_;
};

RopeTypes LoadEntries() {
    const QString& shop = RopeTypesPage::MarrowbyCollection();
    RopeTypes entries;
    // Without the resource the text is "[]", which gives an empty guide and not an error.
    for (const Json& source : ParseJson(LoadTextResource("RopeTypes").value_or("[]"))) {
        // The reference is good only until the next emplace_back, which may move the entries, so
        // each round takes a new one.
        RopeType& entry = entries.emplace_back(FromJson<RopeType>(source));
        // The picture is found by the entry's id, so an id and its file name must change together.
        entry.image = Sprite::FromResource("art/rope-types/" + entry.id);
        // The shop's address replaces the link of an entry that has an "inShop" field, whatever
        // that field's value. While the address is still a placeholder, entries keep the link they
        // have.
        if (source.contains("inShop") && !Addresses::IsPlaceholder(shop)) entry.onlineUrl = shop;
    }
    return entries;
}

Words GuideWords(const QString& key) {
    return Words::Key("ropetypes", key);
}

// The page colours these itself, by their roles.

Label& AddInk(SceneObject& parent, QString name, TextStyle style = Style::Body) {
    // White is only a starting colour. The role marks the label for the page to colour, so text
    // made with plain AddText, such as the captions in accent or muted tones, stays out of this.
    Label& label = AddText(parent, std::move(name), Words::Plain(), style, Color::White());
    label.Object().Add<RopeTypesColorRole>(Role::Ink);
    return label;
}

SceneObject& MakeSurface(SceneObject& object) {
    // Paint comes first and gives the object the Image that callers such as AddChoice go on to
    // outline.
    Paint(object, Color::White(), Space::Radius);
    object.Add<RopeTypesColorRole>(Role::Surface);
    return object;
}

Image& AddArtwork(SceneObject& parent, QString name, float height) {
    Image& picture = AddPicture(parent, std::move(name), {});
    // The width is left to the layout, and only the height is set.
    FixHeight(picture.Object(), height).Add<RopeTypesColorRole>(Role::Artwork);
    return picture;
}

Button& AddChoice(SceneObject& parent, QString name) {
    SceneObject& choice = MakeSurface(AddRow(parent, std::move(name), 0, Insets::Symmetric(32, 16)));
    Outline(*choice.Get<Image>());
    // A minimum and not a fixed height: a choice stays big enough to touch, yet can grow when its
    // caption takes two lines. AddPropertyChooser relies on this LayoutElement being present.
    choice.Add<LayoutElement>().minimum.y = Space::Touch;
    Grow(Centered(FitLines(AddInk(choice, "Text"), 2)).Object());
    return MakeButton(choice);
}

SceneObject& AddGrid(SceneObject& parent, QString name, float spacing) {
    SceneObject& grid = parent.AddChild(std::move(name));
    auto& layout = grid.Add<FlowLayout>();
    layout.columns = 2;
    layout.spacing = {spacing, spacing};
    return grid;
}

/// A caption over the current choice.
struct Dropdown {
    // References to objects in the scene, so the struct can be dropped once they are passed on.
    Button& button;
    Label& caption;
    Label& value;
};

Dropdown AddDropdown(SceneObject& parent, QString name, const Words& caption) {
    SceneObject& row = MakeSurface(AddRow(parent, std::move(name), 0, {32, 16, 16, 16}));
    SceneObject& texts = Grow(AddColumn(row, "texts"));
    Label& title = FitLines(AddText(texts, "caption", caption, Style::Small, Palette::Muted));
    Label& value = FitLines(AddInk(texts, "value", {Style::Body.size, Font::Medium}));
    AddIcon(row, "arrow", "arrow_drop_down", Palette::Accent);
    // The whole row is the button, not just the arrow. The value starts empty, and the caller
    // passes it to the page.
    return {MakeButton(row), title, value};
}

SceneObject& BuildTile(QString name, bool branded) {
    SceneObject& tile = MakeSurface(AddColumn(Scene::Templates(), std::move(name), 6, Insets::All(Space::Gap)));
    MakeButton(tile);
    AddArtwork(tile, "Image", 260);
    // The brand label is the only difference between the two tiles. A plain tile has no such
    // child, so code that fills tiles must not expect one.
    if (branded) Centered(AddInk(tile, "BrandLabel", Style::Small));
    Centered(FitLines(AddInk(tile, "Text (Legacy)", Style::Strong), 2));
    Centered(AddText(tile, "IdentifyingCue", Words::Plain(), {Style::Small.size}, Palette::Muted));
    return tile;
}

void AddFilters(RopeTypesPage& page, SceneObject& overview) {
    page.searchField = AddTextField(overview, "input", GuideWords("search"), "search");
    // The icon inside the field follows the theme in the page's own hint colour.
    SetThemeColor(*page.searchField->Object().Find<Image>("icon"), page.searchHint);
    page.searchField->onValueChanged.Bind(page, "SetQuery", &RopeTypesPage::SetQuery);

    const Dropdown browse = AddDropdown(overview, "btn-browse", GuideWords("browseBy"));
    browse.button.onClick.Bind(page, "OpenPicker", &RopeTypesPage::OpenPicker);
    page.browseByButton = browse.button;
    page.browseByValue = browse.value;

    SceneObject& grid = AddGrid(overview, "properties", 16);
    // Adds one dropdown for each property of the catalogue. The key serves as object name, as the
    // argument of the click and as the entry in propertyControls, so one handler can serve them
    // all.
    for (const auto& property : RopeTypesCatalogue::Properties) {
        const Dropdown control = AddDropdown(grid, "btn-" + property.Key, Words::Plain(property.Caption));
        // The plain English caption set above is a first value, which this component then replaces
        // with the translation.
        control.caption.Object().Add<RopeCaption>(property.Caption);
        control.button.onClick.Bind(page, "OpenPropertyPicker", &RopeTypesPage::OpenPropertyPicker, property.Key);
        page.propertyControls.push_back({property.Key, control.button, control.value});
    }
}

void AddOverview(RopeTypesPage& page, SceneObject& body) {
    SceneObject& overview = AddColumn(body, "overview", 16);
    page.overview = overview;
    // Sits on the overview, so it covers the filters as well as the tiles.
    page.overviewInput = overview.Add<FadeGroup>();
    // The order of these calls is the order down the page: filters, count with reset, the message
    // for no results, then the tiles.
    AddFilters(page, overview);

    SceneObject& summary = AddRow(overview, "summary");
    page.typeCount = AddInk(summary, "txt-count", Style::Strong);
    Grow(page.typeCount->Object());
    AddTextButton(summary, "btn-reset", GuideWords("reset"), Emphasis::Quiet)
        .onClick.Bind(page, "ResetFilters", &RopeTypesPage::ResetFilters);

    page.emptyResult = Centered(AddText(overview, "txt-empty", GuideWords("empty"), Style::Body, Palette::Muted));
    page.tileGrid = AddGrid(overview, "tiles", Space::Gap);
    // Both tiles are made under Scene::Templates(), so the grid itself starts out empty.
    page.ropeTile = BuildTile("rope-tile", false);
    page.brandedRopeTile = BuildTile("branded-rope-tile", true);
}

Label& AddAnswerPart(SceneObject& content, const QString& key) {
    SceneObject& part = AddColumn(content, key, 4);
    AddText(part, "caption", GuideWords(key), Style::Strong, Palette::Accent);
    // Returns the text below the caption and not the column. To hide a part together with its
    // caption, go through the label's parent.
    return AddInk(part, "Text");
}

void AddAnswer(RopeTypesPage& page, SceneObject& body) {
    SceneObject& answer = AddColumn(body, "answer", Space::Gap);
    // Overview and answer share one scrolled body, and the answer starts hidden so that the guide
    // opens on the overview.
    answer.SetActive(false);
    page.answer = answer;
    // The button stands above the answer's panel, not in its content, and its caption is left
    // empty here.
    page.backToOverview = AddTextButton(answer, "btn-back", Words::Plain(), Emphasis::Secondary, "arrow_back");
    page.backToOverview->onClick.Bind(page, "Back", &RopeTypesPage::Back);

    page.answerPanel = MakeSurface(AddColumn(answer, "Answer", 0, Insets::All(Space::Gutter)));
    SceneObject& content = AddColumn(*page.answerPanel, "AnswerContent", Space::Gap);
    page.answerContent = content;
    page.answerIllustration = AddArtwork(content, "illustration", 520);
    SceneObject& names = AddColumn(content, "names", 4);
    page.answerBrand = AddInk(names, "txt-brand", Style::Small);
    page.answerHeading = AddInk(names, "txt-heading", {50, Font::Bold});
    page.answerCue = AddText(names, "txt-cue", Words::Plain(), Style::Caption, Palette::Muted);
    page.answerIdentity = AddInk(content, "txt-identity", {Style::Body.size, Font::Medium});
    page.answerDescription = AddInk(content, "txt-description");
    page.answerBenefit = AddAnswerPart(content, "benefits");
    page.answerDownsides = AddAnswerPart(content, "downsides");
    page.answerUses = AddAnswerPart(content, "uses");

    page.relatedIntro = AddText(content, "txt-related", GuideWords("related"), Style::Strong, Palette::Accent);
    // The template for a link to a related rope is kept apart, so the content shows no link until
    // one is added.
    page.relatedLinkTemplate =
        AddTextButton(Scene::Templates(), "rope-link", Words::Plain(), Emphasis::Secondary).Object();
    page.findOnline = AddTextButton(content, "btn-online", GuideWords("findOnline"), Emphasis::Primary, "storefront");
    page.findOnline->onClick.Bind(page, "FindOnlineSelected", &RopeTypesPage::FindOnlineSelected);
}

struct Chooser {
    SceneObject& overlay;
    SceneObject& panel;
    Label& title;
    Button& close;
};

Chooser AddChooser(RopeTypesPage& page, QString name, const Words& title) {
    // Added to the page's root and not to the scrolled body, so a chooser stays in place however
    // far the guide is scrolled.
    SceneObject& overlay = page.Object().AddChild(std::move(name));
    overlay.SetActive(false);
    Button& scrim = AddSurface(overlay, "scrim", Palette::Scrim, 0).Object().Add<Button>();

    // Only the width is fixed, at 940. The height is left at 0 here, and the page gets the panel
    // to work with.
    SceneObject& panel = overlay.AddChild("panel", Box::At(Align::Center, {940, 0}));
    Outline(Paint(panel, Palette::Bar, 1.5F * Space::Radius));
    MakeColumn(panel, Space::Gap, {Space::Gutter, Space::Gap, Space::Gutter, Space::Gutter});
    SceneObject& header = AddRow(panel, "header", 0, {.left = Space::Tight});
    Label& heading = FitLines(AddText(header, "txt-title", title, Style::Heading));
    Grow(heading.Object());
    Button& close = AddIconButton(header, "btn-close", "close");
    // A tap on the scrim and one on the cross end in the same ClosePicker, in both choosers.
    for (Button* button : {&scrim, &close}) button->onClick.Bind(page, "ClosePicker", &RopeTypesPage::ClosePicker);
    return {overlay, panel, heading, close};
}

void AddBrowseChooser(RopeTypesPage& page) {
    const Chooser chooser = AddChooser(page, "browse-chooser", GuideWords("browseBy"));
    page.browseChooser = chooser.overlay;
    page.browseChooserPanel = chooser.panel;
    page.browseChooserClose = chooser.close;

    SceneObject& axes = AddGrid(chooser.panel, "axes", 16);
    for (const QString& axis : RopeTypesCatalogue::Axes) {
        Button& button = AddChoice(axes, "Axis-" + axis);
        // The axis name is caption, translation key and click argument at once, so renaming an
        // axis in the catalogue touches all three.
        SetCaption(button.Object(), axis);
        button.Object().Find("Text")->Add<RopeCaption>(axis);
        button.onClick.Bind(page, "PickerAxis", &RopeTypesPage::PickerAxis, axis);
        // Filled in the order of RopeTypesCatalogue::Axes, so a button's position here matches its
        // axis there.
        page.browseAxisButtons.emplace_back(button);
    }
    AddDivider(chooser.panel);
    page.browseChoiceScroll = AddScrollView(chooser.panel, "options", 1, Space::Tight);
    // The options take the height that the header and the axes leave over, and scroll within it.
    Grow(page.browseChoiceScroll->Object(), 1);
    page.browseChoiceTemplate = AddChoice(Scene::Templates(), "rope-choice").Object();
}

void AddPropertyChooser(RopeTypesPage& page) {
    // One chooser serves all properties, so its title starts empty and is handed to the page.
    const Chooser chooser = AddChooser(page, "property-chooser", Words::Plain());
    page.propertyChooser = chooser.overlay;
    page.propertyChooserPanel = chooser.panel;
    page.propertyChooserTitle = chooser.title;
    page.propertyChooserClose = chooser.close;
    // Modes run from 0 to ModeCount - 1, and the button at position i of propertyChoiceButtons
    // stands for mode i. Their captions are not set here.
    for (int mode = 0; mode < RopeTypesCatalogue::PropertyFilter::ModeCount; ++mode) {
        Button& button = AddChoice(chooser.panel, "Mode-" + QString::number(mode));
        // An equal share for each button, so that spare height is divided evenly.
        button.Object().Get<LayoutElement>()->flexible.y = 1;
        button.onClick.Bind(page, "ChoosePropertyMode", &RopeTypesPage::ChoosePropertyMode, mode);
        page.propertyChoiceButtons.emplace_back(button);
    }
}

}  // namespace

void BuildRopeTypesPage(const Shell& shell) {
    SceneObject& root = shell.AddPage("pnl-ropetypes");
    auto& page = root.Add<RopeTypesPage>();
    // The entries and settings are in place before the parts are built, since the builders already
    // read from the page, as AddFilters does with searchHint.
    page.entries = LoadEntries();
    page.theme = shell.theme;
    page.fonts = shell.textSize;
    page.navigation = shell.navigation;
    page.safeRoot = shell.container;
    page.footer = shell.bottomBar;
    page.sideMargin = Space::Gutter;
    page.footerGap = 0;
    page.browseChooserMaxHeight = 1500;
    page.lightSurface = Palette::Card.light;
    page.lightSelected = Color::Hex(0xE6D97E);
    page.oliveSelected = Color::Hex(0x756918);

    const Words name = Words::Key("menu", "ropetypes");
    page.heading = FitLines(AddText(root, "txt-title", name, Style::Title));
    page.heading->Object().box = Box::Top(80, Insets::All(Space::Gutter));
    page.scroll = AddScroller(root, "Scroll View");
    SceneObject& body = *page.scroll->content;
    // Replaces the scroller's padding as a whole, not just its lower edge. The side margin is
    // given to the page separately, as sideMargin.
    body.Get<ColumnLayout>()->padding = {.bottom = Space::Gutter};
    AddOverview(page, body);
    AddAnswer(page, body);
    // The choosers come after the scroller among the root's children, and both start hidden.
    AddBrowseChooser(page);
    AddPropertyChooser(page);

    shell.Opens(shell.AddMenuEntry(MenuPlace::RopeTypes, "btn-ropetypes", "cable", name), root);
    shell.Opens(
        shell.AddGuide(GuidePlace::RopeTypes, "btn-ropetypes", "cable", name, "Choose the right rope for the job"),
        root);
}

}  // namespace tovrel
