/*
 * Builds the bars at the top and bottom of the screen, the logo and brand, and the tabs of the
 * bottom bar. The top bar's buttons drive the navigation component and the menu. Tabs are added
 * later through `Shell::AddTab`, and each carries a small component that compares its page with
 * what is on screen.
 */
#include "app/frame/shell_parts.h"

namespace tovrel {
namespace {

/// Lights a tab of the bottom bar while its page is shown.
class TabLight : public Component {
public:
    Ref<SceneObject> page;
    Ref<Image> pill;
    Ref<Image> icon;
    Ref<Label> caption;

private:
    // Checked every frame instead of on a click, so the tab is right however its page was opened
    // or left. The `Now()` calls also let the colours follow a change of theme.
    void OnLateUpdate() override {
        const bool lit = IsShown(page);
        // Disables the image only, not its object, so the icon inside the pill stays visible when
        // the tab is unlit.
        pill->SetEnabled(lit);
        icon->color = lit ? Palette::OnGold : Palette::Muted.Now();
        caption->color = (lit ? Palette::Text : Palette::Muted).Now();
    }
};

/// A strip along one edge of the safe area whose colour runs on under the system's bar.
SceneObject& AddBar(SceneObject& container, QString name, const Box& box, Insets overhang) {
    SceneObject& bar = container.AddChild(std::move(name), box);
    // Floated, because the callers turn the bar into a row, in which the ground would otherwise
    // take a place. A negative inset reaches outside: the top bar's `-Space::TopBar` carries the
    // colour one more bar height upwards.
    Float(AddSurface(bar, "ground", Palette::Bar, 0).Object(), Box::Fill(overhang));
    return bar;
}

}  // namespace

Image& AddLogo(SceneObject& parent, float size) {
    Image& logo = AddPicture(parent, "img-logo", Sprite::FromResource("art/logo"));
    // The first colour is for the dark theme, the second for the light one.
    SetThemeColor(logo, {Palette::Gold, Color::Hex(0x96872A)});
    FixSize(logo.Object(), size, size);
    return logo;
}

SceneObject& AddBrand(SceneObject& parent) {
    SceneObject& brand = AddRow(parent, "brand", 20);
    AddLogo(brand, 80);
    AddText(brand, "txt-name", Words::Plain("Tovrel"), {48, Font::Bold}).wrap = false;
    return brand;
}

SceneObject& BuildTopBar(SceneObject& container, backfeature& navigation, SceneObject& menu) {
    SceneObject& bar = AddBar(container, "pnl-topbar", Box::Top(Space::TopBar), {.top = -Space::TopBar});
    MakeRow(bar, 0, Insets::Symmetric(16, 0));

    Button& back = AddIconButton(bar, "btn-back", "arrow_back");
    back.onClick.Bind(navigation, "OnBackButton", &backfeature::OnBackButton);
    navigation.backButton = back.Object();

    Grow(AddBrand(bar)).Get<RowLayout>()->padding.left = 20;
    Shows(AddIconButton(bar, "btn-menu", "menu"), menu);
    return bar;
}

SceneObject& BuildBottomBar(SceneObject& container) {
    SceneObject& bar =
        AddBar(container, "pnl-bottomnavbar", Box::Bottom(Space::BottomBar), {.bottom = -Space::BottomBar});
    RowLayout& row = MakeRow(bar, 0, Insets::Symmetric(Space::Tight, 0));
    // Tabs share the width equally however many are added: five get a fifth each of what the
    // padding leaves.
    row.equalLengths = row.fillAcross = true;
    return bar;
}

Button& Shell::AddTab(TabPlace place, QString name, const QString& icon, const Words& caption,
                      SceneObject& page) const {
    SceneObject& tab = bottomBar.AddChild(std::move(name));
    // Tabs stand in the order of `TabPlace`, not in the order in which they are added.
    TakePlace(tab, static_cast<int>(place));

    auto& light = tab.Add<TabLight>();
    light.page = page;
    light.pill =
        Paint(tab.AddChild("pill", Box::At(Align::Top, {148, 78}, {0, -18})), Palette::Gold, Image::FullyRound);
    light.icon = AddIcon(light.pill->Object(), "icon", icon, Palette::Brass, 56);
    light.caption = Centered(FitLines(AddText(tab, "Text", caption, Style::Small, Palette::Brass)));
    light.caption->Object().box = Box::Bottom(54, {4, 0, 4, 10});

    // A page's inner step back means nothing once the user has left by a tab.
    Button& button = MakeButton(tab);
    button.onClick.Bind(navigation, "ClearOverride", &backfeature::ClearOverride);
    // Adds a second handler to the same click, after `ClearOverride`.
    return Opens(button, page);
}

}  // namespace tovrel
