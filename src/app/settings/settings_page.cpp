/*
 * Builds the settings page and its menu entry around one KnotSettingsPanel. BuildPanel makes the
 * scrolling content, the section builders fill it from top to bottom and store their controls in
 * the panel's fields, and Connect then hands those controls to the theme, fullscreen, camera and
 * viewer objects. The order matters: the sections need the content, and Connect needs the finished
 * toggles and sliders.
 */
#include "app/settings/settings_pages.h"
#include "app/settings/settings_parts.h"
#include "settings/page/settings_copy.h"

namespace tovrel {
namespace {

Words Key(const char* key) {
    return Words::Key(SettingsCopy::Page, key);
}

/// Returns the root of the page's content, which is also its scroll view.
SceneObject& BuildPanel(const Shell& shell, KnotSettingsPanel& page) {
    SceneObject& panel = shell.AddContainerPage("pnl-settings");
    page.settingsPanel = panel;
    page.surfaces.emplace_back(Paint(panel, Color::Clear()));
    // Ties the visible panel back to the component that runs it, which sits on another object.
    panel.Add<KnotSettingsVisibility>().owner = page;
    AddSurface(panel, page.BackgroundName, Palette::Ground, 0);

    page.scroll = AddScroller(panel, page.ContentName);
    page.scroll->viewport->name = "SettingsViewport";
    page.viewportImage = page.scroll->viewport->Get<Image>();
    page.content = page.scroll->content;
    page.content->name = "SettingsContent";
    page.content->Get<ColumnLayout>()->padding.top = 0;
    Label& title = FitLines(AddText(*page.content, "txt-title", Words::Key("menu", "settings"), Style::Title));
    FixHeight(title.Object(), 72);

    page.closeImage = AddIcon(panel, "close-btn", "close", Palette::Text, 72);
    // The icon itself has to take the tap, as the button has no other surface.
    page.closeImage->hitTestable = true;
    MakeButton(page.closeImage->Object()).onClick.Bind(page, "RouteClose", &KnotSettingsPanel::RouteClose);
    // Closing takes two steps: the tap goes to RouteClose on the page, and the page's onClose
    // leads on to the app's back navigation.
    page.onClose.Bind(shell.navigation, "OnBackButton", &backfeature::OnBackButton);
    return page.scroll->Object();
}

/// Only the box toggles, so that the row can hold an information button.
Toggle& AddToggleRow(KnotSettingsPanel& page, SceneObject& rows, const char* key, float rightMargin = 0) {
    SceneObject& row = rows.AddChild(QString(key) + "Row");
    row.Add<LayoutElement>();
    Toggle& toggle = AddCheckbox(row, "Toggle");
    SceneObject& object = toggle.Object();
    object.box = {};
    // The toggle object fills the whole row, so it must let taps through; the Background image
    // below takes them instead.
    object.Get<Image>()->hitTestable = false;
    // Centres each square piece of artwork 28 from the left, whatever its size: a side of 56
    // starts at 0, a side of 40 at 8, and both have their middle at 28.
    const auto onTheLeft = [](float side) { return Box::At(Align::Left, {side, side}, {28 - side / 2, 0}); };
    for (SceneObject* artwork : object.Children()) artwork->box = onTheLeft(artwork->box.size.x);
    toggle.targetGraphic = object.Find<Image>("Background");
    toggle.targetGraphic->hitTestable = true;
    // Negative padding makes the area that takes the tap larger than the box that is drawn.
    toggle.targetGraphic->hitPadding = Insets::Symmetric(-28, -16);

    Label& label = AddText(object, "Label", Key(key));
    // The text starts at 76, clear of the box; rightMargin keeps it from running under an
    // information button.
    label.Object().box = Box::Fill({.left = 76, .right = rightMargin});
    page.nativeRows.push_back({row, label});
    return toggle;
}

void BuildToggles(KnotSettingsPanel& page) {
    SceneObject& section = AddSection(page, "GeneralSection");
    section.Get<ColumnLayout>()->padding = Insets::Symmetric(32, Space::Gap);
    page.rootOnly.emplace_back(section);
    page.lightModeToggle = AddToggleRow(page, section, "toggletheme");
    // The loop row alone reserves room on the right, for the information button that is added to
    // it below.
    page.loopToggle = AddToggleRow(page, section, "toggleanimationloop", Space::Touch);
    page.fullscreenToggle = AddToggleRow(page, section, "togglefullscreenmode");
    // The button goes into the row, which is the toggle's parent, and not into the toggle, so that
    // a tap on it does not reach the toggle's own object.
    page.loopInfo = AddInfoButton(page, *page.loopToggle->Object().Parent(), "loop");
}

// The topic names the group and also selects what the information button is about, so it must be
// one that AddInfoButton knows.
Slider& AddSensitivitySlider(KnotSettingsPanel& page, const QString& topic, const char* headingKey, float min,
                             float max) {
    SceneObject& group = AddColumn(*page.sensitivityBody, topic);
    SceneObject& heading = AddColumn(group, "Heading", 0, {.right = Space::Touch});
    Label& title = AddText(heading, headingKey, Key(headingKey));
    title.Object().Add<LayoutElement>().minimum.y = 80;
    page.infoLinks.push_back({AddInfoButton(page, heading, topic), title});

    SceneObject& row = AddRow(group, "Scale", Space::Tight);
    AddText(row, "Less", Key("less1"), Style::Caption, Palette::Muted).wrap = false;
    Slider& slider = AddBrandedSlider(row, "Slider", min, max);
    Grow(slider.Object());
    AddText(row, "More", Key("More1"), Style::Caption, Palette::Muted).wrap = false;
    return slider;
}

void BuildSensitivity(KnotSettingsPanel& page) {
    SceneObject& section = AddSection(page, "SensitivitySection");
    page.rootOnly.emplace_back(section);
    SceneObject& header = AddRow(section, "SensitivityButton", Space::Gap, Insets::Symmetric(0, Space::Tight));
    header.Add<LayoutElement>().minimum.y = Space::Touch;
    page.SensitivityButton = MakeButton(header);
    page.SensitivityButton->onClick.Bind(page, "ToggleSensitivity", &KnotSettingsPanel::ToggleSensitivity);
    page.sensitivityLabel = AddText(header, "Label", Key("HeaderSensitivity"), Style::Strong);
    Grow(page.sensitivityLabel->Object());
    page.sensitivityIndicator = Centered(AddText(header, "Indicator", Words::Plain("+"), {Style::Title.size}));
    FixSize(page.sensitivityIndicator->Object(), Space::Icon, -1);

    page.sensitivityBody = AddColumn(section, "SensitivityBody");
    // The body starts closed, in keeping with the "+" that the indicator shows.
    page.sensitivityBody->SetActive(false);
    // The limits are in the units of the value each slider feeds, so they differ widely: the swipe
    // range spans a factor of 10, the rotation range a factor of 12.
    page.swipeSlider = AddSensitivitySlider(page, "swipe", "HeaderSwipeControl", 0.001F, 0.01F);
    page.rotationSlider = AddSensitivitySlider(page, "rotation", "HeaderRotationControl", 0.5F, 6);
}

void BuildTextSizes(KnotSettingsPanel& page) {
    SceneObject& section = AddSection(page, "TextSizeSection");
    section.Get<ColumnLayout>()->padding.bottom = 32;
    page.rootOnly.emplace_back(section);
    Centered(AddCopy(section, "HeaderFontSize", Style::Heading)).Object().Get<SettingsLabel>()->minimumHeight =
        Space::Touch;

    SceneObject& row = AddEvenRow(section, "SizeRow");
    int index = 0;
    // The position in this list is the number passed to SetTextSize and the slot of the button,
    // border and frame: TextStandard is 0, TextExtraLarge 2. Reordering the keys would change what
    // each button sets.
    for (const QString key : {"TextStandard", "TextLarge", "TextExtraLarge"}) {
        Button& button = AddAction(page, row, key + "Button", key);
        button.onClick.Bind(page, "SetTextSize", &KnotSettingsPanel::SetTextSize, index);
        auto& specimen = *button.Object().GetInChildren<SettingsLabel>();
        specimen.sizeSpecimen = true;
        // The font is dereferenced, so sizeChoiceFont must be set before this runs.
        specimen.Text()->font = *page.sizeChoiceFont;
        // Each label is a sample of its size, and fitting it to the button could shrink the
        // largest until the three looked alike.
        specimen.Text()->bestFit = false;
        page.SizeButtons[index] = button;
        page.sizeBorders[index] = AddBorder(button.Object());
        // The index moves on only here, in its last use, so all the slots above belong to the same
        // button.
        page.sizeFrames[index++] = AddFrame(button.Object());
    }
}

/// Hands the toggles and sliders to their owners, which restore and save them.
void Connect(const Shell& shell, const PlayerPage& player, KnotSettingsPanel& page) {
    page.textSizing = shell.textSize;
    page.fullscreenController = shell.fullscreen;
    shell.fullscreen.fullscreenToggle = page.fullscreenToggle;
    shell.theme.themeToggle = page.lightModeToggle;

    page.picker = player.picker;
    page.knotCamera = player.camera;
    // The camera takes the slider itself and not a value, so this has to follow BuildSensitivity,
    // which creates it.
    page.knotCamera->rotationSpeedSlider = page.rotationSlider;
    page.knotPlayer = player.viewer;
    page.knotPlayer->loopToggle = page.loopToggle;
    page.knotPlayer->swipeSensitivitySlider = page.swipeSlider;
    // The viewer gets a function to ask whether the settings block its input, so it needs no
    // reference to this page.
    page.knotPlayer->settingsBlocksInput = &KnotSettingsPanel::BlocksInput;
}

}  // namespace

void BuildSettingsPage(const Shell& shell, const PlayerPage& player) {
    // The component lives under the shell's systems, apart from the panel it runs, so hiding the
    // panel does not deactivate it.
    auto& page = shell.systems.AddChild("Settings").Add<KnotSettingsPanel>();
    ProvideAssets(page);
    SceneObject& root = BuildPanel(shell, page);
    BuildToggles(page);
    BuildSensitivity(page);
    BuildRopeColours(page);
    BuildPairEditor(page);
    BuildTextSizes(page);
    // The popups are attached to the root that BuildPanel returned, not to the scrolling content,
    // which the sections fill.
    BuildHelpPopup(page, root);
    BuildTryItPopup(page, root);
    Connect(shell, player, page);

    Button& entry = shell.AddMenuEntry(MenuPlace::Settings, "btn-settings", "settings", Words::Key("menu", "settings"));
    shell.Opens(entry, *page.settingsPanel);
}

}  // namespace tovrel
