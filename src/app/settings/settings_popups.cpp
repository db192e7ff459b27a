/*
 * Builds the help and try-it pop-ups as layers that start hidden, and stores their parts in fields
 * of the page, whose methods most of the clicks call. A tap on a layer runs the page's hide
 * method, while the panel inside keeps its own taps. ProvideAssets must have run before, and the
 * page must already hold its close image. The try-it pop-up also needs the page's real swipe and
 * rotation sliders, whose ranges its demo sliders take over.
 */
#include "app/settings/settings_parts.h"
#include "frame/navigation/back_feature.h"
#include "settings/preview/settings_gesture_preview.h"
#include "settings/widgets/settings_modal_backdrop.h"

namespace tovrel {
namespace {

using Hide = void (KnotSettingsPanel::*)();

/// A hidden layer over the page, blurred and dimmed, that Back or a tap beside its panel hides.
SceneObject& AddModal(KnotSettingsPanel& page, SceneObject& root, QString name, const QString& hideName, Hide hide) {
    // The layer is switched off before its parts are added. `hideName` and `hide` go into the
    // binding together, so they must mean the same method. The scrim is added after the backdrop
    // picture and so dims it.
    SceneObject& layer = root.AddChild(std::move(name));
    layer.SetActive(false);
    auto& backdrop = layer.Add<SettingsModalBackdrop>();
    backdrop.UnderlyingClose = page.closeImage->Object();
    backdrop.visibility = layer.Add<FadeGroup>();
    backdrop.artwork = AddImage(layer, "Backdrop", Color::White());
    AddImage(layer, "Dim", Palette::Scrim);
    layer.Add<Button>().onClick.Bind(page, hideName, hide);
    layer.Add<DismissOnBack>();
    return layer;
}

SceneObject& AddPanel(KnotSettingsPanel& page, SceneObject& layer, QString name, float spacing) {
    SceneObject& panel = layer.AddChild(std::move(name), Box::At(Align::Center, {}));
    Outline(MakeFace(panel, page.editorPanelSprite, 1.5F * Space::Radius), Palette::Line.dark);
    MakeColumn(panel, spacing, Insets::Symmetric(Space::Gutter, 32));
    // Takes the taps that would otherwise reach the layer.
    panel.Add<Button>();
    return panel;
}

// Starts empty and carries no SettingsLabel, unlike a label from AddCopy, so it has no key from
// which its text could be renewed.
Label& AddHelpLabel(SceneObject& parent, QString name, TextStyle style) {
    Label& label = AddText(parent, std::move(name), Words::Plain(), style, Color::White());
    label.Object().Add<LayoutElement>();
    return label;
}

void AddTryHeading(KnotSettingsPanel& page) {
    SceneObject& heading = AddRow(*page.tryPanel, "TryHeading");
    Grow(AddCopy(heading, "TryIt", Style::Heading).Object());
    AddIconButton(heading, "CloseTryHeader", "close", Color::White())
        .onClick.Bind(page, "HideTryIt", &KnotSettingsPanel::HideTryIt);
}

// `key` serves twice: "SwipeControl" picks the caption and also names the object
// "SwipeControlButton". `rotate` is fixed in the binding, so a tap passes that value whatever the
// current mode is.
Button& AddModeButton(KnotSettingsPanel& page, SceneObject& row, const QString& key, bool rotate) {
    Button& button = AddAction(page, row, key + "Button", key);
    AddFrame(button.Object());
    button.onClick.Bind(page, "SetTryRotation", &KnotSettingsPanel::SetTryRotation, rotate);
    return button;
}

// Takes only the range of `real`, and only once: if that runs from 0 to 1, so does the demo
// slider, but the value is not copied, and a later change to the range of `real` is not picked up
// here.
Slider& AddDemoSlider(KnotSettingsPanel& page, const QString& name, const QString& headingKey, const Slider& real) {
    SceneObject& group = AddColumn(*page.tryControls, name + "Group");
    AddMirror(group, headingKey, Style::Body);
    Slider& slider = AddBrandedSlider(group, name, real.minValue, real.maxValue);
    SceneObject& ends = AddEvenRow(group, "Ends");
    AddMirror(ends, "less1", Style::Caption);
    // Both captions get half of the row, so this one needs right alignment to sit under the far
    // end of the slider.
    AddMirror(ends, "More1", Style::Caption).align = Align::Right;
    return slider;
}

void AddTryFace(KnotSettingsPanel& page) {
    page.tryFace = AddColumn(*page.tryBody, "TryFace", Space::Tight);
    SceneObject& picture = Grow(page.tryFace->AddChild("GesturePreview"), 1);
    picture.Add<TextureView>().cornerRadius = ChoiceRadius;
    picture.Add<FixedSheetBendPreview>();
    page.gesturePreview = picture.Add<SettingsGesturePreview>();
    page.gesturePreview->ProgressLabel =
        Centered(AddText(*page.tryFace, "Cue", Words::Plain(), Style::Body, Color::White()));
}

}  // namespace

void BuildHelpPopup(KnotSettingsPanel& page, SceneObject& root) {
    page.helpPopup = AddModal(page, root, "SettingsHelpModal", "HideHelp", &KnotSettingsPanel::HideHelp);
    page.helpPanel = AddPanel(page, *page.helpPopup, "SettingsHelp", Space::Tight);
    page.helpTitle = AddHelpLabel(*page.helpPanel, "HelpTitle", Style::Heading);

    // Only the help text is inside the scroll view, so the title and the buttons stay in view
    // however long it is.
    ScrollView& body = AddScrollView(*page.helpPanel, "HelpScroll");
    Grow(body.Object(), 1);
    page.helpText = AddHelpLabel(*body.content, "HelpText", Style::Body);
    page.helpText->richText = true;
    page.helpText->align = Align::TopLeft;

    page.helpTryButton = AddAction(page, *page.helpPanel, "HelpTryIt", "TryIt");
    page.helpTryButton->onClick.Bind(page, "ShowTryItForHelp", &KnotSettingsPanel::ShowTryItForHelp);
    AddAction(page, *page.helpPanel, "HelpGotIt", "GotIt", PlainSprite(DeepGold))
        .onClick.Bind(page, "HideHelp", &KnotSettingsPanel::HideHelp);
}

void BuildTryItPopup(KnotSettingsPanel& page, SceneObject& root) {
    page.tryModal = AddModal(page, root, "SettingsTryItModal", "HideTryIt", &KnotSettingsPanel::HideTryIt);
    page.tryPanel = AddPanel(page, *page.tryModal, "SettingsTryIt", Space::Gap);
    AddTryHeading(page);

    page.tryBody = Grow(page.tryPanel->AddChild("TryBody"), 1);
    page.tryControls = AddColumn(*page.tryBody, "TryControls", 32);
    SceneObject& modes = AddEvenRow(*page.tryControls, "TryModes");
    page.swipeModeButton = AddModeButton(page, modes, "SwipeControl", false);
    page.rotationModeButton = AddModeButton(page, modes, "RotationControl", true);
    page.demoSwipe = AddDemoSlider(page, "DemoSwipeSlider", "HeaderSwipeControl", *page.swipeSlider);
    page.demoRotation = AddDemoSlider(page, "DemoRotationSlider", "HeaderRotationControl", *page.rotationSlider);
    // Has to come before the reset button, whose click is bound to the gesturePreview that this
    // call creates.
    AddTryFace(page);

    SceneObject& actions = FixHeight(AddEvenRow(*page.tryPanel, "TryActions"), ActionHeight);
    AddAction(page, actions, "ResetTryIt", "ResetPreview")
        .onClick.Bind(*page.gesturePreview, "ResetPreview", &SettingsGesturePreview::ResetPreview);
    AddAction(page, actions, "CloseTryIt", "BackToSettings", PlainSprite(DeepGold))
        .onClick.Bind(page, "HideTryIt", &KnotSettingsPanel::HideTryIt);
}

}  // namespace tovrel
