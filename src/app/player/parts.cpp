/*
 * Makes the parts that the rope and necktie controls share: the panel, the play button, the
 * progress bar and the captioned tool. Each function adds to or changes the object it is given and
 * returns the piece its caller goes on to wire up. Callers look up children by the names set here,
 * such as "icon", "pill" and "Text".
 */
#include "app/player/parts.h"

namespace tovrel {

SceneObject& MakeControlPanel(SceneObject& object) {
    // One height for ropes and neckties, so that the stage does not jump between them.
    constexpr float Height = 424;
    Paint(object, Palette::Bar);
    MakeColumn(object, 4, {Space::Gutter, Space::Gap, Space::Gutter, Space::Gap}).align = Align::Center;
    object.Add<LayoutElement>().minimum.y = Height;
    Float(AddDivider(object), Box::Bottom(2.5F));
    return object;
}

Button& AddPlayButton(SceneObject& parent, QString name) {
    constexpr float Size = 168;
    SceneObject& disc =
        FixSize(AddSurface(parent, std::move(name), Palette::Gold, Image::FullyRound).Object(), Size, Size);
    AddIcon(disc, "icon", "play_arrow", Palette::OnGold, 104);
    return MakeButton(disc);
}

Slider& AddProgressBar(SceneObject& parent, QString name) {
    SceneObject& track = FixHeight(AddSurface(parent, std::move(name), Palette::Line, Image::FullyRound).Object(), 10);
    auto& bar = track.Add<Slider>();
    bar.fill = AddSurface(track, "Fill", Palette::Gold, Image::FullyRound).Object();
    bar.interactable = false;
    return bar;
}

Button& AddTool(SceneObject& parent, QString name, const QString& icon, const Words& caption,
                std::function<bool()> isOn) {
    // The pill's 88 and the caption's 48 leave 12 of these 148 as space around them.
    SceneObject& tool = FixHeight(parent.AddChild(std::move(name)), 148);
    Image& pill =
        Paint(tool.AddChild("pill", Box::At(Align::Top, {148, 88}, {0, -6})), ToolColours.off, Image::FullyRound);
    Image& glyph = AddIcon(pill.Object(), "icon", icon, Palette::Brass, 54);
    Centered(FitLines(AddText(tool, "Text", caption, Style::Small, Palette::Muted))).Object().box =
        Box::Bottom(48, Insets::Symmetric(4, 0));

    Button& button = MakeButton(tool);
    // The button spans the whole tool, caption included, while its graphic is the pill alone.
    button.targetGraphic = pill;
    tool.Add<KeepCurrent>([&pill, &glyph, isOn = std::move(isOn)] {
        // Without `isOn` the pill's colour is left to whoever owns the mode.
        if (isOn) pill.color = isOn() ? ToolColours.on : ToolColours.off;
        // The icon goes by the pill's colour, not by `isOn`, so it suits both kinds of tool. It is
        // set after the pill to match it within the same frame.
        glyph.color = pill.color == ToolColours.on ? Palette::OnGold : Palette::Text.Now();
    });
    return button;
}

}  // namespace tovrel
