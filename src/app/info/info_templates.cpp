/*
 * Builds the blocks from which the information page is cloned, and hands each to load_knotinfo as
 * a prefab or template. They are put under Scene::Templates(), outside the page itself, and their
 * text labels mostly start out empty. Cards that stand for another knot also carry a hidden label
 * for its id, which the tap reads to open that knot through the opener.
 */
#include "app/info/info_parts.h"
#include "frame/contact/outside_links.h"

namespace tovrel {
namespace {

constexpr int VariationSlots = 4;
constexpr float CardPadding = 20;

Words InfoWords(const QString& key) {
    return Words::Key("knotinfo", key);
}

// Adds the "info-" prefix itself, so callers pass the bare name: "types" becomes "info-types".
// Blocks that are not plain columns are added without this helper and spell the prefix out.
SceneObject& AddTemplate(QString name, float spacing = 0, Insets padding = {}) {
    return AddColumn(Scene::Templates(), "info-" + name, spacing, padding);
}

// The caption is fixed by its key, and the "content" label below it is left empty for the knot's
// own text.
SceneObject& BuildCaptioned(QString name, const QString& key) {
    SceneObject& block = AddTemplate(std::move(name), 4);
    AddText(block, "caption", InfoWords(key), Style::Small, Palette::Accent);
    AddText(block, "content", Words::Plain());
    return block;
}

SceneObject& BuildDivider() {
    SceneObject& block = AddTemplate("divider", 0, Insets::Symmetric(0, Space::Tight));
    AddDivider(block);
    return block;
}

SceneObject& BuildSafety() {
    SceneObject& card = AddCard(Scene::Templates(), "info-safety", Palette::Well);
    // Outline works on the card's Image, so the card has to be painted before this line.
    Outline(*card.Get<Image>(), Palette::Danger);
    SceneObject& header = AddRow(card, "header", 16);
    AddIcon(header, "icon", "warning", Palette::Danger, 48);
    AddText(header, "caption", InfoWords("lbl_safety"), Style::Strong, Palette::Danger);
    AddText(card, "content", Words::Plain());
    return card;
}

SceneObject& BuildLinks() {
    SceneObject& row = Scene::Templates().AddChild("info-links");
    RowLayout& layout = MakeRow(row, Space::Gap);
    // Both buttons get the same length and together fill the row, however long their captions are.
    layout.equalLengths = layout.fillAcross = true;
    const auto add = [&](const QString& name, const QString& key, const QString& icon) {
        Button& button = AddTextButton(row, name, InfoWords(key), Emphasis::Secondary, icon);
        // Each button gets an open_website of its own, so the two can lead to different addresses.
        button.onClick.Bind(button.Object().Add<open_website>(), "OpenWebsite", &open_website::OpenWebsite);
    };
    add("btn-blog", "btn_blogarticle", "article");
    add("btn-video", "btn_videotutorial", "ondemand_video");
    return row;
}

/// Makes `card` open the knot whose id is written into the "btn-id" of `idParent`.
void OpensKnot(SceneObject& card, SceneObject& idParent, KnotOpener& opener) {
    // The id travels as the text of a label, and the click is bound to the label and not to its
    // present text. Whatever id the label holds at the time of the tap is the one that opens.
    Label& id = AddText(idParent, "btn-id", Words::Plain());
    // The label is there for its text alone and must not show on the card.
    id.Object().SetActive(false);
    MakeButton(card).onClick.Bind(opener, "OpenKnot", &KnotOpener::OpenKnot, Ref<Label>(id));
}

void AddVariationSlot(SceneObject& holder, int number, KnotOpener& opener) {
    constexpr float PictureHeight = 240;
    // The picture floats and takes no room in the column, so the top padding keeps it free: 240 +
    // 2 * 20 = 280, which is the picture with a margin above and below.
    SceneObject& card = AddColumn(holder, "cardprefab" + QString::number(number), 0,
                                  {CardPadding, PictureHeight + 2 * CardPadding, CardPadding, CardPadding});
    Paint(card, Palette::Card, Space::Radius);
    AddKnotPicture(card, "Thumbnail", Box::Top(PictureHeight, Insets::All(CardPadding)));
    // A fixed height for the title, which may take two lines, keeps the cards of a row equally
    // tall.
    SceneObject& border = FixHeight(card.AddChild("Border"), 84);
    Centered(FitLines(AddText(border, "Knot Title", Words::Plain(), {Style::Caption.size, Font::SemiBold}), 2));
    OpensKnot(card, card, opener);
}

SceneObject& BuildVariations(KnotOpener& opener) {
    constexpr float CaptionHeight = 72;
    SceneObject& holder = Scene::Templates().AddChild("info-variations");
    auto& grid = holder.Add<FlowLayout>();
    grid.columns = 2;
    grid.spacing = {Space::Gap, Space::Gap};
    // The caption floats above the grid instead of taking a cell, and this padding is the room it
    // stands in. Both use CaptionHeight and must change together.
    grid.padding.top = CaptionHeight;
    Label& caption = AddText(holder, "caption", InfoWords("lbl_variations"), Style::Heading);
    caption.align = Align::TopLeft;
    Float(caption.Object(), Box::Top(CaptionHeight));
    // Slots are numbered from 1, so their names run from "cardprefab1" to "cardprefab4" and fill
    // two rows of two.
    for (int number = 1; number <= VariationSlots; ++number) AddVariationSlot(holder, number, opener);
    return holder;
}

SceneObject& BuildSimilarKnot(KnotOpener& opener) {
    constexpr float PictureSize = 200;
    SceneObject& card = AddCard(Scene::Templates(), "info-similar");
    // The left padding of 200 + 32 = 232 keeps the title clear of the floating picture, and the
    // fixed height of 200 matches the picture's size.
    SceneObject& header = FixHeight(AddRow(card, "KnotIcon", 0, {.left = PictureSize + 32}), PictureSize);
    AddKnotPicture(header, "Image", Box::Left(PictureSize));
    Grow(AddText(header, "Knot-Title", Words::Plain(), Style::Heading).Object());
    AddIcon(header, "chevron", "chevron_right", Palette::Muted);
    // The whole card can be tapped, but the id label goes into the header, unlike in a variation
    // slot, where the card holds it.
    OpensKnot(card, header, opener);

    SceneObject& content = AddColumn(card, "Content", 8, {.top = Space::Tight});
    AddText(content, "AdvantagesTitle", InfoWords("lbl_advantages"), Style::Small, Palette::Accent);
    AddText(content, "AdvantagesTexts", Words::Plain(), Style::Caption);
    AddText(content, "DownsidedTitle", InfoWords("lbl_downsides"), Style::Small, Palette::Accent);
    AddText(content, "DownsidesTexts", Words::Plain(), Style::Caption);
    return card;
}

}  // namespace

Image& AddKnotPicture(SceneObject& parent, QString name, const Box& box) {
    // Well and picture float in the same box, so they coincide and the parent's layout reserves
    // nothing for them. The parent has to leave the room through its padding, as the cards above
    // do.
    Float(AddSurface(parent, "well", Palette::Well, Space::Gap).Object(), box);
    Image& picture = AddPicture(parent, std::move(name), {});
    Float(picture.Object(), box);
    return picture;
}

SceneObject& AddTextBlock(SceneObject& parent, QString name, const Words& words) {
    SceneObject& block = AddColumn(parent, std::move(name));
    SceneObject& plate = AddColumn(block, "plate");
    // The headings' golds are the same in both themes, and too pale for the light ground.
    Paint(plate, Palette::Bar.dark, Space::Radius).SetEnabled(false);
    AddText(plate, "Text", words);
    return block;
}

void BuildInfoTemplates(load_knotinfo& info, KnotOpener& opener) {
    info.knotDescriptionPrefab = AddTextBlock(Scene::Templates(), "info-description");
    // The page writes over this phrase in every clone but the heading of the features.
    info.notableFeaturePrefab = AddTextBlock(Scene::Templates(), "info-feature", "Notable features");
    info.useCasePrefab = AddTextBlock(Scene::Templates(), "info-use-case");
    info.otherNamePrefab = BuildCaptioned("other-names", "lbl_otherNames");
    info.typePrefab = BuildCaptioned("types", "lbl_types");
    info.categoryPrefab = BuildCaptioned("categories", "lbl_category");
    info.HorizontalLinePrefab = BuildDivider();
    info.safetyAndSecurityPrefab = BuildSafety();
    info.buttonlinkPrefab = BuildLinks();
    info.variationCardPrefab = BuildVariations(opener);
    info.similarKnotPrefab = BuildSimilarKnot(opener);
    info.personalNotesTemplate = BuildNotesTemplate();
    info.noteShareTemplate = BuildNoteShareTemplate();
}

}  // namespace tovrel
