/*
 * Builds the app's buttons, toggles, sliders and text fields out of scene objects, painted
 * surfaces and engine components. The buttons all end in MakeButton; text buttons and chips reach
 * it through AddCapsule, which first adds the ground, icon and caption. Two small components work
 * in the late update: one fades text buttons that are switched off, the other rings the text field
 * that has focus. Parts are looked up again by child name, so renaming "Text" would break the
 * recolouring of captions.
 */
#include "app/kit/controls.h"

#include "engine/ui/canvas.h"

namespace tovrel {
namespace {

// `ground` fills the button, `ink` draws its icon and caption.
struct Face {
    ThemeColor ground;
    ThemeColor ink;
};

Face FaceOf(Emphasis emphasis) {
    switch (emphasis) {
        case Emphasis::Primary: return {Palette::Gold, Palette::OnGold};
        case Emphasis::Secondary: return {Palette::Well, Palette::Text};
        // This red is the same in both themes. Palette::Danger would not do as a ground, because
        // its dark-theme value is a pale red on which a white caption is hard to read.
        case Emphasis::Danger: return {Color::Hex(0xB02A18), Color::White()};
        case Emphasis::Quiet: break;
    }
    return {Color::Clear(), Palette::Accent};
}

/// Fades all of a button that cannot be pressed: its own tint would leave the caption bright.
class FadedWhenOff : public Component {
    // The FadeGroup and the Button must be on this same object; AddTextButton sees to both.
    void OnLateUpdate() override { Object().Get<FadeGroup>()->alpha = Object().Get<Button>()->interactable ? 1 : 0.4F; }
};

/// Rings a text field in the accent colour while it has the keyboard, so that the user sees where typing goes.
class FocusRing : public Component {
public:
    static constexpr float Width = 6;

    explicit FocusRing(InputField& field) : field_(field) {}

private:
    void OnLateUpdate() override {
        const bool focused = field_->IsFocused();
        // The exchange stores the new state and yields the old one, so the outline is touched only
        // when focus changes: false to true goes on, true to true returns here.
        if (std::exchange(shown_, focused) == focused) return;
        Image& ground = *Object().Get<Image>();
        if (focused) {
            Outline(ground, Palette::Accent, Width);
        } else {
            // The defaults bring back the thin line that AddTextField drew.
            Outline(ground);
        }
    }

    Ref<InputField> field_;
    bool shown_ = false;
};

/// A capsule around a centred row of an optional icon and a caption.
Button& AddCapsule(SceneObject& parent, QString name, const Words& caption, TextStyle style, Face face,
                   const QString& icon) {
    SceneObject& capsule = parent.AddChild(std::move(name));
    // Half the least height, 112 / 2 = 56, makes the ends semicircles while the capsule has that
    // height.
    Paint(capsule, face.ground, Space::Touch / 2);
    MakeRow(capsule, 16, Insets::Symmetric(Space::Gutter, 20)).align = Align::Center;
    capsule.Add<LayoutElement>().minimum = {Space::Touch, Space::Touch};
    if (!icon.isEmpty()) AddIcon(capsule, "icon", icon, face.ink, 52);
    Centered(AddText(capsule, "Text", caption, style, face.ink));
    return MakeButton(capsule);
}

}  // namespace

// A button needs a graphic to catch pointers and to show its tints, so an object without an image
// gets a clear one. An image that is already there is kept with its colour and corners.
Button& MakeButton(SceneObject& object) {
    auto* ground = object.Get<Image>();
    auto& button = object.Add<Button>();
    button.targetGraphic = ground ? *ground : Paint(object, Color::Clear());
    return button;
}

Button& AddTextButton(SceneObject& parent, QString name, const Words& caption, Emphasis emphasis, const QString& icon) {
    Button& button = AddCapsule(parent, std::move(name), caption, Style::Strong, FaceOf(emphasis), icon);
    if (emphasis == Emphasis::Secondary) Outline(*button.Object().Get<Image>());
    // A tint on the clear ground would not show, so the caption takes it.
    if (emphasis == Emphasis::Quiet) button.targetGraphic = button.Object().Find<Label>("Text");
    // White is a neutral tint, so a disabled button is dimmed once, by FadedWhenOff, and not
    // twice.
    button.tints.disabled = Color::White();
    button.Object().Add<FadeGroup>();
    button.Object().Add<FadedWhenOff>();
    return button;
}

Button& AddIconButton(SceneObject& parent, QString name, const QString& icon, ThemeColor color, ThemeColor ground) {
    SceneObject& target = parent.AddChild(std::move(name), Box::At(Align::Center, {Space::Touch, Space::Touch}));
    Paint(FixSize(target, Space::Touch, Space::Touch), ground, Image::FullyRound);
    Button& button = MakeButton(target);
    // Replaces the ground that MakeButton chose, so that the icon shows the press even on a clear
    // ground.
    button.targetGraphic = AddIcon(target, "icon", icon, color);
    return button;
}

Button& AddLinkCard(SceneObject& parent, QString name, const QString& icon, const Words& title, const Words& hint) {
    SceneObject& card = AddRow(parent, std::move(name), 32, {32, 32, Space::Gap, 32});
    Paint(card, Palette::Card, Space::Radius);
    AddBadge(card, "badge", icon);
    SceneObject& texts = Grow(AddColumn(card, "texts", 6));
    AddText(texts, "Text", title, Style::Strong);
    if (!hint.IsEmpty()) AddText(texts, "txt-hint", hint, Style::Caption, Palette::Muted);
    AddIcon(card, "chevron", "chevron_right", Palette::Muted);
    return MakeButton(card);
}

Button& AddChip(SceneObject& parent, QString name, const Words& caption) {
    const TextStyle style{Style::Caption.size, Font::Medium};
    return AddCapsule(parent, std::move(name), caption, style, FaceOf(Emphasis::Secondary), {});
}

// Needs the parts that AddChip makes: an image on the button and a label "Text". It recolours this
// chip only, so the caller must also reset the one that was selected before.
void SetChipSelected(Button& chip, bool selected) {
    const Face face = FaceOf(selected ? Emphasis::Primary : Emphasis::Secondary);
    SetThemeColor(*chip.Object().Get<Image>(), face.ground);
    SetThemeColor(*chip.Object().Find<Label>("Text"), face.ink);
}

Toggle& AddCheckbox(SceneObject& parent, QString name) {
    SceneObject& target = parent.AddChild(std::move(name), Box::At(Align::Center, {Space::Touch, Space::Touch}));
    auto& toggle = FixSize(target, Space::Touch, Space::Touch).Add<Toggle>();
    toggle.targetGraphic = Paint(target, Color::Clear());
    Image& frame = Outline(AddSurface(target, "Background", Color::Clear(), 9), Palette::Muted, 5);
    frame.Object().box = Box::At(Align::Center, {56, 56});
    // Taps pass through to the target, which is 112 units wide while the frame is only 56.
    frame.hitTestable = false;
    toggle.checkMark = AddIcon(target, "Checkmark", "check_box", Palette::Accent, 80);
    return toggle;
}

Toggle& AddCheckRow(SceneObject& parent, QString name, const Words& caption) {
    SceneObject& row = AddRow(parent, std::move(name), Space::Gap);
    Grow(AddText(row, "Text", caption).Object());
    return AddCheckbox(row, "Toggle");
}

Slider& AddSlider(SceneObject& parent, QString name, float min, float max) {
    constexpr float Knob = 56;
    constexpr float Rail = 10;
    SceneObject& target = FixHeight(parent.AddChild(std::move(name)), Space::Touch);
    Paint(target, Color::Clear());
    // A lane is one knob narrower than the target, which leaves 28 units free at each end. In a
    // slider 600 wide both lanes are 544 wide, so the knob's centre can reach either end of the
    // rail while the knob stays inside the target.
    const auto lane = [](float height) { return Box{.anchorMin{0, 0.5F}, .anchorMax{1, 0.5F}, .size{-Knob, height}}; };

    SceneObject& track = Paint(target.AddChild("Track", lane(Rail)), Palette::Line, Image::FullyRound).Object();
    Image& fill = AddSurface(track, "Fill", Palette::Brass, Image::FullyRound);
    Image& knob = AddSurface(target.AddChild("Handle Area", lane(Knob)), "Handle", Palette::Gold, Image::FullyRound);
    knob.Object().box.size = {Knob, 0};

    auto& slider = target.Add<Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.fill = fill.Object();
    slider.handle = knob.Object();
    slider.targetGraphic = knob;
    return slider;
}

InputField& AddTextField(SceneObject& parent, QString name, const Words& placeholder, const QString& icon) {
    SceneObject& target = FixHeight(parent.AddChild(std::move(name)), Space::Touch);
    Outline(Paint(target, Palette::Well, Space::Radius));
    Insets margins = Insets::Symmetric(32, 16);
    if (!icon.isEmpty()) {
        AddIcon(target, "icon", icon, Palette::Muted).Object().box = Box::At(Align::Left, {56, 56}, {28, 0});
        // The icon covers 28 to 84, so the text starts 20 units after it.
        margins.left = 104;
    }
    Label& hint = FitLines(AddText(target, "Placeholder", placeholder, Style::Body, Palette::Muted));
    Label& text = AddText(target, "Text", Words::Plain());
    // Both labels share one box, so that typed text starts where the placeholder stood.
    hint.Object().box = text.Object().box = Box::Fill(margins);

    auto& field = target.Add<InputField>();
    field.label = text;
    field.placeholder = hint;
    target.Add<FocusRing>(field);
    return field;
}

// Returns the button it was given, so that the call can wrap a builder.
Button& Shows(Button& button, SceneObject& target) {
    button.onClick.Bind(target, "SetActive", &SceneObject::SetActive, true);
    return button;
}

Button& Hides(Button& button, SceneObject& target) {
    button.onClick.Bind(target, "SetActive", &SceneObject::SetActive, false);
    return button;
}

}  // namespace tovrel
