/*
 * Builds the side menu, its slide-in and its entries. The menu starts inactive; showing it enables
 * `MenuEntrance`, which moves the panel in and fades up the scrim beside it. Entries arrive later
 * through `Shell::AddMenuEntry` and are sorted between the header and the version line.
 */
#include <limits>

#include "app/frame/shell_parts.h"
#include "engine/platform/device.h"
#include "frame/helpers/tween.h"

namespace tovrel {
namespace {

// Both the panel's width and the distance it slides, so that it starts just outside the right
// edge.
constexpr float MenuWidth = 800;
constexpr float SlideSeconds = 0.18F;

/// Slides the menu in from the right whenever it is shown.
class MenuEntrance : public Component {
public:
    Ref<Image> scrim;

private:
    // Runs on each activation. The offset goes from 800 to 0 along the eased curve, while the
    // scrim's alpha rises evenly: at `t` = 0.5 it has half its final value.
    void OnEnable() override {
        Start(Tween(SlideSeconds, Clock::Real, [this](float t) {
            Object().box.position.x = MenuWidth * (1 - EaseOut(t));
            scrim->color.a = Palette::Scrim.a * t;
        }));
    }
};

}  // namespace

SceneObject& AddVersionLine(SceneObject& parent) {
    SceneObject& line = AddRow(parent, "version", 10);
    AddText(line, "txt-version", Words::Key("menu", "appversion"), Style::Caption, Palette::Muted);
    AddText(line, "txt-number", Words::Plain(Device::Current().Info().appVersion), Style::Caption, Palette::Muted);
    return line;
}

SceneObject& BuildMenu(SceneObject& ui) {
    SceneObject& menu = ui.AddChild("pnl-menu", Box::Right(MenuWidth));
    menu.SetActive(false);
    menu.Add<DismissOnBack>();
    Paint(menu, Palette::Bar);
    MakeColumn(menu, 0, {Space::Gap, 64, 16, 64});

    // The scrim hangs off the menu's left edge, and is wider than any screen.
    constexpr float Far = 20000;
    Image& scrim = AddSurface(menu, "scrim", Palette::Scrim, 0);
    // With a width of 20000 and a left inset of -20000, the scrim ends exactly at the menu's left
    // edge. Being the menu's child, it slides and hides with it, and floating keeps it out of the
    // column. A click on it closes the menu.
    Hides(Float(scrim.Object(), Box::Left(Far, {.left = -Far})).Add<Button>(), menu);
    menu.Add<MenuEntrance>().scrim = scrim;

    SceneObject& header = AddRow(menu, "header", 0, {Space::Tight, 0, 0, Space::Gap});
    Grow(AddBrand(header));
    Hides(AddIconButton(header, "btn-close", "close"), menu);

    SceneObject& version = Grow(AddVersionLine(menu), 1);
    version.Get<RowLayout>()->padding.left = Space::Gap;
    version.Get<RowLayout>()->align = Align::BottomLeft;
    // The highest possible place keeps the version last, as every entry is inserted before it.
    // Growing and aligning to the bottom then push it to the menu's foot.
    TakePlace(version, std::numeric_limits<int>::max());
    return menu;
}

Button& Shell::AddMenuEntry(MenuPlace place, QString name, const QString& icon, const Words& caption) const {
    SceneObject& entry = AddRow(menu, std::move(name), 36, Insets::Symmetric(Space::Gap, 0));
    TakePlace(entry, static_cast<int>(place));
    entry.Add<LayoutElement>().preferred.y = 128;
    Button& button = MakeButton(entry);
    AddIcon(entry, "icon", icon, Palette::Accent);
    button.targetGraphic = FitLines(AddText(entry, "Text", caption, {Style::Strong.size, Font::Medium}), 2);
    // Hiding the menu is bound first; the caller adds its own handler to the returned button.
    return Hides(button, menu);
}

}  // namespace tovrel
