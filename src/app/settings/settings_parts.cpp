/*
 * Builds the pieces that the settings page is put together from, hung under a parent and handed
 * back by reference so that the caller can go on setting them up. ProvideAssets has to run first,
 * because AddAction falls back on a sprite that it sets and AddInfoButton clones the template that
 * it builds. AddAction, AddSection and AddInfoButton also enter what they make in lists on the
 * page. Sliders come in layers: a bare one has the knob, and the branded one adds lanes with a
 * rail and a fill.
 */
#include "app/settings/settings_parts.h"

#include "settings/page/settings_copy.h"

namespace tovrel {
namespace {

constexpr float SliderHeight = 128;
constexpr float KnobSize = 56;

// The English copy is only the starting text. The marker comes back without a key, so the caller
// has to set copyKey or mirrorKey on it, as AddCopy and AddMirror do.
SettingsLabel& AddMarked(SceneObject& parent, const QString& key, TextStyle style) {
    Label& label = AddText(parent, key, Words::Plain(SettingsCopy::English.value(key)), style, Color::White());
    label.Object().Add<LayoutElement>();
    return label.Object().Add<SettingsLabel>();
}

// AddInfoButton looks up the children of its clone by the names "InfoCircle" and "InfoGlyph", so a
// name changed here must change there too.
Button& BuildInfoButtonTemplate(const Sprite& glyph) {
    SceneObject& target = Scene::Templates().AddChild("InfoButton");
    Button& button = MakeButton(Float(target));
    const Box middle = Box::At(Align::Center, {56, 56});
    target.AddChild("InfoCircle", middle).Add<SettingsSurface>(Image::FullyRound);
    button.targetGraphic = AddPicture(target, "InfoGlyph", glyph);
    button.targetGraphic->Object().box = middle;
    return button;
}

}  // namespace

Sprite PlainSprite(Color color) {
    return Sprite::FromTexture(Texture::Filled(4, 4, color));
}

void ProvideAssets(KnotSettingsPanel& page) {
    page.infoIconSprite = Sprite::FromResource("art/info-glyph");
    // Uses the glyph sprite from the line above, so these two keep their order.
    page.infoButtonTemplate = BuildInfoButtonTemplate(page.infoIconSprite);
    page.editorPanelSprite = PlainSprite(Palette::Bar.dark);
    page.editorCardSprite = PlainSprite(Palette::Card.dark);
    page.editorSwatchSprite = PlainSprite(Color::White());
    page.sizeChoiceFont = Font{.weight = Font::Medium};
    page.sheetBendPrefab = std::make_shared<PreviewTemplate>("models/still-preview");
    page.sensitivityPreviewPrefab = std::make_shared<PreviewTemplate>("models/animated-preview");
    page.sensitivityPreviewClip = 0;
}

Label& AddCopy(SceneObject& parent, const QString& key, TextStyle style) {
    SettingsLabel& marker = AddMarked(parent, key, style);
    marker.copyKey = key;
    return *marker.Text();
}

Label& AddMirror(SceneObject& parent, const QString& key, TextStyle style) {
    SettingsLabel& marker = AddMarked(parent, key, style);
    marker.mirrorKey = key;
    return *marker.Text();
}

Image& MakeFace(SceneObject& object, const Sprite& sprite, float radius) {
    Image& face = Paint(object, Color::White(), radius);
    face.sprite = sprite;
    return face;
}

SceneObject& AddEvenRow(SceneObject& parent, QString name) {
    SceneObject& object = parent.AddChild(std::move(name));
    RowLayout& row = MakeRow(object, Space::Gap);
    row.equalLengths = row.fillAcross = true;
    return object;
}

// Leaves the click unbound: the caller connects it on the returned button. An empty `face` selects
// editorCardSprite, while the gold buttons of the pop-ups pass PlainSprite(DeepGold); either way
// the face joins actionFaces.
Button& AddAction(KnotSettingsPanel& page, SceneObject& parent, QString name, const QString& key, Sprite face) {
    SceneObject& object = FixHeight(parent.AddChild(std::move(name)), ActionHeight);
    page.actionFaces.emplace_back(MakeFace(object, face ? face : page.editorCardSprite));
    MakeColumn(object, 0, Insets::Symmetric(Space::Tight, 4)).align = Align::Center;
    FitLines(Centered(AddCopy(object, key, Style::Strong)), 2);
    return MakeButton(object);
}

SettingsSurface& AddFrame(SceneObject& object, float radius) {
    return Float(object.AddChild("Frame")).Add<SettingsSurface>(radius);
}

Image& AddBorder(SceneObject& object) {
    Image& border = AddPicture(object, "Border", {}, Color::Clear());
    Float(border.Object());
    return border;
}

SceneObject& AddSection(KnotSettingsPanel& page, QString name) {
    SceneObject& section = AddColumn(*page.content, std::move(name), 0, Insets::Symmetric(32, Space::Tight));
    page.containers.emplace_back(AddFrame(section, Space::Radius));
    return section;
}

Button& AddInfoButton(KnotSettingsPanel& page, SceneObject& row, const QString& topic) {
    SceneObject& object = page.infoButtonTemplate->Object().Clone(row);
    object.name = "btn-info-" + topic;
    page.infoRings.emplace_back(object.Find<SettingsSurface>("InfoCircle"));
    page.infoArtwork.emplace_back(object.Find<Image>("InfoGlyph"));
    Button& button = *object.Get<Button>();
    button.onClick.Bind(page, "ShowHelp", &KnotSettingsPanel::ShowHelp, topic);
    return button;
}

Slider& AddBareSlider(SceneObject& parent, QString name, float min, float max) {
    SceneObject& object = FixHeight(parent.AddChild(std::move(name), Box::Top(SliderHeight)), SliderHeight);
    Paint(object, Color::Clear());
    auto& slider = object.Add<Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    // The knob's own lane is made while `slider.handle` is still unset, so AddLane skips its
    // reordering step this once.
    slider.targetGraphic =
        AddSurface(AddLane(slider, "Handle Area", KnobSize), "Handle", Palette::Gold, Image::FullyRound);
    slider.handle = slider.targetGraphic->Object();
    slider.handle->box.size = {KnobSize, 0};
    return slider;
}

SceneObject& AddLane(const Slider& slider, QString name, float height) {
    // The negative width is taken off the span between the two anchors: on a slider 600 wide the
    // lane is 600 - 56 = 544, which leaves the knob room to overhang by half its width, 28, at
    // both ends.
    const Box box{.anchorMin = Align::Left, .anchorMax = Align::Right, .size = {-KnobSize, height}};
    SceneObject& lane = slider.Object().AddChild(std::move(name), box);
    // Keeps the knob's lane in front of its siblings, so that a rail or fill added later is drawn
    // behind the knob.
    if (slider.handle) slider.handle->Parent()->MoveToFront();
    return lane;
}

void AddRoundedRail(Graphic& source) {
    source.Object().AddChild("RoundedRail").Add<SettingsRoundedRail>().Source = source;
}

Slider& AddBrandedSlider(SceneObject& parent, QString name, float min, float max) {
    Slider& slider = AddBareSlider(parent, std::move(name), min, max);
    AddRoundedRail(Paint(AddLane(slider, "Background"), SettingsTheme::RailBackground));
    // Comes after the background lane and so lies over it. The fill has radius 0 because
    // AddRoundedRail gives it its round ends.
    Image& fill = AddSurface(AddLane(slider, "Fill Area"), "Fill", SettingsTheme::RailFill, 0);
    AddRoundedRail(fill);
    slider.fill = fill.Object();
    return slider;
}

}  // namespace tovrel
