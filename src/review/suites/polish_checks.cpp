/*
 * Checks the settings page's finish by combining geometry with colours read from captured frames.
 * PolishSuite first closes any popup or edit and opens the sensitivity section, then checks the
 * static layout before it opens help, the Try it preview and the colour editor in turn. Each of
 * those steps closes what it opened, since the next one expects the plain page. Waits between
 * opening and checking let layout and rendering catch up, and PolishChecks writes the report
 * before raising a failure.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"
#include "review/suites/settings_parts.h"
#include "review/suites/suites.h"
#include "settings/widgets/settings_modal_backdrop.h"
#include "settings/widgets/settings_surface.h"

namespace tovrel::review {
namespace {

// Waits through the end of two successive frames, so a popup opened just before has had time to be
// drawn and its backdrop captured before pixels are read.
Routine TwoFrames() {
    for (int i = 0; i < 2; ++i) {
        co_await NextFrame();
        co_await EndOfFrame();
    }
}

// Rounds to a whole pixel and clamps it inside the screen, since reading a pixel outside the image
// is invalid: on a screen 1080 wide, x = 1080.4 becomes 1079.
QPoint OnScreen(Vec2 point) {
    return {std::clamp(RoundToInt(point.x), 0, Screen::Width() - 1),
            std::clamp(RoundToInt(point.y), 0, Screen::Height() - 1)};
}

// Points count y from the bottom while image rows count from the top, hence the flip: in a frame
// 1920 high, y = 0 reads row 1919. Every call captures a new frame, so the colour is that of the
// moment of the call.
Color ScreenColor(QPoint point) {
    const QImage frame = Screen::Capture();
    const QRgb pixel = frame.pixel(point.x(), frame.height() - 1 - point.y());
    return Color::Bytes(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The weights add up to 1, so a grey keeps its own value and two colours can be compared by
// brightness alone.
float Luma(Color color) {
    return 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
}

bool IsBlurred(const SceneObject& layer) {
    return Need(layer.Get<SettingsModalBackdrop>(), "backdrop of " + layer.name).Ready();
}

// The settings parts are inherited privately, while CheckList is public so that PolishChecks can
// write the report and read the failures.
class PolishSuite : SettingsParts, public CheckList {
public:
    Routine Run() {
        page.HideHelp();
        page.HideTryIt();
        page.CancelEdit();
        if (!page.SensitivityExpanded()) page.ToggleSensitivity();
        co_await NextFrame();
        UpdateLayout();
        co_await EndOfFrame();

        CheckHeading();
        CheckInformationButtons();
        CheckRails();
        // Taken before any popup opens; CheckTryItBackdrop compares against it after both popups
        // have come and gone.
        const float position = scroll.VerticalPosition();
        co_await CheckHelpBackdrop();
        co_await CheckTryItBackdrop(position);
        co_await CheckDemoControls();
        co_await CheckRainbow();
    }

private:
    void CheckHeading() {
        const SceneObject& header = Child(root, "SettingsViewport/SettingsContent/RopeSection/RopeHeader");
        const std::vector<Label*> titles = LabelsReading(header, {"Rope Colours"}, Inactive::Skip);
        // The empty test comes first because titles[0] is read next. Half a pixel of difference
        // between the centres is allowed.
        Check(!titles.empty() &&
                  std::abs(titles[0]->Object().ScreenRect().Center().x - header.ScreenRect().Center().x) <= 0.5F,
              "Rope Colours centred on full section");
    }

    void CheckInformationButtons() {
        int count = 0;
        for (const SettingsSurface* surface : root.GetAllInChildren<SettingsSurface>(Inactive::Include)) {
            const SceneObject& circle = surface->Object();
            if (circle.name != "InfoCircle") continue;
            ++count;
            const SceneObject& button = *circle.Parent();
            const Vec2 target = button.ScreenRect().Size();
            Check(std::abs(circle.Width() - circle.Height()) < 0.1F, "Information outline is circular: " + button.name);
            // The limit is 43.9 rather than 44 so that a float size such as 43.95 still passes. It
            // applies to the button around the circle, which is what receives the tap, not to the
            // circle itself.
            Check(target.x >= 43.9F && target.y >= 43.9F,
                  "Information target remains at least44 rendered pixels both ways: " + button.name);
        }
        // Hidden buttons are counted too, and a missing circle would otherwise go unnoticed, as
        // the loop only judges those it finds.
        Check(count == 4, "All four information controls share circled glyph treatment");
    }

    void CheckRails() {
        Check(std::abs(track_.Height() - 9) <= 0.1F, "Rainbow Hue matches branded rail thickness");
        Check(track_.Find("RoundedRail") != nullptr, "Hue has soft capsule ends");
        // Exactly one rail may sit under the hue slider; a second would be the fill artwork lying
        // over the rainbow.
        Check(hue.Object().GetAllInChildren<SettingsRoundedRail>().size() == 1,
              "Hue does not inherit branded fill artwork over rainbow");
        for (const auto& [name, slider] : BrandedSliders()) {
            Check(slider->fill->Find("RoundedRail") != nullptr,
                  "Rounded branded fill preserves original source: " + name);
        }
    }

    Routine CheckHelpBackdrop() {
        const Rect viewport = scroll.Viewport().ScreenRect();
        // A point 3 pixels in from the left edge and 15 below the top of the viewport. The same
        // point is read before and after help opens, so the first reading must precede ShowHelp.
        const QPoint sample = OnScreen({viewport.min.x + 3, viewport.max.y - 15});
        const Color before = ScreenColor(sample);
        page.ShowHelp("rope");
        co_await TwoFrames();

        const Color after = ScreenColor(sample);
        const auto* blocker = helpLayer.Get<FadeGroup>();
        Check(IsBlurred(helpLayer), "Information background captured and blurred");
        Check(Luma(after) < Luma(before),
              "Actual blurred background dims rather than brightening through colour conversion");
        Note(QString("MEASURE background before=%1 after=%2 sample=%3,%4")
                 .arg(ColorText(before), ColorText(after), QString::number(sample.x()), QString::number(sample.y())));
        Check(!close_.IsActive(), "Underlying Settings X hidden while help open");
        Check(!menu_.IsInteractable(), "Background header navigation cannot activate through modal");
        Check(helpLayer.Get<Button>() && blocker && blocker->hitTestable, "Modal blocker owns background input");
        Check(!Child(help, "HelpTryIt").IsActive(), "Rope help shows Got it without its own Try it");
        // Switches topic while help is still open; the single HideHelp below must then be enough
        // to release the backdrop and bring the close button back.
        page.ShowHelp("swipe");
        co_await TwoFrames();

        page.HideHelp();
        Check(close_.IsActive() && !IsBlurred(helpLayer),
              "Help topic changes then close restore Settings X and release blur texture");
        Check(menu_.IsInteractable(), "Closing help restores background navigation");
    }

    Routine CheckTryItBackdrop(float position) {
        page.ShowTryIt(true);
        co_await TwoFrames();
        Check(IsBlurred(tryLayer), "Try it uses same isolated blurred backdrop");
        Click(Child(tryIt, "TryHeading/CloseTryHeader"));
        Check(!tryLayer.IsActive() && close_.IsActive(), "Demo header X returns to Settings and restores its X");
        Check(std::abs(scroll.VerticalPosition() - position) <= 0.001F, "Closing modal preserves Settings scroll");
    }

    Routine CheckDemoControls() {
        // Saved because the demo slider writes through to the real rotation setting; it is put
        // back once the reset check has read the changed value.
        const float saved = rotation.Value();
        page.ShowTryIt(true);
        co_await TwoFrames();
        demoRotation.SetValue(demoRotation.minValue);
        Check(rotation.Value() == rotation.minValue, "Demo adjustment changes same saved speed");
        Click(Child(tryIt, "TryActions/ResetTryIt"));
        Check(rotation.Value() == rotation.minValue, "Reset preview leaves speed preference unchanged");
        rotation.SetValue(saved);
        // Clicking the layer itself, not a control inside the panel, stands for a tap outside the
        // popup.
        Click(tryLayer);
        Check(!tryLayer.IsActive() && close_.IsActive(), "Outside dismissal returns only to Settings");
    }

    Routine CheckRainbow() {
        page.HideHelp();
        page.HideTryIt();
        page.BeginEdit(1);
        hue.SetValue(0.9F);
        co_await TwoFrames();

        // The editor must be open and drawn before the track is measured. Samples are taken along
        // its centre line: for a track starting at x = 100 and 500 wide, share 0.34 reads x = 270.
        const Rect track = track_.ScreenRect();
        const auto at = [&](float share) {
            return ScreenColor(OnScreen({track.min.x + share * track.Width(), track.Center().y}));
        };
        const Color red = at(0.04F);
        const Color green = at(0.34F);
        Check(red.r > red.g && green.g > green.r && green.g > green.b,
              "Actual Hue render retains red and green rainbow bands");
        page.CancelEdit();
    }

    // These members are initialised after the base classes, so the inherited panel and hue are
    // ready to be searched here.
    const SceneObject& close_ = Child(panel, "close-btn");
    const SceneObject& track_ = Child(hue.Object(), "ColourTrack");
    const Button& menu_ = Need(Child(Scene::Root(), MenuButtonPath).Get<Button>(), "menu button");
};

}  // namespace

Routine PolishChecks() {
    PolishSuite suite;
    co_await suite.Run();
    suite.Write("polish-checks.txt",
                "\nScope: injected callbacks, actual screen snapshots and geometry; no physical input pass.\n");
    if (!suite.Failures().isEmpty()) Fail("Polish checks failed; see polish-checks.txt");
}

}  // namespace tovrel::review
