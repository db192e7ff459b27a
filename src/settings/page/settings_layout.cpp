/*
 * Sizes the rows of the settings page to their texts and then places what depends on those sizes.
 * Reflow is the full pass: it frees the space taken by the close button and the navigation bar,
 * lets the widths settle, grows the rows, shares out the height of the editor, and places the
 * information buttons last. The preview height chosen for the editor is kept between passes, and
 * LayoutEditorTop reads it.
 */
#include "settings/page/settings_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace tovrel {
namespace {

constexpr float ToggleRowMinimum = 88;
constexpr float CloseRight = -82.431885F;
constexpr float PanelTop = -60.90055F;
constexpr float BottomInsetMinimum = 65;
constexpr float PairRowHeight = 300;
constexpr float PairRowEditingHeight = 225;
constexpr float CardHeight = 235;
constexpr float CardEditingHeight = 160;
constexpr float EditorPreviewMaximum = 300;
constexpr float EditorPreviewMinimum = 160;

constexpr float FingerPixels = 44;
constexpr float ColourRowHeight = 170;
constexpr float Gap = 20;
/// From the left of a toggle row to its label.
constexpr float CheckboxWidth = 75.42365F;
/// From the end of a heading to the middle of its information button.
constexpr float InfoDistance = Gap + 36;

void GrowLabel(const Label& label, float minimum) {
    SceneObject& object = label.Object();
    if (!object.IsActiveInHierarchy()) return;
    const float height = std::max(minimum, label.PreferredHeight() + 4);
    SetLayoutHeight(object, height);
    // A button without a layout group does not follow the height of its label, so it is set here:
    // a label of 130 gives a button of 150, and one of 60 gives the minimum of 120.
    if (SceneObject& parent = *object.Parent(); parent.Get<Button>() && !parent.Get<LayoutGroup>()) {
        SetLayoutHeight(parent, std::max(120.0F, height + Gap));
    }
}

}  // namespace

void SetLayoutHeight(SceneObject& object, float height) {
    object.GetOrAdd<LayoutElement>().SetHeight(height);
}

void SettingsLayout::Reflow(bool editing) {
    UpdateLayout();
    ReserveNavigationSpace();
    RebuildLayout(*page_.content);
    // Needs the width that the rebuild before it has settled, as that decides between the stacked
    // and the side by side form.
    LayoutEditorTop();
    // Widths never depend on heights, so one round of growing settles everything.
    RebuildLayout(*page_.content);
    GrowRows();
    RebuildLayout(*page_.content);
    if (page_.pairRow) LayoutPairsAndPreview(editing);
    PositionInformation();
}

void SettingsLayout::ReserveNavigationSpace() const {
    SceneObject& close = page_.closeImage->Object();
    const Vec2 size = close.Size();
    // The box is placed by its centre, so half the height is taken off to put the upper edge at
    // PanelTop.
    close.box = {Align::TopRight, Align::TopRight, Align::Center, {CloseRight, PanelTop - size.y / 2}, size};
    // An image 60 wide with a touch size of 88 gets a padding of -14 on each side, which makes the
    // target larger than the picture.
    page_.closeImage->hitPadding = Insets::All((size.x - TouchSize(88)) / 2);

    Box& viewport = page_.scroll->viewport->box;
    Vec2 bottom = viewport.OffsetMin();
    if (const SceneObject* bar = page_.FindInApp("screencontainer/pnl-bottomnavbar"); IsShown(bar)) {
        const float covered = bar->RectIn(*page_.settingsPanel).max.y - page_.settingsPanel->LocalRect().min.y;
        // A bar reaching 120 above the panel's lower edge gives an inset of 140; one reaching 30
        // gives the minimum of 65.
        bottom = {0, std::max(BottomInsetMinimum, covered + Gap)};
    }
    viewport.SetOffsets(bottom, {0, PanelTop});
}

void SettingsLayout::GrowRows() const {
    for (const auto& [row, text] : page_.nativeRows) {
        SetLayoutHeight(*row, std::max(ToggleRowMinimum, text->PreferredHeight() + 12));
    }
    for (const Ref<SettingsLabel>& marker : texts_.Labels()) GrowLabel(*marker->Text(), marker->minimumHeight);
}

void SettingsLayout::LayoutPairsAndPreview(bool editing) {
    SetLayoutHeight(*page_.pairRow, editing ? PairRowEditingHeight : PairRowHeight);
    for (const Button* card : page_.PairButtons)
        SetLayoutHeight(card->Object(), editing ? CardEditingHeight : CardHeight);

    const auto layOutWith = [&](float previewHeight) {
        editorPreviewHeight_ = previewHeight;
        LayoutEditorTop();
        RebuildLayout(*page_.content);
    };
    layOutWith(EditorPreviewMaximum);
    if (!editing) return;
    // Measured with the preview at its largest. An overflow of 100 leaves 300 - 100 - 12 = 188 for
    // the preview, while an overflow of 200 would leave 88 and is held at 160.
    const float overflow = std::max(0.0F, page_.content->Height() - page_.scroll->viewport->Height());
    layOutWith(std::max(EditorPreviewMinimum, EditorPreviewMaximum - overflow - 12));
}

void SettingsLayout::LayoutEditorTop() const {
    if (!page_.editorTop) return;
    const float width = std::max(1.0F, page_.editorTop->Width());
    if (width < 500) {
        const float preview = std::min(editorPreviewHeight_, 240.0F);
        // Narrow form, preview above colours: at width 400 the preview is at most 240, which makes
        // 240 + 20 + 170 = 430 in all.
        SetLayoutHeight(*page_.editorTop, preview + Gap + ColourRowHeight);
        page_.previewBox->box = FromTopLeft({}, {width, preview});
        page_.colourRow->box = FromTopLeft({0, -Gap - preview}, {width, ColourRowHeight});
        return;
    }
    const float preview = std::min(editorPreviewHeight_, 0.45F * width);
    const float height = std::max(preview, ColourRowHeight + Gap);
    SetLayoutHeight(*page_.editorTop, height);
    page_.previewBox->box = FromTopLeft({}, {0.45F * width, preview});
    // Negative offsets go down, so this centres the row beside the preview. At width 600 a preview
    // of 270 puts the row 50 below the top.
    page_.colourRow->box = FromTopLeft({width / 2, (ColourRowHeight - height) / 2}, {width / 2, ColourRowHeight});
}

void SettingsLayout::PositionInformation() const {
    if (page_.loopInfo) PositionLoopInfo();
    for (const auto& [info, title] : page_.infoLinks) PositionLabelInfo(*info, *title, false);
    if (page_.ropeInfo && page_.ropeTitle) PositionLabelInfo(*page_.ropeInfo, *page_.ropeTitle, true);
}

void SettingsLayout::PositionLoopInfo() const {
    const SceneObject& toggle = page_.loopToggle->Object();
    const float labelEnd = CheckboxWidth + toggle.GetInChildren<Label>(Inactive::Include)->PreferredWidth();
    const float size = InfoHitSize();
    PlaceInfo(*page_.loopInfo, std::min(toggle.Parent()->Width() - size, labelEnd + InfoDistance - size / 2));
}

void SettingsLayout::PositionLabelInfo(const Button& info, const Label& label, bool centred) const {
    const float room = info.Object().Parent()->Width();
    // The text width is capped to keep room for the button. With a room of 800 and a text of 300
    // the heading ends at 300, or at 550 if it is centred; with a button 110 wide, its left edge
    // is then 1 further on.
    const float text = std::min(label.PreferredWidth(), room - (centred ? 220.0F : 110.0F));
    const float x = (centred ? (room + text) / 2 : text) + InfoDistance - InfoHitSize() / 2;
    PlaceInfo(info, std::max(0.0F, std::min(x, room - InfoHitSize())));
}

void SettingsLayout::PlaceInfo(const Button& info, float x) const {
    const float size = InfoHitSize();
    info.Object().box = Box::At(Align::Left, {size, std::max(size, info.Object().Parent()->Height())}, {x, 0});
}

float SettingsLayout::TouchSize(float units) const {
    // At a canvas scale of 0.25 a finger needs 44 / 0.25 = 176 units, so 88 is raised to that. The
    // floor of 0.01 keeps a scale of zero from dividing.
    return std::max(units, FingerPixels / std::max(Canvas::ScaleOf(*page_.settingsPanel), 0.01F));
}

}  // namespace tovrel
