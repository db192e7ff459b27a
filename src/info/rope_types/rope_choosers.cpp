/*
 * Fills, opens and closes two overlays, one listing the browse options of an axis and one offering
 * the modes of a property. The filter is only read here: a tapped option goes out through
 * OptionTapped, and the page changes the filter. An empty pickerProperty_ means that the browse
 * chooser was opened last, which LayOut uses to pick a height limit. Freshly made options are
 * unmarked until Paint runs, so a caller paints after ShowAxis.
 */
#include "info/rope_types/rope_choosers.h"

#include "engine/ui/event_router.h"
#include "frame/text/locale_text.h"
#include "info/page/page_blocks.h"
#include "info/rope_types/rope_colors.h"

namespace tovrel {

void RopeChoosers::OpenBrowse() {
    pickerProperty_.clear();
    Open(*scene_.browseChooser, *scene_.browseChooserPanel, *scene_.browseChooserClose);
    // Starts from the filter's axis, not from the one that was last looked at.
    ShowAxis(filter_.BrowseAxis());
}

void RopeChoosers::ShowAxis(const QString& axis) {
    RopeFilter::RequireAxis(axis);
    pickerAxis_ = axis;
    RemoveOptions();
    ScrollView& list = *scene_.browseChoiceScroll;
    for (const auto& option : RopeTypesCatalogue::BrowseOptions(scene_.entries, axis)) {
        SceneObject& choice = *AddBlock(scene_.browseChoiceTemplate, *list.content);
        choice.name = "Choice-" + option.value;
        SetCaption(choice, option.label);
        // The handler keeps its own copies, since the option dies with the loop.
        choice.Get<Button>()->onClick.Connect([this, axis, value = option.value] { OptionTapped.Emit(axis, value); });
        browseChoices_[option.value] = choice;
    }
    UpdateLayout();
    list.StopMovement();
    list.SetVerticalPosition(1);
}

void RopeChoosers::OpenProperty(const QString& key) {
    const auto& property = RopeFilter::RequireProperty(key);
    pickerProperty_ = key;
    scene_.propertyChooserTitle->text = LocaleText::RopeLabel(property.Caption);
    // A button's index is its mode. With mode 2 chosen for Floats, the third button reads "Sinks"
    // in English, plus the suffix.
    for (int mode = 0; mode < std::ssize(scene_.propertyChoiceButtons); ++mode) {
        const QString mark =
            mode == filter_.GetPropertyMode(key) ? LocaleText::Display(scene_.selectedSuffix) : QString();
        SetCaption(scene_.propertyChoiceButtons[mode]->Object(), property.ChoiceLabel(mode) + mark);
    }
    Open(*scene_.propertyChooser, *scene_.propertyChooserPanel, *scene_.propertyChooserClose);
}

void RopeChoosers::Open(SceneObject& overlay, SceneObject& panel, Button& close) {
    overlay.SetActive(true);
    // LayOut does nothing without openChooser_, so this comes first.
    openChooser_ = panel;
    LayOut();
    HoldOverview(true);
    EventRouter::Select(&close.Object());
}

void RopeChoosers::Close() {
    RemoveOptions();
    scene_.browseChooser->SetActive(false);
    scene_.propertyChooser->SetActive(false);
    openChooser_ = nullptr;
    HoldOverview(false);
    EventRouter::Select(&scene_.browseByButton->Object());
}

void RopeChoosers::HoldOverview(bool held) const {
    scene_.overviewInput->interactable = scene_.overviewInput->hitTestable = !held;
    scene_.scroll->SetEnabled(!held);
}

void RopeChoosers::RemoveOptions() {
    // Both go together, or Paint would reach for destroyed options.
    scene_.browseChoiceScroll->content->DestroyChildren();
    browseChoices_.clear();
}

void RopeChoosers::Paint() const {
    const RopePalette palette = RopePalette::Of(scene_);
    const auto mark = [&](const SceneObject& button, bool selected) {
        button.Get<Image>()->color = selected ? palette.selected : palette.surface;
    };
    for (int index = 0; index < std::ssize(scene_.browseAxisButtons); ++index) {
        mark(scene_.browseAxisButtons[index]->Object(), RopeTypesCatalogue::Axes.value(index) == pickerAxis_);
    }
    // Values alone are compared, so "All" is marked on whichever axis is listed while no browse
    // value is chosen.
    for (const auto& [value, choice] : browseChoices_.asKeyValueRange()) mark(*choice, value == filter_.BrowseValue());
    for (int mode = 0; mode < std::ssize(scene_.propertyChoiceButtons); ++mode) {
        mark(scene_.propertyChoiceButtons[mode]->Object(), mode == filter_.GetPropertyMode(pickerProperty_));
    }
}

void RopeChoosers::LayOut() const {
    if (!openChooser_) return;
    // A limit of 600 in a body 500 high with a margin of 40 gives 460.
    const float most = pickerProperty_.isEmpty() ? scene_.browseChooserMaxHeight : scene_.propertyChooserMaxHeight;
    openChooser_->SetHeight(std::min(most, scene_.scroll->Object().Height() - scene_.chooserMargin));
}

}  // namespace tovrel
