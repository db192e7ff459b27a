/*
 * Looks up the text of a command and runs the action it names. Fixed names, names with an argument
 * after a colon, and suites that run as coroutines each have their own table, and RunCommand tries
 * them in that order. Most actions work on the live scene through the helpers of scene_access and
 * report trouble by throwing, so an action that simply returns counts as a success. Captures are
 * recognised here but carried out by the caller.
 */
#include "review/commands.h"

#include <map>

#include "downloads/notices/update_popup.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "engine/ui/screen.h"
#include "frame/appearance/font_adjuster.h"
#include "review/dumps.h"
#include "review/suites/settings_parts.h"
#include "review/suites/suites.h"

namespace tovrel::review {
namespace {

// Turns an empty parse result into a failed command that quotes the input, so that callers go on
// with a plain value.
template <class Number>
Number Parsed(std::optional<Number> number, const QString& text) {
    if (!number) Fail("Not a number: " + text);
    return *number;
}

int Integer(const QString& text) {
    return Parsed(ParseInt(text), text);
}

// The method is looked up by this name in the member table of scene_access, so a name that is not
// listed there fails the command.
void CallEditor(const QString& method, const Members::Arguments& arguments = {}) {
    Call(Find("KnotSettingsPanel"), method, arguments);
}

// Popups are closed first. The menu button is pressed before the settings button because ButtonAt
// accepts only a button that is active at that moment.
void ShowSettings() {
    if (Component* tutorial = Find("DownloadTutorialPopup")) Call(tutorial, "CloseTutorial", {true});
    for (updatepopup* notes : Scene::FindAll<updatepopup>()) notes->ClosePopup();
    ButtonAt(MenuButtonPath);
    ButtonAt("UI/pnl-menu/btn-settings");
    ScrollTop();
}

// Sets the switch on the page as well as the theme itself. A missing switch is passed over, but a
// missing theme component makes Call throw. The flag is handed on uninverted, so the light command
// sends true.
void SetLight(bool light) {
    Component* theme = Find("theme_change");
    if (auto* toggle = GetComponent<Toggle>(theme, "themeToggle")) toggle->SetOn(light);
    Call(theme, "SetDarkMode", {light});
}

void OpenPair(int set) {
    Edit(set);
    ScrollTop();
}

// A checkbox that is missing, disabled or hidden fails the command, because SetOn would otherwise
// act on a control that a user could not reach at that moment.
void SetFullscreen(bool on) {
    Toggle* toggle = Editor().FullscreenToggle();
    if (!toggle || !toggle->interactable || !IsShown(&toggle->Object())) Fail("Fullscreen checkbox is not available");
    toggle->SetOn(on);
}

/// The cards keep showing the default pairs until they are next drawn; the state, which is what gets saved, does not.
void ShowDemoPairs() {
    KnotSettingsPanel& editor = Editor();
    // Keeps a copy of the whole state and puts it back on leaving, also when RefreshCards throws.
    const Finally restore([&editor, own = editor.State] { editor.State = own; });
    editor.State = {.selected = editor.State.selected};
    editor.RefreshCards();
}

void SampleDemo(float progress) {
    Need(Editor().GesturePreview(), "gesture demo").Preview().Sample(progress);
}

// The dump follows at once, so the text sizes right after the refresh end up in
// after-refresh-state.json.
void RefreshFont() {
    Call(Find("fontadjuster"), "RefreshTexts");
    Dump("after-refresh");
}

void SetLayout(const QString& size) {
    // Takes the parts around the first x: 390x844 becomes 390 and 844. Anything after a second x
    // is ignored.
    const QSize pixels(Integer(size.section('x', 0, 0)), Integer(size.section('x', 1, 1)));
    // Tested before the resolution is touched, so a refused size leaves the screen as it was.
    if (!Screen::IsWindowSize(pixels)) {
        Fail(QString("No screen is %1: layout takes WIDTHxHEIGHT, each from %2 to %3 pixels")
                 .arg(size)
                 .arg(Screen::LeastSide)
                 .arg(Screen::MostSide));
    }
    Screen::SetResolution(pixels.width(), pixels.height());
}

void SetHue(const QString& value) {
    const auto hue = static_cast<float>(Parsed(ParseDouble(value), value));
    Need(SliderOf("HueSlider"), "hue slider").SetValue(hue);
}

// Leaves the delta as the only stored text size preference. Until something writes the other two
// again, a dump then shows hasFontDelta as true, hasFontOffset as false and fontButton as -1. The
// number is parsed first, so a bad one deletes nothing.
void SeedOldTextSize(const QString& offset) {
    const int delta = Integer(offset);
    Preferences::DeleteKey(fontadjuster::OffsetPrefKey);
    Preferences::DeleteKey(fontadjuster::ButtonPrefKey);
    Preferences::SetInt(fontadjuster::DeltaPrefKey, delta);
    Preferences::Save();
}

// Keyed by the whole command. The values are plain function pointers, so a lambda here cannot
// capture anything and has to spell out its arguments.
const std::map<QString, void (*)()> Actions{
    {"show", ShowSettings},
    {"light", [] { SetLight(true); }},
    {"dark", [] { SetLight(false); }},
    {"standard", [] { Font(0); }},
    {"large", [] { Font(1); }},
    {"xl", [] { Font(2); }},
    {"default", Default},
    {"custom1", [] { OpenPair(1); }},
    {"custom2", [] { OpenPair(2); }},
    {"cancel", [] { CallEditor("CancelEdit"); }},
    {"done", [] { CallEditor("SaveEdit"); }},
    {"x", Close},
    {"top", ScrollTop},
    {"bottom", [] { ScrollTo(Settings(), 0); }},
    {"sensitivity", [] { CallEditor("ToggleSensitivity"); }},
    {"geometry", Geometry},
    {"android-preview", [] { CallEditor("SetDesktopAndroidPreview", {true}); }},
    {"ios-preview", [] { CallEditor("SetDesktopAndroidPreview", {false}); }},
    {"fullscreen-off", [] { SetFullscreen(false); }},
    {"fullscreen-on", [] { SetFullscreen(true); }},
    {"downloadcheck", DownloadCheck},
    {"refinementchecks", RefinementChecks},
    {"recordingchecks", RecordingChecks},
    {"rope-help", [] { CallEditor("ShowHelp", {QString("rope")}); }},
    {"loop-help", [] { CallEditor("ShowHelp", {QString("loop")}); }},
    {"swipe-help", [] { CallEditor("ShowHelp", {QString("swipe")}); }},
    {"rotation-help", [] { CallEditor("ShowHelp", {QString("rotation")}); }},
    {"hide-help", [] { CallEditor("HideHelp"); }},
    {"try-rotation", [] { CallEditor("ShowTryIt", {true}); }},
    {"hide-try", [] { CallEditor("HideTryIt"); }},
    {"tryit", [] { CallEditor("ToggleTryIt"); }},
    {"demo-fixture", ShowDemoPairs},
    {"preview-start", [] { SampleDemo(0); }},
    {"preview-end", [] { SampleDemo(0.99999F); }},
    {"checks", Checks},
    {"dump", [] { Dump("manual"); }},
    {"refresh-font", RefreshFont},
    // The app ends once the result is written.
    {"quit",
     [] {
         // A failed save fails the command, and Execute ends the app only after a command without
         // a problem, so the app then stays open.
         if (!Preferences::Save()) Fail("Could not save the preferences");
     }},
};

/// By the text before the first colon; they take what follows it.
const std::map<QString, void (*)(const QString&)> ActionsWithArgument{
    {"button", ButtonAt},
    {"profile",
     [](const QString& number) { Call(Find("DesktopReviewBootstrap"), "SelectProfile", {Integer(number)}); }},
    {"layout", SetLayout},
    {"hue", SetHue},
    {"language", [](const QString& code) { Call(Find("languageSwitcher"), "OnLanguageButtonClicked2", {code}); }},
    {"seed-old", SeedOldTextSize},
};

// A suite may run over many frames. RunCommand awaits it, so the command is not finished before
// the suite is.
const std::map<QString, Routine (*)()> Suites{
    {"learnedchecks", LearnedChecks},
    {"pagerchecks", PagerChecks},
    {"polishchecks", PolishChecks},
};

/// Testers' scripts still send these.
bool IsAcceptedAndIgnored(const QString& command) {
    static const QStringList ignored{"learnedtransitionchecks",
                                     "learnedmintpreview",
                                     "warmlearnedpreview",
                                     "newknotchecks",
                                     "bowtie",
                                     "bowtiechecks",
                                     "bowtiecaptionchecks",
                                     "launchchecks",
                                     "dorvychecks",
                                     "settingsreadabilitychecks"};
    // The listed words must match exactly, while newknot is accepted with whatever follows its
    // colon.
    return ignored.contains(command) || command.startsWith("newknot:");
}

}  // namespace

bool EndsTheApp(const QString& command) {
    return command == "quit";
}

std::optional<QString> CaptureName(const QString& command) {
    // Takes everything after the first colon, later colons included: capture:a:b asks for the name
    // a:b.
    const QString name = command.section(':', 1);
    // The name becomes part of a file name in the review folder. If it is not a plain file name
    // there is no capture, and RunCommand rejects the command as unknown.
    return command.startsWith("capture:") && Paths::IsPlainFileName(name) ? std::optional(name) : std::nullopt;
}

// Takes the command by value because a coroutine can outlive the caller's string while it waits
// for a suite.
Routine RunCommand(QString command) {
    // Stays empty without a colon, so hue alone matches no entry that takes an argument and is
    // reported as unknown, while hue:0.6 calls SetHue with 0.6.
    const QString prefix = command.contains(':') ? command.section(':', 0, 0) : QString();
    if (Actions.contains(command)) {
        Actions.at(command)();
    } else if (ActionsWithArgument.contains(prefix)) {
        ActionsWithArgument.at(prefix)(command.section(':', 1));
    } else if (Suites.contains(command)) {
        co_await Suites.at(command)();
    } else if (!IsAcceptedAndIgnored(command) && !CaptureName(command)) {
        Fail("Unknown command " + command);
    }
}

}  // namespace tovrel::review
