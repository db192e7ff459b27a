/*
 * Builds the template card for one of the user's lists: a heading, a sideways strip of small
 * cards, and buttons in the corners. The parts are placed by fixed boxes on the card instead of by
 * a layout, so the constants below have to agree with one another. A question about deleting lies
 * hidden on the card itself until the delete button shows it.
 */
#include "app/collections/collection_parts.h"

namespace tovrel {
namespace {

// The card's parts are found as its direct children, so each is anchored to the card itself.
constexpr float Margin = Space::Gap;
constexpr float Bar = Space::Touch + Space::Tight;
// One Bar above and one below the strip leave exactly SmallCardSize.y, 372, for the small cards
// inside it.
constexpr float CardHeight = SmallCardSize.y + 2 * Bar;

Box InCorner(Vec2 corner, int slot) {
    // Slot 0 lies Space::Tight from the side edge, and slot 1 one Space::Touch further in. The
    // sign is turned for a corner on the far side, so the offset points into the card from either
    // edge.
    const float inwards = Space::Tight + Space::Touch * static_cast<float>(slot);
    return Box::At(corner, {Space::Touch, Space::Touch},
                   {corner.x == 0 ? inwards : -inwards, corner.y == 0 ? 6.0F : -6.0F});
}

Button& AddCornerButton(SceneObject& card, const QString& name, const QString& icon, Vec2 corner, int slot) {
    Button& button = AddIconButton(card, name, icon);
    button.Object().box = InCorner(corner, slot);
    return button;
}

SceneObject& AddDeleteQuestion(SceneObject& card) {
    SceneObject& question = AddSurface(card, "pnl-deleteconfirm", Palette::Well).Object();
    Label& text = Centered(FitLines(AddText(question, "Text", "Delete this list?", Style::Heading), 2));
    text.Object().box = Box::At(Align::Center, {880, 140}, {0, 90});
    const auto place = [](Button& button, float x) -> Button& {
        button.Object().box = Box::At(Align::Center, {400, Space::Touch}, {x, -70});
        return button;
    };
    // The buttons are 400 wide and centred at -212 and 212, which leaves 24 between them. No
    // merely hides the question; btn-yes is given no action in the template.
    Hides(place(AddTextButton(question, "btn-no", "No", Emphasis::Secondary), -212), question);
    place(AddTextButton(question, "btn-yes", "Delete", Emphasis::Danger), 212);
    question.SetActive(false);
    return question;
}

}  // namespace

SceneObject& BuildListCardTemplate(load_knotList& knotList, const PlayerPage& player) {
    SceneObject& card = FixHeight(Scene::Templates().AddChild("pnl-list"), CardHeight);
    Paint(card, Palette::Card, Space::Radius);
    Label& heading = FitLines(AddText(card, "lbl-heading", Words::Plain(), Style::Heading));
    // The right inset keeps a long heading clear of the two buttons in the top right corner, slots
    // 0 and 1.
    heading.Object().box = Box::Top(Bar, {.left = Space::Gutter, .right = 2 * Space::Touch + Space::Gap});

    const ScrollView& strip = AddScrollView(card, "Scroll View", 0, Space::Gap);
    strip.Object().box = Box::Fill({Margin, Bar, Margin, Bar});
    AddSmallCard(*strip.content, {"btn-rcnt1", "Text", "Imagew", "btn-id"}, Palette::Well, knotList, player);
    AddText(card, "pnl-empty", Words::Plain());

    AddCornerButton(card, "btn-previous", "chevron_left", Align::BottomLeft, 0);
    AddCornerButton(card, "btn-next", "chevron_right", Align::BottomLeft, 1);
    SceneObject& seeAll = AddTextButton(card, "btn-seeAll1", "See all", Emphasis::Quiet).Object();
    seeAll.box = Box::At(Align::BottomRight, {0, Space::Touch}, {0, 6});
    // The box has width 0, so the fitter takes the width from the caption, while the height stays
    // at Space::Touch.
    auto& fitter = seeAll.Add<SizeFitter>();
    fitter.fitWidth = true;
    fitter.fitHeight = false;

    // The checkbox and the delete button below share slot 0, so they are alternatives for one
    // place.
    AddCheckbox(card, "chk-selectForDelete").Object().box = InCorner(Align::TopRight, 0);
    AddCornerButton(card, "btn-edit", "edit", Align::TopRight, 1);
    Button& remove = AddCornerButton(card, "btn-delete", "delete", Align::TopRight, 0);
    Shows(remove, AddDeleteQuestion(card));
    return card;
}

}  // namespace tovrel
