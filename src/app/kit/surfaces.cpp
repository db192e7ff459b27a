/*
 * Makes the painted shapes that pages and controls are built from, up to whole arrangements such
 * as an empty state and a dialog. Paint and Outline do the groundwork: they set an image's look
 * and pass on the theme colour behind it. Icons, badges and spinners also go through Square, which
 * fixes their size and makes them ignore pointers. The builders return references to the new
 * parts, so that callers can go on changing them.
 */
#include "app/kit/surfaces.h"

#include "frame/helpers/rotate_spinner.h"
#include "frame/helpers/scroll_area_fix.h"
#include "frame/navigation/back_feature.h"

namespace tovrel {
namespace {

// Leaves 80 units free on each side of the 1080-unit canvas.
constexpr float DialogWidth = 920;

Image& Square(Image& image, float size) {
    image.Object().box = Box::At(Align::Center, {size, size});
    FixSize(image.Object(), size, size);
    // A tap on an icon thus goes to the control that it decorates.
    image.hitTestable = false;
    return image;
}

}  // namespace

// Painting an object again reuses its image. The radius is set each time, so a second call without
// one makes the corners square.
Image& Paint(SceneObject& object, ThemeColor color, float radius) {
    auto& image = object.GetOrAdd<Image>();
    image.cornerRadius = radius;
    SetThemeColor(image, color);
    return image;
}

Image& Outline(Image& image, ThemeColor color, float width) {
    image.outlineWidth = width;
    // The image holds one plain colour, the one for the current theme; ThemedGraphic keeps the
    // whole ThemeColor.
    image.outlineColor = color.Now();
    image.Object().GetOrAdd<ThemedGraphic>().outline = color;
    return image;
}

Image& AddSurface(SceneObject& parent, QString name, ThemeColor color, float radius) {
    return Paint(parent.AddChild(std::move(name)), color, radius);
}

SceneObject& AddCard(SceneObject& parent, QString name, ThemeColor color) {
    SceneObject& card = AddColumn(parent, std::move(name), Space::Tight, Insets::All(Space::Gutter));
    Paint(card, color, Space::Radius);
    return card;
}

SceneObject& AddDivider(SceneObject& parent) {
    return FixHeight(AddSurface(parent, "divider", Palette::Line, 0).Object(), 2.5F);
}

Image& AddIcon(SceneObject& parent, QString name, const QString& icon, ThemeColor color, float size) {
    Image& image = AddPicture(parent, std::move(name), Sprite::Icon(icon));
    SetThemeColor(image, color);
    return Square(image, size);
}

Image& AddBadge(SceneObject& parent, QString name, const QString& icon, float size) {
    Image& well = AddSurface(parent, std::move(name), Palette::Well, Image::FullyRound);
    // The icon keeps its proportion at any size: a badge of 112 gets one of about 60, a badge of
    // 216 one of about 117.
    AddIcon(well.Object(), "icon", icon, Palette::Accent, size * 0.54F);
    return Square(well, size);
}

Image& AddSpinner(SceneObject& parent, QString name, float size) {
    Image& ring =
        Outline(AddSurface(parent, std::move(name), Color::Clear(), Image::FullyRound), Palette::Accent, size / 10);
    ring.fill = Image::Fill::Radial;
    // The open quarter makes the turning visible; a closed ring would seem to stand still.
    ring.fillAmount = 0.75F;
    ring.Object().Add<RotateSpinner>().speed = 300;
    return Square(ring, size);
}

ScrollView& AddScroller(SceneObject& parent, QString name) {
    const Insets margins{Space::Gutter, Space::Gap, Space::Gutter, Space::Gutter};
    ScrollView& view = AddScrollView(parent, std::move(name), 1, Space::Gap, margins);
    view.elasticity = 0.08F;
    Grow(view.Object(), 1).Add<scrollareafix>();
    return view;
}

SceneObject& AddEmptyState(SceneObject& parent, QString name, const QString& icon, const Words& title,
                           const Words& hint) {
    SceneObject& state = parent.AddChild(std::move(name));
    MakeColumn(state, Space::Gap, Insets::All(2 * Space::Gutter)).align = Align::Center;
    // The slot is 24 units higher than the badge, which leaves 12 above and 12 below it.
    AddBadge(FixHeight(state.AddChild("picture"), 240), "badge", icon, 216);
    Centered(AddText(state, "txt-title", title, Style::Heading));
    Centered(AddText(state, "txt-hint", hint, Style::Body, Palette::Muted));
    return state;
}

Dialog AddDialog(SceneObject& layer, QString name, const Words& title) {
    SceneObject& root = layer.AddChild(std::move(name));
    root.SetActive(false);
    auto& dismissal = root.Add<DismissOnBack>();
    // The scrim is added before the card and so lies behind it: a tap on the card stops at the
    // card's image, and only a tap beside it dismisses the dialog.
    AddSurface(root, "scrim", Palette::Scrim, 0)
        .Object()
        .Add<Button>()
        .onClick.Bind(dismissal, "Dismiss", &DismissOnBack::Dismiss);

    SceneObject& card = root.AddChild("card", Box::At(Align::Center, {DialogWidth, 0}));
    Outline(Paint(card, Palette::Bar, 1.5F * Space::Radius));
    MakeColumn(card, Space::Gutter, Insets::All(56));
    // The card's box has a height of 0, so the fitter must take the height from the content.
    card.Add<SizeFitter>();

    Label& heading = AddText(card, "txt-title", title, Style::Heading);
    SceneObject& body = AddColumn(card, "body", Space::Gap);
    SceneObject& actions = card.AddChild("actions");
    RowLayout& row = MakeRow(actions, Space::Gap);
    row.equalLengths = row.fillAcross = true;
    return {root, heading, body, actions};
}

}  // namespace tovrel
