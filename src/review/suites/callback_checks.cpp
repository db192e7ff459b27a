/*
 * Runs the settings page through its own callbacks and writes a PASS or FAIL line for each
 * expectation. Checks first notes the preferences and live state it will disturb, then runs the
 * groups on one shared list, and puts everything back on leaving. The groups run in a fixed order
 * because the text size checks rely on the preset chosen by the first group.
 */
#include "frame/appearance/font_adjuster.h"
#include "player/colours/independent_rope_color_picker.h"
#include "player/colours/rope_texture_change.h"
#include "review/dumps.h"
#include "review/evidence.h"
#include "review/scene_access.h"
#include "review/suites/kept_preference.h"
#include "review/suites/suites.h"
#include "settings/knot_settings_panel.h"

namespace tovrel::review {
namespace {

// Stands in for a preference that is not there, which lets a check tell nothing saved from a saved
// text.
constexpr const char* Absent = "<absent>";

QString SavedPairs() {
    return Preferences::GetString(KnotSettingsPanel::PairKey, Absent);
}

// Refreshes twice so that an offset added again at each refresh would show up as a changed size.
void RefreshTwice() {
    Call(Find("fontadjuster"), "RefreshTexts");
    Call(Find("fontadjuster"), "RefreshTexts");
}

bool IsInView(const Component* control) {
    return control != nullptr && control->Object().IsActiveInHierarchy();
}

void CheckPairEditor(CheckList& list) {
    KnotSettingsPanel& editor = Editor();
    Default();
    // Read after Default, so that anything this selection stores is already part of the
    // comparison.
    const QString before = SavedPairs();
    Edit(1);
    list.Check(IsInView(SliderOf("HueSlider")), "Custom 1 opens usable hue control");
    // The reference is kept for all three edits below, for Custom 1 as well as Custom 2.
    Slider& hue = Need(SliderOf("HueSlider"), "hue slider");
    hue.SetValue(0.6F);
    editor.CancelEdit();
    list.Check(SavedPairs() == before, "Cancel does not save the edited colour pair");

    Edit(1);
    hue.SetValue(0.65F);
    editor.SaveEdit();
    const QString saved = SavedPairs();
    list.Check(saved != before && saved != Absent, "Done saves an edited colour pair");

    Edit(2);
    list.Check(IsInView(&hue), "Custom 2 opens hue control");
    hue.SetValue(0.15F);
    editor.CancelEdit();
    // Compares the entire stored text, so a change to either pair would show.
    list.Check(SavedPairs() == saved, "Cancelling Custom 2 preserves the saved Custom 1 data");
}

void CheckClosingTheEditor(CheckList& list) {
    const KnotSettingsPanel& editor = Editor();
    Edit(1);
    Close();
    list.Check(IsShown(Settings()), "X in custom editor returns to Settings");
    list.Check(IsInView(editor.LightModeToggle()), "Root settings returns after editor X");
    Edit(1);
    list.Check(!IsInView(editor.LightModeToggle()) && !IsInView(editor.LoopToggle()),
               "Custom editor hides unrelated settings");
    // Leaves the editor again, so the next group starts from the settings page.
    Close();
}

std::vector<float> SpecimenSizes() {
    std::vector<float> sizes;
    for (const Button* button : Editor().SizeButtons) {
        sizes.push_back(Need(button->Object().GetInChildren<Label>(), "size specimen").fontSize);
    }
    return sizes;
}

template <class Kind>
Label& AddProbe(SceneObject& parent, const QString& name) {
    // The size is set before registering because registering applies the current offset to it: 30
    // becomes 33 with the offset of 3 that is in force here.
    Label& probe = parent.AddChild(name).Add<Kind>();
    probe.fontSize = 30;
    Need<fontadjuster>().RegisterText(&probe);
    return probe;
}

bool KeepsItsOffsetSize(const Label& probe) {
    const float registered = probe.fontSize;
    RefreshTwice();
    // The first comparison shows that registering added the offset once, the second that two
    // refreshes added nothing more.
    return NearlyEqual(registered, 33) && NearlyEqual(probe.fontSize, registered);
}

bool ClonesAtTheSameSize(const Label& probe) {
    // The clone starts from the adjusted 33. If registering took that for its base, it would grow
    // to 36, so equal sizes show that the base of 30 was used. As a sibling of the probe, the
    // clone goes away with the probes' parent.
    auto* clone = probe.Object().Clone(*probe.Object().Parent()).Get<Label>();
    Need<fontadjuster>().RegisterText(clone);
    return NearlyEqual(clone->fontSize, probe.fontSize);
}

void CheckTextSizes(CheckList& list) {
    SceneObject& probes = Scene::Root().AddChild("Font probes");
    const Finally discard([&] { probes.Destroy(); });
    const Label& plain = AddProbe<Label>(probes, "Combined dynamic font probe");
    list.Check(KeepsItsOffsetSize(plain), "New legacy text applies offset once");
    const Label& rich = AddProbe<RichLabel>(probes, "Combined TMP font probe");
    list.Check(KeepsItsOffsetSize(rich), "New TMP text applies offset once");

    const std::vector<float> specimens = SpecimenSizes();
    Call(Find("fontadjuster"), "RefreshTexts");
    // The three sizes lie -4, 0 and 3 away from 33, the same steps that Font uses for its presets.
    list.Check(specimens == SpecimenSizes() && specimens == std::vector<float>{29, 33, 36},
               "Size specimens remain distinct after refresh");
    list.Check(ClonesAtTheSameSize(plain), "Cloned adjusted legacy text uses the original baseline");
    list.Check(ClonesAtTheSameSize(rich), "Cloned adjusted TMP text uses the original baseline");
}

void CheckRepeatedRefresh(CheckList& list) {
    // The preset stays in force after this function, and CheckTextSizes expects its offset of 3.
    Font(2);
    const Label* label = Need(Settings(), "settings panel").GetInChildren<Label>(Inactive::Include);
    const float size = label ? label->fontSize : 0;
    RefreshTwice();
    // Passes when the page has no label. The sizes are compared exactly, since a refresh should
    // leave the value as it is.
    list.Check(!label || label->fontSize == size, "Repeated font refresh keeps existing text size");
}

void RestoreColours(IndependentRopeColorPicker& picker, const RopeColourChoice& choice) {
    picker.SetColor(choice.selectedColor);
    picker.SetSecondColor(choice.secondColor);
    // Comes last, so that setting the two colours cannot leave custom colours selected for someone
    // who had the original ones.
    if (!choice.customColoursSelected) picker.SelectOriginalColours();
}

}  // namespace

void Checks() {
    // The preferences are put back last, after the live state has been, which writes them once more.
    const KeptPreference<QString> pairs(KnotSettingsPanel::PairKey);
    const KeptPreference<int> playerColours(SavedColourPairs::PlayerColoursKey);
    const KeptPreference<int> offset(fontadjuster::OffsetPrefKey);
    const KeptPreference<int> delta(fontadjuster::DeltaPrefKey);
    const KeptPreference<int> preset(fontadjuster::ButtonPrefKey);
    const KeptPreference<int> customColours(RopeColourChoice::CustomColoursKey);
    const KeptPreference<QString> firstColour(RopeColourChoice::FirstColourKey);
    const KeptPreference<QString> secondColour(RopeColourChoice::SecondColourKey);
    const KeptPreference<int> materialSet(RopeTextureChange::SetIndexKey);

    KnotSettingsPanel& editor = Editor();
    auto& materials = Need<RopeTextureChange>();
    // Declared after the kept preferences, so it runs before they are restored, as locals are
    // destroyed in reverse order. The colours, material set and text size are copied here, before
    // a check changes them.
    const Finally restore(
        [&, colours = editor.picker->Choice(), set = materials.CurrentSet(), size = Need<fontadjuster>().fontDelta] {
            materials.RestoreSavedMaterialSet(set);
            RestoreColours(*editor.picker, colours);
            // Put back before LoadState below, so that the page does not load a pair saved by the
            // checks. CancelEdit goes first to leave an editor that a throwing check kept open.
            pairs.Restore();
            for (const char* method : {"CancelEdit", "LoadState", "RefreshCards"}) Call(&editor, method);
            Call(Find("fontadjuster"), "SetFontDelta", {size});
        });

    CheckList list;
    CheckRepeatedRefresh(list);
    CheckPairEditor(list);
    CheckClosingTheEditor(list);
    CheckTextSizes(list);
    // A FAIL line is only recorded and does not fail the command. An exception from a check does,
    // and then this file is not written.
    list.Write("callback-checks.txt",
               "\nScope: direct callback/state assertions in Mac build; not native mouse/touch or Android bars.\n");
    // Taken before the restoring starts, so it shows the state the checks left behind.
    Dump("after-checks");
}

}  // namespace tovrel::review
