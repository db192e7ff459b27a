/*
 * Finds components and scene objects by name or path and runs their methods, the way commands
 * written as text need it. A fixed table links names to member pointers, and Get and Call look
 * members up there. Whatever must exist goes through Need, which throws when it is missing, while
 * the plain lookups return null and leave the decision to the caller. The functions for the
 * settings page are built on these.
 */
#include "review/scene_access.h"

#include <array>
#include <stdexcept>

#include "catalogue/load_knot_list.h"
#include "catalogue/rows/learned_card.h"
#include "downloads/manua_download.h"
#include "downloads/notices/download_tutorial_popup.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/appearance/theme_change.h"
#include "frame/navigation/home_page_switcher.h"
#include "settings/knot_settings_panel.h"
#include "settings/language/language_switcher.h"

namespace tovrel::review {
namespace {

// The strings are what commands and checks use, and the compiler does not compare them with the
// members. After renaming a member, keep the string or change its callers too.
void ListSettingsMembers(Members& members) {
    using Page = KnotSettingsPanel;
    members.AddMethod("BeginEdit", &Page::BeginEdit);
    members.AddMethod("SelectDefault", &Page::SelectDefault);
    members.AddMethod("CancelEdit", &Page::CancelEdit);
    members.AddMethod("SaveEdit", &Page::SaveEdit);
    members.AddMethod("LoadState", &Page::LoadState);
    members.AddMethod("RefreshCards", &Page::RefreshCards);
    members.AddMethod("ToggleSensitivity", &Page::ToggleSensitivity);
    members.AddMethod("ShowHelp", &Page::ShowHelp);
    members.AddMethod("HideHelp", &Page::HideHelp);
    members.AddMethod("ShowTryIt", &Page::ShowTryIt);
    members.AddMethod("HideTryIt", &Page::HideTryIt);
    members.AddMethod("ToggleTryIt", &Page::ToggleTryIt);
    members.AddField("HueSlider", &Page::HueSlider);
    members.AddField("SwipeSlider", &Page::SwipeSlider);
    members.AddField("RotationSlider", &Page::RotationSlider);
    members.AddField("SaturationSlider", &Page::SaturationSlider);
    members.AddField("BrightnessSlider", &Page::BrightnessSlider);
}

Members ListMembers() {
    Members members;
    members.AddMethod("SetDarkMode", &theme_change::SetDarkMode);
    members.AddField("themeToggle", &theme_change::themeToggle);
    members.AddMethod("SetFontDelta", &fontadjuster::SetFontDelta);
    members.AddMethod("SelectSmall", &fontadjuster::SelectSmall);
    members.AddMethod("SelectMedium", &fontadjuster::SelectMedium);
    members.AddMethod("SelectLarge", &fontadjuster::SelectLarge);
    members.AddMethod("RefreshTexts", &fontadjuster::RefreshTexts);
    members.AddMethod("SnapToIndex", &homepageswitcher::SnapToIndex);
    members.AddField("currentIndex", &homepageswitcher::currentIndex);
    members.AddMethod("LayoutStatus", &KnotLearnedCard::LayoutStatus);
    members.AddMethod("TryStartDownloadAll", &manua_download::TryStartDownloadAll);
    members.AddMethod("CloseTutorial", &DownloadTutorialPopup::CloseTutorial);
    members.AddMethod("OnLanguageButtonClicked2", &languageSwitcher::OnLanguageButtonClicked2);
    ListSettingsMembers(members);
    return members;
}

const Members& KnownMembers() {
    // Built once, at the first lookup, and only read afterwards.
    static const Members members = ListMembers();
    return members;
}

}  // namespace

// The exception ends the command, and ProblemOf turns its message into the FAIL text of the
// result.
void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

SceneObject& Child(const SceneObject& parent, const QString& path) {
    return Need(parent.Find(path), parent.Path() + '/' + path);
}

// Emits the click signal directly, without asking whether the button is shown or enabled. ButtonAt
// adds the test for an active object.
void Click(const SceneObject& button) {
    Need(button.Get<Button>(), "button on " + button.Path()).onClick.Emit();
}

Component* Find(const QString& className) {
    return Scene::FindByClassName(className);
}

std::any Get(Component* owner, const QString& name) {
    // A null owner gives an empty value, which GetComponent turns into null, so a lookup can be
    // chained onto a Find that found nothing.
    return owner ? KnownMembers().Get(*owner, name) : std::any();
}

void Call(Component* receiver, const QString& method, const Members::Arguments& arguments) {
    // Two failures are told apart: a null receiver is reported as a missing receiver with the
    // method's name, an unlisted method as a missing method.
    if (!KnownMembers().Call(Need(receiver, "receiver " + method), method, arguments)) Fail("Missing method " + method);
}

void ButtonAt(const QString& path) {
    Click(Need(Scene::FindActive(path), "active button " + path));
}

SceneObject* Settings() {
    // Only the container has to be active. Whether the panel itself is showing is left to callers,
    // who ask IsShown.
    const SceneObject* container = Scene::FindActive(ContainerPath);
    return container ? container->Find("pnl-settings") : nullptr;
}

KnotSettingsPanel& Editor() {
    return Need<KnotSettingsPanel>();
}

// Null when the panel is absent, the field is not listed, or it does not hold a slider.
Slider* SliderOf(const QString& name) {
    return GetComponent<Slider>(Find("KnotSettingsPanel"), name);
}

void Edit(int set) {
    Call(Find("KnotSettingsPanel"), "BeginEdit", {set});
}

void Default() {
    Call(Find("KnotSettingsPanel"), "SelectDefault");
}

void Font(int preset) {
    // Preset 0 makes text 4 smaller, 1 leaves it alone and 2 makes it 3 larger. Any other preset
    // makes at() throw, which fails the command.
    constexpr std::array Offsets{-4, 0, 3};
    Call(Find("fontadjuster"), "SetFontDelta", {Offsets.at(preset)});
}

void Close() {
    const SceneObject* panel = Settings();
    // A missing panel and a missing button end in the same failure.
    Need(panel ? panel->Find<Button>("close-btn") : nullptr, "original close control").onClick.Emit();
}

void ScrollTo(const SceneObject* panel, float position) {
    for (ScrollView* view : Need(panel, "settings panel").GetAllInChildren<ScrollView>(Inactive::Include)) {
        // Movement left over from an earlier scroll could otherwise carry the view away from the
        // position set next.
        view->StopMovement();
        view->SetVerticalPosition(position);
    }
}

// Position 1 is the top and 0 the bottom. Without a settings panel this does nothing, whereas
// ScrollTo fails on null.
void ScrollTop() {
    if (const SceneObject* panel = Settings()) ScrollTo(panel, 1);
}

}  // namespace tovrel::review
