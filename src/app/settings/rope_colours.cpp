/*
 * Builds the rope colour part of the settings: a row of three pair cards, and the editor in which
 * a custom pair is changed. The builders store what they make in fields and index-based slots of
 * the KnotSettingsPanel, whose methods answer the clicks, so the indices here must agree with the
 * panel's. The first card selects the default pair, the other two open the editor, and the editor
 * ends in SaveEdit or CancelEdit.
 */
#include "app/settings/settings_parts.h"
#include "frame/navigation/back_feature.h"
#include "settings/preview/fixed_sheet_bend_preview.h"

namespace tovrel {
namespace {

// The view and its renderer share one object and one index. Taking the inset off the radius keeps
// the picture's corners parallel to those of a holder rounded by ChoiceRadius.
void AddPreview(KnotSettingsPanel& page, int index, SceneObject& holder, float inset) {
    SceneObject& picture = holder.AddChild(QString("Preview%1").arg(index), Box::Fill(Insets::All(inset)));
    page.previewTargets[index] = picture.Add<TextureView>();
    page.previewTargets[index]->cornerRadius = ChoiceRadius - inset;
    page.previewRenderers[index] = picture.Add<FixedSheetBendPreview>();
}

void AddTick(KnotSettingsPanel& page, SceneObject& card) {
    SceneObject& tick = card.AddChild(page.TickName, Box::At(Align::BottomLeft, {52, 52}, {16, 16}));
    // Badges are appended, not placed by index, so the cards must be built in the order 0, 1, 2
    // for a badge's position to match its pair.
    page.selectionBadges.emplace_back(Paint(tick, Palette::Gold, Image::FullyRound));
    AddIcon(tick, "icon", "check", Palette::OnGold, 42);
}

// The key serves as the stem of the object names and as the key of the caption's text, so a change
// to it touches both.
void AddPairCard(KnotSettingsPanel& page, int index, const QString& key) {
    SceneObject& cell = AddColumn(*page.pairRow, key + "Cell", 6);
    SceneObject& card = cell.AddChild(key + "Card");
    card.Add<LayoutElement>();
    MakeFace(card, page.editorCardSprite);
    AddPreview(page, index, card, 8);
    page.pairBorders[index] = AddBorder(card);
    page.cardFrames[index] = AddFrame(card);
    AddTick(page, card);
    FitLines(Centered(AddCopy(cell, key, Style::Caption)));

    page.PairButtons[index] = MakeButton(card);
    Signal<>& click = page.PairButtons[index]->onClick;
    // Pair 0 cannot be edited, so its click selects it directly; pairs 1 and 2 pass their index to
    // BeginEdit.
    if (index == 0) {
        click.Bind(page, "SelectDefault", &KnotSettingsPanel::SelectDefault);
    } else {
        click.Bind(page, "BeginEdit", &KnotSettingsPanel::BeginEdit, index);
    }
}

void AddColourButton(KnotSettingsPanel& page, int index) {
    // Names and text keys count from 1, slots and ChooseColour from 0: index 0 is "Colour1".
    const QString key = QString("Colour%1").arg(index + 1);
    SceneObject& object = AddColumn(*page.colourRow, key + "Button", 6, {14, 14, 14, 8});
    MakeFace(object, page.editorCardSprite);
    page.swatches[index] = MakeFace(Grow(object.AddChild("Swatch"), 1), page.editorSwatchSprite, ChoiceRadius - 14);
    FitLines(Centered(AddCopy(object, key, Style::Caption)));
    page.colourBorders[index] = AddBorder(object);
    page.colourFrames[index] = AddFrame(object);
    page.ColourButtons[index] = MakeButton(object);
    page.ColourButtons[index]->onClick.Bind(page, "ChooseColour", &KnotSettingsPanel::ChooseColour, index);
}

void AddEditorTop(KnotSettingsPanel& page) {
    page.editorTop = page.editor->AddChild("EditorTop");
    page.editorTop->Add<LayoutElement>();
    page.previewBox = page.editorTop->AddChild("PreviewBox");
    page.previewFrame = AddFrame(*page.previewBox);
    // The editor's preview takes the last slot. The cards use 0 to 2, so PreviewCount has to be at
    // least 4 to keep them apart.
    AddPreview(page, page.PreviewCount - 1, *page.previewBox, 4);
    page.colourRow = AddEvenRow(*page.editorTop, "ColourRow");
    for (int index = 0; index < page.ColourCount; ++index) AddColourButton(page, index);
}

/// A row that starts with the name of one of a colour's three parts.
SceneObject& AddPartRow(SceneObject& sliders, const QString& key) {
    SceneObject& row = AddRow(sliders, key + "Row", Space::Tight);
    // One fixed width for the three names makes their sliders start at the same place, however
    // long a translation is.
    FixSize(FitLines(AddCopy(row, key)).Object(), 260, -1);
    return row;
}

TextureView& AddTrack(Slider& slider) {
    Grow(slider.Object());
    return AddLane(slider, "ColourTrack").Add<TextureView>();
}

void AddColourSliders(KnotSettingsPanel& page) {
    SceneObject& sliders = AddColumn(*page.editor, "Sliders");
    // Hue gets a bare slider from 0 to 1 and, below, a rounded rail for its track; the other two
    // are branded sliders with their default range. The tracks come after, since each is added to
    // a slider that must already exist.
    page.hueSlider = AddBareSlider(AddPartRow(sliders, "Hue"), "HueSlider", 0, 1);
    page.saturationSlider = AddBrandedSlider(AddPartRow(sliders, "Saturation"), "SaturationSlider");
    page.brightnessSlider = AddBrandedSlider(AddPartRow(sliders, "Brightness"), "BrightnessSlider");
    page.hueTrack = AddTrack(*page.hueSlider);
    page.satTrack = AddTrack(*page.saturationSlider);
    page.valueTrack = AddTrack(*page.brightnessSlider);
    AddRoundedRail(*page.hueTrack);
}

}  // namespace

void BuildRopeColours(KnotSettingsPanel& page) {
    SceneObject& section = AddSection(page, "RopeSection");
    SceneObject& header = AddColumn(section, "RopeHeader", 0, Insets::Symmetric(110, 0));
    page.ropeTitle = Centered(AddCopy(header, "RopeColoursTitle", Style::Heading));
    page.ropeTitle->Object().Get<SettingsLabel>()->minimumHeight = Space::Touch;
    page.ropeInfo = AddInfoButton(page, header, "rope");

    // AddPairCard dereferences pairRow, so the row has to be stored before the first card.
    page.pairRow = AddEvenRow(section, "PairRow");
    page.pairRow->Add<LayoutElement>();
    AddPairCard(page, 0, "DefaultRopes");
    AddPairCard(page, 1, "Custom1");
    AddPairCard(page, 2, "Custom2");
}

void BuildPairEditor(KnotSettingsPanel& page) {
    page.editor = AddColumn(*page.content, "PairEditor", Space::Gap, Insets::All(32));
    page.editor->SetActive(false);
    // The outline uses the dark variant of the line colour and the title plain white, so neither
    // follows the theme.
    Outline(MakeFace(*page.editor, page.editorPanelSprite, Space::Radius), Palette::Line.dark);
    auto& back = page.editor->Add<DismissOnBack>();
    // Going back runs the same CancelEdit as the Cancel button, and hiding the editor is left to
    // that method.
    back.hides = false;
    back.onDismiss.Bind(page, "CancelEdit", &KnotSettingsPanel::CancelEdit);

    page.editorTitle = AddText(*page.editor, "EditorTitle", Words::Plain(), Style::Heading, Color::White());
    AddEditorTop(page);
    AddColourSliders(page);

    SceneObject& actions = AddEvenRow(*page.editor, "EditorActions");
    page.CancelButton = AddAction(page, actions, "CancelButton", "Cancel");
    page.CancelButton->onClick.Bind(page, "CancelEdit", &KnotSettingsPanel::CancelEdit);
    page.DoneButton = AddAction(page, actions, "DoneButton", "Done", PlainSprite(DeepGold));
    page.DoneButton->onClick.Bind(page, "SaveEdit", &KnotSettingsPanel::SaveEdit);
}

}  // namespace tovrel
