/*
 * Checks the references of the settings page and collects a readable entry for each that is unset
 * or lacks something the page needs. The check functions run in turn over one shared Findings,
 * whose entries become the result, so an empty list means that no check failed. A failure does not
 * end the run; it only skips steps that would dereference the same null or depend on it. The
 * lookups by path at the end serve objects that are reached from the top of the scene and not held
 * as fields.
 */
#include "settings/page/settings_references.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/display/fullscreen.h"
#include "player/camera_controller.h"
#include "player/colours/independent_rope_color_picker.h"
#include "player/viewer/load_3d_knot.h"
#include "settings/page/settings_copy.h"
#include "settings/preview/settings_gesture_preview.h"
#include "settings/widgets/settings_label.h"
#include "settings/widgets/settings_modal_backdrop.h"

namespace tovrel {
namespace {

// Names one element of a list in the report: `nativeRows` and 2 give `nativeRows[2]`.
QString Indexed(const QString& name, std::size_t index) {
    return QString("%1[%2]").arg(name).arg(index);
}

/// Gathers what is wrong. Each check says whether it held.
class Findings {
public:
    // Kept in the order in which the checks ran.
    QStringList entries;

    template <class T>
    bool Set(const T& reference, const QString& entry) {
        // Each entry is added here, so the report and the returned value cannot disagree. Whatever
        // converts to bool will do, which lets pointers, references and plain comparisons share
        // this path.
        if (!reference) entries.append(entry);
        return static_cast<bool>(reference);
    }

    template <class T>
    bool Has(const SceneObject& object, const QString& name) {
        // Takes the object by reference, so a caller has to test it for null first.
        return Set(object.Get<T>(), name + ": " + Kind<T>());
    }

    template <class T>
    void HasChild(const SceneObject& object, const QString& name, Inactive inactive = Inactive::Skip) {
        // Looks among inactive children too at first, so that the report can tell a child that
        // does not exist from one that is only switched off. With `Inactive::Include` the second
        // lookup repeats the first and adds nothing.
        if (!Set(object.GetInChildren<T>(Inactive::Include), name + ": child " + Kind<T>())) return;
        Set(object.GetInChildren<T>(inactive), name + ": active child " + Kind<T>());
    }

    template <class T>
    bool AllSet(const std::vector<Ref<T>>& list, const QString& name) {
        bool all = true;
        // `Set` stands to the left of `&&` so that it still runs after an earlier failure. The
        // other way round, the first unset entry would hide the later ones.
        for (std::size_t i = 0; i < list.size(); ++i) all = Set(list[i], Indexed(name, i)) && all;
        return all;
    }

    template <class T>
    bool Array(const std::vector<Ref<T>>& array, const QString& name, int count) {
        const QString miscounted = QString("%1: %2 entries, expected %3").arg(name).arg(array.size()).arg(count);
        // A wrong count ends the check before the entries are looked at. True therefore promises
        // both the full count and no unset entry, which callers rely on when they dereference the
        // elements.
        return Set(std::ssize(array) == count, miscounted) && AllSet(array, name);
    }

    /// The button is set; apart from that it is checked for an image to show its presses.
    bool Face(const Button* button, const QString& name) {
        if (!Set(button, name)) return false;
        // The result of this check is dropped on purpose: the return value tells the caller only
        // whether the button can be dereferenced.
        Set(button->targetGraphic && button->targetGraphic->As<Image>(), name + ": Image target graphic");
        return true;
    }

    bool LabelledFace(const Button* button, const QString& name) {
        if (!Face(button, name)) return false;
        HasChild<Label>(button->Object(), name);
        return true;
    }

    void Handle(const Slider* slider, const QString& name) {
        const QString handle = name + ".handleRect";
        // The slider, its handle and the image on the handle are tested in turn, and only the
        // first failure is reported.
        if (Set(slider, name) && Set(slider->handle, handle)) Has<Image>(*slider->handle, handle);
    }

    void Fill(const Slider* slider, const QString& name) {
        // A slider without a fill is accepted. An unset slider adds no entry here, because it is
        // reported where the slider itself is checked.
        if (slider && slider->fill) Has<Image>(*slider->fill, name + ".fillRect");
    }

private:
    template <class T>
    static QString Kind() {
        return detail::ComponentClass::Of<T>().name;
    }
};

// A reference is reported by the name of its field.
#define NAMED(field) page.field, #field

void CheckPanel(const SettingsReferences& page, Findings& check) {
    // `NAMED` expands to two arguments, the field's value and its spelling, so it fits only calls
    // that take this pair in a row, in functions whose parameter is called `page`. Without the
    // panel there is nothing to search, and this one entry is all the function gives.
    if (!check.Set(NAMED(settingsPanel))) return;
    const SceneObject& panel = *page.settingsPanel;
    const QString background = QString("settingsPanel/") + page.BackgroundName;
    check.Has<Image>(panel, "settingsPanel");
    // The touch sizes in SettingsLayout are worked out from the canvas scale at this panel.
    check.Set(panel.GetInParents<Canvas>(), "settingsPanel: parent Canvas");
    check.Set(panel.Find(page.ContentName), QString("settingsPanel/") + page.ContentName);
    if (check.Set(panel.Find(page.BackgroundName), background)) {
        check.Has<Image>(*panel.Find(page.BackgroundName), background);
    }
    // This button is looked up and not held in a field, so the entry gives its place in the scene
    // instead of a field name.
    check.Set(page.NativeWideButton(), "btn-freeform (screencontainer/cnvs_knotcontrol/controls/Buttoncontainer)");
}

void CheckServicesAndAssets(const SettingsReferences& page, Findings& check) {
    if (check.Set(NAMED(knotPlayer))) {
        const Toggle* loop = page.knotPlayer->loopToggle;
        if (check.Set(loop, "knotPlayer.loopToggle")) {
            // An inactive label is enough here, unlike in the default form of `HasChild`.
            check.HasChild<Label>(loop->Object(), "knotPlayer.loopToggle", Inactive::Include);
        }
        check.Handle(page.knotPlayer->swipeSensitivitySlider, "knotPlayer.swipeSensitivitySlider");
    }
    check.Set(NAMED(textSizing));
    check.Set(NAMED(fullscreenController));
    check.Set(NAMED(infoButtonTemplate));
    check.Set(NAMED(infoIconSprite));
    check.Set(NAMED(editorPanelSprite));
    check.Set(NAMED(editorCardSprite));
    check.Set(NAMED(editorSwatchSprite));
    check.Set(NAMED(sizeChoiceFont));
    check.Set(NAMED(sheetBendPrefab));
    check.Set(NAMED(sensitivityPreviewPrefab));
    check.Set(NAMED(sensitivityPreviewClip));
    check.Set(NAMED(picker));
    check.Set(NAMED(knotCamera));
}

void CheckRows(const SettingsReferences& page, Findings& check) {
    // The layout and the pop-ups measure themselves against this viewport and dereference it
    // without a test.
    if (check.Set(NAMED(scroll))) check.Set(page.scroll->viewport, "scroll.viewport");
    check.Set(NAMED(content));
    if (check.Set(NAMED(closeImage))) check.Has<Button>(page.closeImage->Object(), "closeImage");
    check.Set(NAMED(lightModeToggle));
    check.Set(NAMED(loopToggle));
    check.Set(NAMED(fullscreenToggle));
    for (std::size_t i = 0; i < page.nativeRows.size(); ++i) {
        const QString name = Indexed("nativeRows", i);
        const auto& [row, text] = page.nativeRows[i];
        // The two halves are reported apart, so a row can be found sound while its text is not.
        if (check.Set(row, name + ".row")) check.Has<LayoutElement>(*row, name + ".row");
        check.Set(text, name + ".text");
    }
    check.AllSet(NAMED(rootOnly));
    check.Set(NAMED(sensitivityBody));
    check.Set(NAMED(sensitivityLabel));
    check.Set(NAMED(sensitivityIndicator));
    check.Set(NAMED(swipeSlider));
    check.Set(NAMED(rotationSlider));
    for (std::size_t i = 0; i < page.infoLinks.size(); ++i) {
        check.Set(page.infoLinks[i].info, Indexed("infoLinks", i) + ".info");
        check.Set(page.infoLinks[i].title, Indexed("infoLinks", i) + ".title");
    }
}

void CheckButtons(const SettingsReferences& page, Findings& check) {
    check.LabelledFace(NAMED(DoneButton));
    check.LabelledFace(NAMED(CancelButton));
    check.Face(NAMED(SensitivityButton));
    if (check.Array(NAMED(PairButtons), page.PairCount)) {
        // Reached only if every card is set. The null test in `Face` cannot fail here; the call is
        // for its image check.
        for (std::size_t i = 0; i < page.PairButtons.size(); ++i) {
            const QString name = Indexed("PairButtons", i);
            const SceneObject& card = page.PairButtons[i]->Object();
            check.Face(page.PairButtons[i], name);
            // PairEditor::PaintCards dereferences the result of this same lookup.
            check.Set(card.Find(page.TickName), name + "/" + page.TickName);
            // Without a pair row the layout leaves the heights of the cards alone, so they need no
            // layout element then.
            if (page.pairRow) check.Has<LayoutElement>(card, name);
        }
    }
    if (page.pairRow) check.Has<LayoutElement>(*page.pairRow, "pairRow");
    if (check.Array(NAMED(SizeButtons), page.SizeCount)) {
        for (std::size_t i = 0; i < page.SizeButtons.size(); ++i) {
            check.LabelledFace(page.SizeButtons[i], Indexed("SizeButtons", i));
        }
    }
    check.Array(NAMED(ColourButtons), page.ColourCount);
}

void CheckEditor(const SettingsReferences& page, Findings& check) {
    check.Set(NAMED(editor));
    check.Set(NAMED(editorTitle));
    // The top part is optional, and LayoutEditorTop returns early without it. Once it is set, the
    // preview box and the colour row are required, because that method dereferences both.
    if (page.editorTop) {
        check.Has<LayoutElement>(*page.editorTop, "editorTop");
        check.Set(page.previewBox, "previewBox (editorTop is set)");
        check.Set(page.colourRow, "colourRow (editorTop is set)");
    }
    // PairEditor paints the cards into entries 0 to 2 and the draft into the last one, so the
    // count has to be exact.
    check.Array(NAMED(previewRenderers), page.PreviewCount);
    check.Array(NAMED(previewTargets), page.PreviewCount);
    check.Array(NAMED(cardFrames), page.PairCount);
    check.Array(NAMED(sizeFrames), page.SizeCount);
    check.Array(NAMED(colourFrames), page.ColourCount);
    check.Array(NAMED(pairBorders), page.PairCount);
    check.Array(NAMED(sizeBorders), page.SizeCount);
    check.Array(NAMED(colourBorders), page.ColourCount);
    check.Array(NAMED(swatches), page.ColourCount);
    // The parts of the wide button matter only if at least one colour label is set; a list of
    // unset labels asks nothing of it. A button that is not found is left to CheckPanel.
    if (const SceneObject* wide = page.NativeWideButton();
        wide && std::ranges::any_of(page.colourLabels, &Ref<Label>::Get)) {
        check.Set(wide->Get<Button>(), "btn-freeform: Button (colourLabels are set)");
        check.HasChild<Label>(*wide, "btn-freeform (colourLabels are set)", Inactive::Include);
    }
}

void CheckSliders(const SettingsReferences& page, Findings& check) {
    check.Handle(NAMED(hueSlider));
    check.Handle(NAMED(saturationSlider));
    check.Handle(NAMED(brightnessSlider));
    check.Fill(NAMED(swipeSlider));
    check.Fill(NAMED(rotationSlider));
    check.Fill(NAMED(saturationSlider));
    check.Fill(NAMED(brightnessSlider));
    check.Set(NAMED(hueTrack));
    check.Set(NAMED(satTrack));
    check.Set(NAMED(valueTrack));
}

void CheckStyling(const SettingsReferences& page, Findings& check) {
    for (std::size_t i = 0; i < page.actionFaces.size(); ++i) {
        // Unset faces are passed over without an entry, but a face that is set needs an active
        // label.
        if (page.actionFaces[i]) check.HasChild<Label>(page.actionFaces[i]->Object(), Indexed("actionFaces", i));
    }
    check.AllSet(NAMED(containers));
}

void CheckHelp(const SettingsReferences& page, Findings& check) {
    if (check.Set(NAMED(helpPopup))) {
        // Raising a pop-up calls `Show` on its backdrop without testing for it, and the same goes
        // for the try-it pop-up.
        check.Has<SettingsModalBackdrop>(*page.helpPopup, "helpPopup");
        check.HasChild<ScrollView>(*page.helpPopup, "helpPopup");
    }
    if (check.Set(NAMED(helpTitle))) check.Has<LayoutElement>(page.helpTitle->Object(), "helpTitle");
    if (check.Set(NAMED(helpText))) check.Has<LayoutElement>(page.helpText->Object(), "helpText");
    check.Set(NAMED(helpPanel));
    check.Set(NAMED(helpTryButton));
}

void CheckTryIt(const SettingsReferences& page, Findings& check) {
    if (check.Set(NAMED(tryModal))) check.Has<SettingsModalBackdrop>(*page.tryModal, "tryModal");
    check.Set(NAMED(tryPanel));
    check.Set(NAMED(tryBody));
    check.Set(NAMED(tryControls));
    check.Set(NAMED(tryFace));
    check.Set(NAMED(demoSwipe));
    check.Set(NAMED(demoRotation));
    const auto modeButton = [&](const Button* button, const QString& name) {
        // Switching the mode restyles the surface inside each mode button, so these need an active
        // surface besides their label.
        if (check.LabelledFace(button, name)) check.HasChild<SettingsSurface>(button->Object(), name);
    };
    modeButton(NAMED(swipeModeButton));
    modeButton(NAMED(rotationModeButton));
    if (check.Set(NAMED(gesturePreview))) {
        check.Has<TextureView>(page.gesturePreview->Object(), "gesturePreview");
        check.Has<FixedSheetBendPreview>(page.gesturePreview->Object(), "gesturePreview");
    }
}

#undef NAMED

void CheckLabels(const SettingsReferences& page, Findings& check) {
    // Searches by name and does not use the `content` field. If nothing is found there is no
    // entry, because CheckPanel has reported the cause.
    const SceneObject* root = page.settingsPanel ? page.settingsPanel->Find(page.ContentName) : nullptr;
    if (!root) return;
    // Inactive labels are included, so rows that are hidden during the check are covered too.
    for (const SettingsLabel* marker : root->GetAllInChildren<SettingsLabel>(Inactive::Include)) {
        const QString name = "SettingsLabel " + marker->Object().name;
        if (!check.Set(marker->Text(), name + ": Text")) continue;
        check.Has<LayoutElement>(marker->Object(), name);
        // Labels with a mirror key, or without a copy key, are exempt. For the others the key has
        // to be in the English table: `Hue` passes, `Hues` would be reported.
        if (marker->mirrorKey.isEmpty() && !marker->copyKey.isEmpty()) {
            check.Set(SettingsCopy::English.contains(marker->copyKey), name + ": copy key " + marker->copyKey);
        }
        const SceneObject& parent = *marker->Object().Parent();
        // The same condition under which the layout sets the height of the button around a label.
        if (parent.Get<Button>() && !parent.Get<LayoutGroup>()) check.Has<LayoutElement>(parent, name + " button");
    }
}

}  // namespace

QStringList SettingsReferences::MissingConfiguration() const {
    Findings findings;
    // The functions share one signature, so the braces form a list of function pointers. Their
    // order is the order of the report, and each does its own null tests and does not count on an
    // earlier check having passed.
    for (const auto check : {CheckPanel, CheckServicesAndAssets, CheckRows, CheckButtons, CheckEditor, CheckSliders,
                             CheckStyling, CheckHelp, CheckTryIt, CheckLabels}) {
        check(*this, findings);
    }
    return findings.entries;
}

SceneObject* SettingsReferences::FindInApp(const char* path) const {
    // Climbs from the panel to its topmost ancestor, so paths are given from below that object. An
    // unset panel gives null.
    const SceneObject* top = settingsPanel;
    while (top && top->Parent()) top = top->Parent();
    return top ? top->Find(path) : nullptr;
}

SceneObject* SettingsReferences::NativeWideButton() const {
    // The search is made afresh on each call, and callers have to allow for null.
    return FindInApp("screencontainer/cnvs_knotcontrol/controls/Buttoncontainer/btn-freeform");
}

}  // namespace tovrel
