/*
 * Builds the row that serves as the template of knot rows, and gives the catalogue three sprites.
 * The card, picture, title, ABOK number and round buttons are placed by the constants below,
 * measured from the row's edges. Parts are found again by the names in RowPart: LearnedDisc looks
 * up the tag, the button and the icon that way at every late update, so these names must stay the
 * same on both sides.
 */
#include "app/catalogue/catalogue_parts.h"
#include "catalogue/rows/row_parts.h"

namespace tovrel {
namespace {

/// Every row is this much higher, and the learned mark's allowance besides.
constexpr float AuthoredHeight = 252;
/// Rows touch; the gap between their cards is part of the row.
constexpr float CardGap = 20;
constexpr float Padding = 20;
constexpr float PictureWidth = 268;
// 20 + 268 + 28 = 316 from the row's left edge, which is 28 to the right of the picture.
constexpr float TextLeft = Padding + PictureWidth + 28;
constexpr float DiscSize = 80;
// 20 + 16 + 40 = 76 above the row's bottom: the discs reach from 36 to 116, which leaves 16 under
// them inside the card.
constexpr float FooterMiddle = CardGap + 16 + DiscSize / 2;
/// The icons are white until they are lit, so their ground is dark in both themes.
constexpr ThemeColor Disc{Palette::Well.dark, Color::Hex(0x3A361A)};
constexpr ThemeColor LitDisc{Palette::Well.dark, Color::Hex(0xDFF3C4)};

/// The light theme's learned check is dark, so its disc turns pale under it, and a ring shows that it is on.
class LearnedDisc : public Component {
    void OnLateUpdate() override {
        // No flag is kept here: whether the tag is shown decides, so the disc follows by itself
        // when the mark changes.
        const bool learned = IsShown(Object().Find(RowPart::LearnedTag));
        // Looked up inside its button, since every round button has a child named "disc".
        Image& disc = *Object().Find(RowPart::LearnedButton)->Find<Image>("disc");
        disc.color = (learned ? LitDisc : Disc).Now();
        disc.outlineColor = Object().Find<Image>(RowPart::LearnedIcon)->color;
        disc.outlineWidth = learned ? 5 : 0;
    }
};

void AddThumbnail(SceneObject& row) {
    Image& well = AddSurface(row, "ImageMask", Palette::Well, Space::Radius - Padding / 2);
    // The gap under the card belongs to the row, so the bottom inset is 20 + 20 = 40 and the
    // picture keeps an even margin inside the card.
    well.Object().box = Box::Left(PictureWidth, {Padding, Padding, 0, Padding + CardGap});
    Image& picture = AddPicture(well.Object(), "Image", {});
    picture.fit = Image::Fit::Cover;
    picture.cornerRadius = well.cornerRadius;
}

void AddTexts(SceneObject& row) {
    Label& title = AddText(row, RowPart::Title, Words::Plain(), Style::Strong);
    title.Object().box = Box::Top(48, {TextLeft, Padding, Padding, 0});
    title.maxLines = 2;

    SceneObject& tag = row.AddChild(RowPart::LearnedTag);
    AddPicture(tag, "icon-learned", Sprite::Icon("check_circle"));
    AddLabel(tag, "Text", {}, Style::Small.size, Color::White());
    tag.SetActive(false);

    Label& summary = AddText(row, RowPart::Description, Words::Plain(), Style::Caption, Palette::Muted);
    summary.lineSpacing = 1;
    summary.truncate = true;

    AddText(row, RowPart::Id, Words::Plain()).Object().SetActive(false);
}

void AddAbokNumber(SceneObject& row) {
    const auto add = [&](const char* name, const QString& text, float left, float width, ThemeColor color) {
        Label& label = FitLines(AddText(row, name, Words::Plain(text), Style::Small, color));
        // As high as a disc and starting at 76 - 40 = 36, so that the text shares the middle line
        // of the buttons.
        label.Object().box = Box::At(Align::BottomLeft, {width, DiscSize}, {left, FooterMiddle - DiscSize / 2});
    };
    add(RowPart::AbokCaption, "ABOK", TextLeft, 86, Palette::Muted);
    add(RowPart::Abok, {}, TextLeft + 92, 136, Palette::Accent);
}

/// `slot` counts from the card's right edge. The icon has the button's own name.
SceneObject& AddAction(SceneObject& row, const char* name, int slot, const QString& icon) {
    // Slot 0 is the rightmost, and each further slot lies one touch width to the left, so the tap
    // areas meet without overlap.
    const Vec2 offset{-4 - Space::Touch * static_cast<float>(slot), FooterMiddle - Space::Touch / 2};
    SceneObject& target = row.AddChild(name, Box::At(Align::BottomRight, {Space::Touch, Space::Touch}, offset));
    Button& button = MakeButton(target);
    Image& disc = AddSurface(target, "disc", Disc, Image::FullyRound);
    disc.Object().box = Box::At(Align::Center, {DiscSize, DiscSize});
    button.targetGraphic = disc;
    AddIcon(target, name, icon, Color::White(), 46);
    return target;
}

}  // namespace

SceneObject& BuildRowTemplate(load_knotList& knotList) {
    SceneObject& row = Scene::Templates().AddChild("btn-knot", Box::Top(AuthoredHeight));
    Image& card = AddSurface(row, RowPart::Background, Palette::Card);
    card.Object().box = Box::Fill({.bottom = CardGap});
    row.Add<Button>().targetGraphic = card;

    AddThumbnail(row);
    AddTexts(row);
    AddAbokNumber(row);
    AddAction(row, RowPart::DownloadButton, 3, "download");
    AddAction(row, RowPart::ListButton, 2, "playlist_add");
    // Takes the same slot as the list button and starts hidden; a page that shows it has to hide
    // the other.
    AddAction(row, RowPart::RemoveButton, 2, "delete").SetActive(false);
    AddAction(row, RowPart::FavoriteButton, 1, "favorite");
    AddAction(row, RowPart::LearnedButton, 0, "check");
    row.Add<LearnedDisc>();

    knotList.rows.notAvailableSprite = Sprite::Icon("download");
    knotList.rows.availableSprite = Sprite::Icon("view_in_ar");
    knotList.thumbnails.placeholderSprite = Sprite::FromResource("art/thumbnail-placeholder");
    return row;
}

}  // namespace tovrel
