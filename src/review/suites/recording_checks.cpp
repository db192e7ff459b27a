/*
 * Checks the help texts, the Try it preview, the small rope previews and the translation of help
 * on the live settings page. RecordingSuite runs without waiting for frames, and its first steps
 * form a chain: the help checks end on the rotation topic, the next step opens Try it from there,
 * and the rotation check closes it again. Later steps open their own help or render directly.
 * Values they change on the page are put back within the step that changed them.
 */
#include "engine/render/scene_camera.h"
#include "frame/text/ui_language_mapper.h"
#include "review/suites/settings_parts.h"
#include "review/suites/suites.h"

namespace tovrel::review {
namespace {

class RecordingSuite : SettingsParts, public CheckList {
public:
    void Run() {
        page.CancelEdit();
        page.HideHelp();
        page.HideTryIt();
        const float position = scroll.VerticalPosition();
        CheckHelpTexts();
        CheckTryItOpens(position);
        CheckTryItFits();
        CheckRotationDemo();
        CheckRopeHelp();
        CheckPreviews();
        CheckTranslation();
        page.HideHelp();
    }

private:
    // Leaves help open on the topic it read, which callers rely on to measure the panel or press
    // its buttons.
    QString HelpOn(const QString& topic) const {
        page.ShowHelp(topic);
        const ScrollView& view = Need(help.GetInChildren<ScrollView>(Inactive::Include), "help scroll view");
        return Need(view.content->GetInChildren<Label>(), "help label").text;
    }

    void CheckHelpTexts() {
        const QString loop = HelpOn("loop");
        Check(loop.contains("\n\n") && loop.contains("hands-free"), "Loop help uses two readable paragraphs");
        // Measures the panel while the loop topic is still showing, so it must come before the
        // next HelpOn.
        Check(help.Height() < 0.8F * scroll.Viewport().Height(), "Short Loop help has no oversized empty panel");
        const QString swiping = HelpOn("swipe");
        Check(swiping.contains("<b>Towards More:</b>") && swiping.contains("<b>Towards Less:</b>"),
              "Swipe help distinguishes More and Less with bold cues");
        // Must stay the last topic read here: CheckTryItOpens presses Try it in whichever help is
        // open and expects rotation mode.
        Check(HelpOn("rotation").contains("<b>Towards More:</b>"), "Rotation help has matching paragraph structure");
    }

    void CheckTryItOpens(float position) {
        Click(Child(help, "HelpTryIt"));
        Check(IsShown(&demo.Object()) && demo.RotationMode(), "Rotation help opens rotation Try it directly");
        Check(!helpLayer.IsActive(), "Try it replaces help instead of stacking popups");
        // Exact equality is intended, as opening a popup should not touch the scroll position at
        // all.
        Check(scroll.VerticalPosition() == position, "Opening Try it retains Settings scroll position");
    }

    void CheckTryItFits() {
        const Rect viewport = scroll.Viewport().ScreenRect();
        Check(LiesWithin(tryIt.ScreenRect(), viewport, 1), "Try it panel stays within Settings viewport");
        for (const Button* button : tryIt.GetAllInChildren<Button>()) {
            const SceneObject& action = button->Object();
            // The panel may carry a button itself and has already been measured above, so just the
            // controls inside it are checked here.
            if (&action == &tryIt) continue;
            Check(LiesWithin(action.ScreenRect(), viewport, 1), "Try it action stays visible: " + action.name);
        }
        Check(Child(tryIt, "TryActions").Height() <= 121,
              "Try it actions keep their authored height rather than consuming preview space");
        Check(!demo.ProgressLabel->text.contains('%'), "Preview uses direction cue instead of percentage");
    }

    // Resetting first makes every reading start from the same view, so results can be compared.
    // The speed stays changed, so the caller has to save and restore it.
    float YawAfterDrag(float speed, float pixels, float width) const {
        rotation.SetValue(speed);
        demo.ResetPreview();
        demo.ApplyPointerDrag({pixels, 0}, width);
        return demo.Angles().x;
    }

    void CheckRotationDemo() {
        const float saved = rotation.Value();
        const float slow = YawAfterDrag(rotation.minValue, 100, 400);
        const float fast = YawAfterDrag(rotation.maxValue, 100, 400);
        Check(slow < fast && fast >= 40, "Quarter-width drag produces visible rotation at More");
        // Both drags cover a quarter of their width, 100 of 400 and 200 of 800, so the angles must
        // agree to within 0.01.
        Check(std::abs(YawAfterDrag(rotation.maxValue, 200, 800) - fast) <= 0.01F,
              "Rotation is consistent at different displayed widths");

        demoRotation.SetValue(demoRotation.minValue);
        Check(rotation.Value() == rotation.minValue, "Try it slider updates original saved sensitivity callback");
        // Puts back the speed that both YawAfterDrag and the demo slider overwrote, before the
        // preview is reset and closed.
        rotation.SetValue(saved);
        demo.ResetPreview();
        page.HideTryIt();
        Check(!IsShown(&demo.Object()), "Close Try it releases preview and returns to Settings");
    }

    void CheckRopeHelp() {
        const QString text = HelpOn("rope");
        Check(text.contains("downloaded in 3D") && text.contains("Standard step-by-step"),
              "Rope help explains 3D vs standard animations");
        // Help is closed before the panel is searched; the search also takes in hidden labels, so
        // unwanted text cannot pass by being inactive.
        page.HideHelp();
        const QStringList unclear{"Tap a custom set to edit.", "Downloaded 3D knots only"};
        Check(LabelsReading(panel, unclear, Inactive::Include).empty(),
              "Redundant and unclear rope instructions removed");
    }

    void CheckPreviews() {
        for (const FixedSheetBendPreview* preview : page.Previews()) {
            const QString& name = preview->Object().name;
            const SceneCamera& camera = Need(preview->PreviewCamera(), "camera of " + name);
            Check(camera.Target()->mipmaps, "Small rope render uses antialiasing mip filtering: " + name);
            Check(camera.lens.background.a == 1, "Rope preview has an opaque native-grey backdrop: " + name);
        }

        // Needs at least one preview; the first is the one redrawn, and the models of the others
        // are switched on and off around it.
        FixedSheetBendPreview& first = *page.Previews().front();
        const auto drawWithOthers = [&](bool shown) {
            for (const FixedSheetBendPreview* other : page.Previews()) {
                // A model is shown again only if its preview is active, so previews that are
                // switched off stay hidden.
                if (other != &first) SetActive(other->ModelTransform(), shown && other->IsActiveAndEnabled());
            }
            first.SetDefault();
            first.Render();
            return first.Texture()->Pixels();
        };
        const QImage before = drawWithOthers(true);
        // A null first image fails at once, since two null images would compare equal and prove
        // nothing. Otherwise the pictures with and without the other models must match pixel for
        // pixel.
        Check(!before.isNull() && drawWithOthers(false) == before,
              "Other preset meshes cannot shadow the Default render");
        // The comparison ends with the other models hidden, so this draw is made for its side
        // effect of showing them again.
        drawWithOthers(true);
    }

    void CheckTranslation() {
        auto& languages = Need<UILanguageMapper>();
        // The current translations are copied into the guard when it is created, so it must stand
        // before ApplyLanguage. They come back however the function is left.
        const Finally restore(
            [&languages, document = languages.runtimeTranslations] { languages.runtimeTranslations = document; });
        languages.ApplyLanguage("settings", {{"HelpLoop", "Localized paragraph one.\n\nLocalized paragraph two."},
                                             {"GotIt", "Localized close"},
                                             {"PreviewRotateCue", "Localized rotation cue"}});
        // Help is opened again after the change, so the text is looked up under the new
        // translations.
        Check(HelpOn("loop").startsWith("Localized paragraph"),
              "Help resolves stable keys from existing language mapper");
    }
};

}  // namespace

void RecordingChecks() {
    RecordingSuite suite;
    suite.Run();
    suite.Write("recording-checks.txt",
                "\nScope: injected callbacks and render/layout evidence; native mouse/touch separate.\n");
    if (!suite.Failures().isEmpty()) Fail("Recording checks failed");
}

}  // namespace tovrel::review
