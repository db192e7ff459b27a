/*
 * Writes down what the settings page and the screen look like at the moment of the call, as JSON
 * files and a PNG for the tester. Dump collects preferences, controls and visible screens,
 * Geometry compares the pair editor's buttons with the scrolled area, and Capture adds a picture
 * to a dump. Small helpers turn each kind of control into one line of text. A write fails by
 * throwing when the review folder is absent.
 */
#include "review/dumps.h"

#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"
#include "engine/ui/screen.h"
#include "frame/appearance/font_adjuster.h"
#include "review/evidence.h"
#include "review/scene_access.h"
#include "settings/knot_settings_panel.h"

namespace tovrel::review {
namespace {

constexpr int Indent = 4;

// The initialisers read the running app, so creating a Record takes the snapshot. Dump only adds
// the two lists.
struct Record {
    QString side = "combined";
    QString product = Device::Current().Info().appName;
    QString persistentPath = DataPath();
    QString scope = "Source execution; callbacks bypass native touch";
    int width = Screen::Width();
    int height = Screen::Height();
    int fontDelta = Preferences::GetInt(fontadjuster::DeltaPrefKey);
    int fontOffset = Preferences::GetInt(fontadjuster::OffsetPrefKey);
    // Falls back to -1 because 0 is a valid preset. For the delta and the offset, the two flags
    // below tell an absent key from a stored 0.
    int fontButton = Preferences::GetInt(fontadjuster::ButtonPrefKey, -1);
    bool hasFontDelta = Preferences::HasKey(fontadjuster::DeltaPrefKey);
    bool hasFontOffset = Preferences::HasKey(fontadjuster::OffsetPrefKey);
    bool settingsActive = IsShown(Settings());
    QString customPairs = Preferences::GetString(KnotSettingsPanel::PairKey, "<absent>");
    QStringList controls;
    QStringList visibleScreens;

    TOVREL_JSON_FIELDS(side, product, persistentPath, scope, width, height, fontDelta, fontOffset, fontButton,
                       hasFontDelta, hasFontOffset, settingsActive, customPairs, controls, visibleScreens)
};

struct GeometryRecord {
    QString scope = "Actual painted/control bounds, desktop source build";
    QStringList rows;
    bool actionsInsideViewport = true;

    TOVREL_JSON_FIELDS(scope, rows, actionsInsideViewport)
};

QString Activity(const Component& control) {
    return " active=" + BoolText(control.Object().IsActiveInHierarchy());
}

// Throws when the scene has no editor or no fullscreen toggle, so such a dump fails as a whole.
// The row is judged by the toggle's parent, separately from the toggle itself.
QString PreviewLine() {
    const SceneObject& toggle = Need(Editor().FullscreenToggle(), "fullscreen toggle").Object();
    return QString("PREVIEW android= configured= ownerDesktopAndroid= editing=%1 fullscreenRow=%2 fullscreenSelf=%3")
        .arg(QString::number(Editor().EditingSet()), BoolText(toggle.Parent()->IsActive()),
             BoolText(toggle.IsActive()));
}

QString LabelLine(const Label& label) {
    return label.Object().Path() + Activity(label) + " size=" + FloatText(label.fontSize) +
           " rect=" + RectText(label.Object().LocalRect()) + " preferred=" + FloatText(label.PreferredHeight()) +
           " text=" + label.text;
}

// A null target fails both casts and is written as none.
QString TargetText(const Tracked* target) {
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        return component->Object().name + " (" + component->ClassName() + ')';
    }
    const auto* object = dynamic_cast<const SceneObject*>(target);
    return object ? object->name + " (SceneObject)" : "none";
}

// Each binding reads as object name, class in brackets, two colons and method, joined by commas. A
// button without bindings ends in an empty list.
QString ButtonLine(const Button& button) {
    QStringList calls;
    for (const Binding& binding : button.onClick.Bindings())
        calls << TargetText(binding.target) + "::" + binding.method;
    return button.Object().Path() + " BUTTON" + Activity(button) + " calls=" + calls.join(',');
}

QString SliderLine(const Slider& slider) {
    return slider.Object().Path() + " SLIDER value=" + FloatText(slider.Value()) +
           " rect=" + RectText(slider.Object().LocalRect()) + Activity(slider);
}

QStringList ControlLines(const SceneObject& panel) {
    QStringList lines;
    // Plain labels are listed before rich ones, and the stable partition keeps the found order
    // within each group, so dumps of an unchanged page can be compared line by line. Inactive
    // controls are included and told apart by their active field.
    std::vector<Label*> labels = panel.GetAllInChildren<Label>(Inactive::Include);
    // Not the ranges form, which clang cannot compile against this standard library.
    std::stable_partition(labels.begin(), labels.end(), [](Label* label) { return label->As<RichLabel>() == nullptr; });
    for (const Label* label : labels) lines << LabelLine(*label);
    for (const Button* button : panel.GetAllInChildren<Button>(Inactive::Include)) lines << ButtonLine(*button);
    for (const Slider* slider : panel.GetAllInChildren<Slider>(Inactive::Include)) lines << SliderLine(*slider);
    return lines;
}

}  // namespace

void Dump(const QString& name) {
    Record record;
    record.controls << PreviewLine();
    // Without an active screen container there is no panel to list, and the record holds just the
    // preview line.
    if (const SceneObject* panel = Settings()) record.controls << ControlLines(*panel);
    if (const SceneObject* container = Scene::FindActive(ContainerPath)) {
        for (const SceneObject* screen : container->Children()) {
            if (screen->IsActive()) record.visibleScreens << screen->name;
        }
    }
    WriteEvidence(name + "-state.json", ToJsonText(record, Indent).toUtf8());
}

void Geometry() {
    const ScrollView& scroll = Need(Editor().Scroll(), "settings scroll view");
    const Rect viewport = scroll.Viewport().ScreenRect();
    GeometryRecord record;
    record.rows << "viewport=" + RectText(viewport);
    for (const Button* button : {Editor().DoneButton.Get(), Editor().CancelButton.Get()}) {
        const SceneObject& object = Need(button, "editor button").Object();
        const Rect rect = object.ScreenRect();
        // LiesWithin judges one axis at a time, so a button has to pass for both x and y.
        const bool inside = LiesWithin(rect, viewport, 0) && LiesWithin(rect, viewport, 1);
        record.rows << object.name + ' ' + RectText(rect) + " inside=" + BoolText(inside);
        // Once a button is outside, the verdict stays false whatever the later tests give.
        record.actionsInsideViewport &= inside;
    }
    if (const SceneObject* bar = Scene::FindActive(BottomBarPath)) {
        record.rows << "navbar=" + RectText(bar->ScreenRect());
        // The viewport's lower edge may reach one pixel below the bar's upper edge: with the bar's
        // top at 120, a bottom at 119 passes and 118.5 does not. Without an active bar, the
        // buttons alone decide.
        record.actionsInsideViewport &= viewport.min.y >= bar->ScreenRect().max.y - 1;
    }
    // The content is given in its local rectangle, so these numbers cannot be set directly against
    // the screen rectangles of the rows above.
    record.rows << "content=" + RectText(scroll.content->LocalRect()) +
                       " scroll=" + FloatText(scroll.VerticalPosition());
    WriteEvidence("geometry.json", ToJsonText(record, Indent).toUtf8());
}

// No frame passes between the picture and the dump, so both describe the same state of the scene.
// If the picture cannot be written, the dump is not attempted.
void Capture(const QString& name) {
    WriteEvidence(name + ".png", Texture(Screen::Capture()).EncodePng());
    Dump(name);
}

}  // namespace tovrel::review
