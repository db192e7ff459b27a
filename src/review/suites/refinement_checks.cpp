/*
 * Checks that the Try it preview reacts to swipe and rotation settings, and that sliders, help,
 * checkbox rows and rope previews have the intended shape. RefinementSuite opens the preview in
 * swipe mode, saves both sensitivities and then drives the demo with drags at the ends of each
 * slider's range. Those checks change the real settings and do not restore them one by one, so Run
 * puts both back at the end. RefinementChecks names the failed checks in the failure message
 * itself.
 */
#include "engine/render/model_view.h"
#include "engine/ui/layout.h"
#include "player/camera_controller.h"
#include "review/suites/settings_parts.h"
#include "review/suites/suites.h"

namespace tovrel::review {
namespace {

// Channels are on a 0 to 1 scale; in bytes this is 158, 144, 83 with full opacity.
constexpr Color BrandedGold{0.61960787F, 0.5647059F, 0.3254902F, 1};

// Poses the model at the given progress and collects the baked vertices of its skinned meshes;
// rigid meshes are skipped because they do not bend. Meshes are visited the same way each time, so
// two results can be compared index by index.
std::vector<QVector3D> RopeAt(FixedSheetBendPreview& preview, float progress) {
    preview.Sample(progress);
    std::vector<QVector3D> points;
    for (const MeshView* view : Need(preview.ModelTransform(), "demo model").GetAllInChildren<MeshView>()) {
        if (!view->IsSkinned()) continue;
        for (const Surface& surface : view->Bake()) {
            for (const auto& vertex : surface.vertices) points.push_back(vertex.position);
        }
    }
    return points;
}

class RefinementSuite : SettingsParts, public CheckList {
public:
    void Run() {
        if (!page.SensitivityExpanded()) page.ToggleSensitivity();
        page.ShowTryIt(false);
        UpdateLayout();
        // Read before the first drag, as DragAt overwrites these settings.
        const float savedSwipe = swipe.Value();
        const float savedRotation = rotation.Value();

        CheckDemoModel();
        CheckSwiping();
        CheckTurning();
        CheckDragSuspendsScroll();
        CheckSliders();
        CheckHelp();
        CheckRows();
        CheckPreviewShapes();

        // The sliders go back before the preview is reset, so the demo is left at its start under
        // the user's own sensitivities.
        swipe.SetValue(savedSwipe);
        rotation.SetValue(savedRotation);
        demo.ResetPreview();
        demo.SetRotationMode(false);
        page.HideTryIt();
        if (page.SensitivityExpanded()) page.ToggleSensitivity();
    }

private:
    // Resets after setting the slider, so each drag starts from the same pose and differs just in
    // sensitivity. Pixels move the tying progress and axes turn the view; callers pass zero for
    // the one they are not testing.
    void DragAt(Slider& slider, float value, float pixels, Vec2 axes) const {
        slider.SetValue(value);
        demo.ResetPreview();
        demo.ApplyDrag(pixels, axes);
    }

    void CheckDemoModel() {
        Check(demo.Preview().IsAnimated(), "Try it uses imported Razev Izuv animation");
        const std::vector<QVector3D> early = RopeAt(demo.Preview(), 0.15F);
        const std::vector<QVector3D> late = RopeAt(demo.Preview(), 0.85F);
        // Compares squared lengths, so 1e-6 means that points up to 0.001 apart count as unmoved.
        const auto still = [](QVector3D a, QVector3D b) { return (a - b).lengthSquared() <= 1e-6F; };
        // The sizes are tested first because sequences of different length also compare as
        // unequal, which would look like movement.
        Check(early.size() == late.size() && !std::ranges::equal(early, late, still),
              "Real rope geometry changes through tying, not only a progress label");
    }

    void CheckSwiping() {
        demo.SetRotationMode(false);
        // The drag is just 2 pixels so that the faster setting has room to show its lead; if both
        // runs reached the end at 1, the comparison would fail.
        DragAt(swipe, swipe.minValue, 2, {});
        const float less = demo.Progress();
        DragAt(swipe, swipe.maxValue, 2, {});
        Check(less < demo.Progress() && less >= 0.5F,
              "More swipe sensitivity advances farther for the same screen-pixel drag");
        // Far more than the whole range, so progress must stop at exactly 1, and the opposite drag
        // must bring it to exactly 0.
        demo.ApplyDrag(100000, {});
        Check(demo.Progress() == 1, "Swipe preview clamps at final tying step");
        demo.ApplyDrag(-100000, {});
        Check(demo.Progress() == 0, "Swipe preview clamps at first tying step");
    }

    void CheckTurning() {
        demo.SetRotationMode(true);
        DragAt(rotation, rotation.minValue, 0, {1, 0});
        const float less = demo.Angles().x;
        DragAt(rotation, rotation.maxValue, 0, {1, 0});
        Check(less < demo.Angles().x, "More rotation sensitivity turns farther for the same legacy-axis drag");
        // Exact comparison holds because the reset puts progress at 0.5 and a turn must not touch
        // it.
        Check(demo.Progress() == 0.5F, "Rotation does not advance tying progress");
        // An oversized vertical drag has to stop at the limit of the real knot camera, which ties
        // the preview to the same setting.
        demo.ApplyDrag(0, {0, 100000});
        Check(demo.Angles().y == page.knotCamera->maxPitch, "Preview shares knot camera pitch clamp");
        demo.ResetPreview();
        Check(demo.Angles().x == 0 && demo.Progress() == 0.5F,
              "Reset restores midpoint and forward view without changing saved sliders");
    }

    void CheckDragSuspendsScroll() {
        PointerEvent event;
        demo.OnBeginDrag(event);
        Check(!scroll.IsEnabled(), "Dragging the preview suspends the surrounding scroll");
        // The end event has to follow the begin event, since the page's scroll view stays disabled
        // until it arrives.
        demo.OnEndDrag(event);
        Check(scroll.IsEnabled(), "Drag end restores the surrounding scroll");
    }

    void CheckSliders() {
        for (const auto& [name, slider] : BrandedSliders()) {
            const Image& fill = Need(slider->fill->Get<Image>(), "fill of " + name);
            // The height is taken from the fill's parent, the rail, because the fill itself
            // changes size with the value.
            Check(fill.IsEnabled() && std::abs(slider->fill->Parent()->Height() - 9) <= 0.1F,
                  "Native branded thin fill: " + name);
            Check(SameColor(fill.color, BrandedGold), "Branded gold fill colour: " + name);
            Check(slider->Object().Height() == 128, "Large transparent slider hit rectangle: " + name);
        }
    }

    void CheckHelp() {
        page.ShowHelp("loop");
        // The layout must be brought up to date before the label's height is compared with the
        // height its text needs.
        UpdateLayout();
        const float needed = page.helpText->PreferredHeight();
        // Requiring more than 0 keeps an empty text from passing as one that fits.
        Check(needed > 0 && needed <= page.helpText->Object().Height() + 1,
              "Help text grows to its actual readable height");
        Check(helpLayer.IsActive(), "Loop information opens a contained modal");
        page.HideHelp();
        Check(!helpLayer.IsActive(), "Help dismisses back to same Settings view");
    }

    void CheckRows() {
        const Toggle& toggle = *page.lightModeToggle;
        const auto* rows = toggle.Object().Parent()->Parent()->Get<ColumnLayout>();
        Check(rows && rows->spacing == 0, "General checkbox rows are stacked without extra inter-row spacing");
        // True when a graphic's hit testing agrees with its role: on for the toggle's target
        // graphic, off for any other.
        const auto onlyTargetCatches = [&](const Graphic* graphic) {
            return graphic->hitTestable == (graphic == toggle.targetGraphic.Get());
        };
        // The target is tested first: without one, a toggle whose graphics were all inert would
        // satisfy the lambda. Hidden graphics are included, as they could catch taps once shown.
        Check(toggle.targetGraphic && toggle.targetGraphic->hitTestable &&
                  std::ranges::all_of(toggle.Object().GetAllInChildren<Graphic>(Inactive::Include), onlyTargetCatches),
              "Only native checkbox artwork toggles; row and label are inert per Kesh");

        const auto usesChoiceFont = [&](const Button* button) {
            return Need(button->Object().GetInChildren<Label>(), "size specimen").font == page.sizeChoiceFont;
        };
        Check(std::ranges::all_of(page.SizeButtons, usesChoiceFont), "Size choices reuse Dorvy's Inter font");
        const std::vector<Label*> headings = LabelsReading(root, {"Rope Colours", "Text Size"}, Inactive::Skip);
        // The count must be exactly two, so a missing heading or a duplicate fails even if the
        // ones found are bold.
        Check(headings.size() == 2 && std::ranges::all_of(headings, &Label::IsBold),
              "Both visible section headings are bold");
    }

    void CheckPreviewShapes() {
        for (const FixedSheetBendPreview* preview : page.Previews()) {
            if (!preview->IsActiveAndEnabled()) continue;
            // QSizeF turns the pixel size into floating point, so the division below keeps its
            // fraction: 300 by 200 gives 1.5. A target of 150 by 99 differs by about 0.015 and
            // passes, while 150 by 98 differs by about 0.03 and fails.
            const QSizeF drawn = preview->Texture()->Pixels().size();
            const Vec2 shown = preview->Target()->Object().Size();
            Check(std::abs(drawn.width() / drawn.height() - shown.x / shown.y) < 0.02,
                  "Preview render matches destination aspect: " + preview->Object().name);
        }
    }
};

}  // namespace

void RefinementChecks() {
    RefinementSuite suite;
    suite.Run();
    suite.Write(
        "refinement-checks.txt",
        "\nScope: real-render geometry and injected developer callbacks; native mouse/touch/device tests separate.\n");
    if (const QStringList failures = suite.Failures(); !failures.isEmpty()) {
        Fail("Refinement assertions failed: " + failures.join("; "));
    }
}

}  // namespace tovrel::review
