#pragma once

#include "engine/ui/label.h"
#include "review/evidence.h"
#include "review/scene_access.h"
#include "settings/knot_settings_panel.h"
#include "settings/preview/fixed_sheet_bend_preview.h"
#include "settings/preview/settings_gesture_preview.h"

namespace tovrel::review {

/// The parts of the settings page that several suites work on.
struct SettingsParts {
    KnotSettingsPanel& page = Editor();
    SceneObject& panel = Need(Settings(), "settings panel");
    SceneObject& root = Child(panel, "SettingsRedesign");
    SceneObject& helpLayer = Child(root, "SettingsHelpModal");
    SceneObject& help = Child(helpLayer, "SettingsHelp");
    SceneObject& tryLayer = Child(root, "SettingsTryItModal");
    SceneObject& tryIt = Child(tryLayer, "SettingsTryIt");
    ScrollView& scroll = Need(page.Scroll(), "settings scroll view");
    SettingsGesturePreview& demo = Need(page.GesturePreview(), "gesture demo");
    Slider& swipe = Need(SliderOf("SwipeSlider"), "swipe slider");
    Slider& rotation = Need(SliderOf("RotationSlider"), "rotation slider");
    Slider& hue = Need(SliderOf("HueSlider"), "hue slider");
    Slider& demoRotation = Need(Need(tryIt.FindDescendant(u"DemoRotationSlider"), "DemoRotationSlider").Get<Slider>(),
                                "demo rotation slider");

    /// By the names that the page gives them: the objects of two of them are both called "Slider".
    std::vector<std::pair<QString, Slider*>> BrandedSliders() const {
        return {{"SwipeSlider", &swipe},
                {"RotationSlider", &rotation},
                {"SaturationSlider", &Need(SliderOf("SaturationSlider"), "saturation slider")},
                {"BrightnessSlider", &Need(SliderOf("BrightnessSlider"), "brightness slider")}};
    }
};

/// The labels under `parent` that read exactly one of `texts`.
inline std::vector<Label*> LabelsReading(const SceneObject& parent, const QStringList& texts, Inactive inactive) {
    std::vector<Label*> labels = parent.GetAllInChildren<Label>(inactive);
    std::erase_if(labels, [&](const Label* label) { return !texts.contains(label->text); });
    return labels;
}

}  // namespace tovrel::review
