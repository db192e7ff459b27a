/*
 * Ties the filter, the overview, the answer and the choosers together. Each change of the filter
 * goes through FilterChanged, which renders the tiles anew and resets the scroll position.
 * selectedId_ decides the view: empty for the overview, otherwise the entry on show. history_
 * holds one step for each entry followed and not yet gone back from, so it isn't empty while an
 * entry is selected. Choosers and entries share one back action, which UpdateBackAction must renew
 * after a change of either.
 */
#include "info/rope_types/rope_types_page.h"

#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/ui/event_router.h"
#include "frame/appearance/theme_change.h"
#include "frame/navigation/back_feature.h"
#include "info/rope_types/rope_colors.h"
#include "info/rope_types/rope_layout.h"

namespace tovrel {

void RopeTypesPage::OnCreate() {
    theme->ThemeApplied.Connect(*this, [this] { RefreshPresentation(); });
    overview_.TileTapped.Connect([this](const QString& id) { Open(id); });
    answer_.LinkTapped.Connect([this](const QString& id) { OpenRelated(id); });
    choosers_.OptionTapped.Connect([this](const QString& axis, const QString& value) { ChooseOption(axis, value); });
    built_ = true;
    FilterChanged();
}

void RopeTypesPage::OnEnable() {
    RefreshPresentation();
    UpdateBackAction();
}

void RopeTypesPage::OnDisable() {
    ClosePicker();
    // ClosePicker updates the action only if a chooser was open, so it is done here in any case.
    UpdateBackAction();
}

void RopeTypesPage::SetQuery(const QString& query) {
    filter_.query = query;
    FilterChanged();
}

void RopeTypesPage::SetBrowse(const QString& axis, const QString& value) {
    filter_.SetBrowse(axis, value);
    FilterChanged();
}

void RopeTypesPage::SetGroup(const QString& group) {
    if (group == RopeTypesCatalogue::All) return ResetBrowse();
    SetBrowse(RopeTypesCatalogue::FamilyAxis, RopeTypesCatalogue::FamilyForGroup(group));
}

void RopeTypesPage::ResetBrowse() {
    filter_.ResetBrowse();
    FilterChanged();
}

void RopeTypesPage::ChooseProperty(const QString& key, int mode) {
    filter_.ChooseProperty(key, mode);
    FilterChanged();
}

void RopeTypesPage::CycleProperty(const QString& key) {
    filter_.CycleProperty(key);
    FilterChanged();
}

void RopeTypesPage::SetProperty(const QString& property) {
    filter_.SetProperty(property);
    FilterChanged();
}

void RopeTypesPage::ResetFilters() {
    filter_.Reset();
    searchField->SetTextWithoutNotify({});
    FilterChanged();
}

void RopeTypesPage::FilterChanged() {
    overview_.Render(Filtered(), filter_);
    ShowView(1);
}

void RopeTypesPage::OpenPicker() {
    // Hides the other chooser if it is open, since only one open panel is kept track of.
    ClosePicker();
    choosers_.OpenBrowse();
    RefreshPresentation();
    UpdateBackAction();
}

void RopeTypesPage::PickerAxis(const QString& axis) {
    choosers_.ShowAxis(axis);
    RefreshPresentation();
}

// Choosing what is chosen already lets go of it.
void RopeTypesPage::ChooseOption(const QString& axis, const QString& value) {
    const bool current = axis == filter_.BrowseAxis() && value == filter_.BrowseValue();
    if (value == RopeTypesCatalogue::All || current) return ChooseAllTypes();
    SetBrowse(axis, value);
    ClosePicker();
}

void RopeTypesPage::ChooseAllTypes() {
    ResetBrowse();
    ClosePicker();
}

void RopeTypesPage::OpenPropertyPicker(const QString& key) {
    ClosePicker();
    choosers_.OpenProperty(key);
    RefreshPresentation();
    UpdateBackAction();
}

void RopeTypesPage::ChoosePropertyMode(int mode) {
    ChooseProperty(choosers_.Property(), mode);
    ClosePicker();
}

void RopeTypesPage::ClosePicker() {
    // Close would move the selection to the browse button even with nothing open.
    if (!Picker()) return;
    choosers_.Close();
    UpdateBackAction();
}

void RopeTypesPage::Open(const QString& id) {
    ClosePicker();
    // Checked before the history goes, so an unknown id leaves the entry on show in place.
    if (!FindRopeType(entries, id)) throw std::invalid_argument("Unknown rope");
    history_.clear();
    selectedId_.clear();
    Follow(id);
}

bool RopeTypesPage::OpenRelated(const QString& id) {
    if (selectedId_.isEmpty() || !answer_.LinkTo(id)) return false;
    Follow(id);
    return true;
}

void RopeTypesPage::Follow(const QString& id) {
    // From the overview to A and on to B, the steps are (empty, A) and (A, B), each with the
    // scroll position left behind. Back then shows A with the link to B selected, and after that
    // the overview with the tile of A selected.
    history_.push_back({selectedId_, id, scroll->VerticalPosition()});
    selectedId_ = id;
    ShowView(1);
    EventRouter::Select(&backToOverview->Object());
}

void RopeTypesPage::Back() {
    if (history_.empty()) return;
    const AnswerReturn step = history_.back();
    history_.pop_back();
    selectedId_ = step.id;
    ShowView(step.scroll);
    // Looked up after selectedId_ and the view have changed, since both decide which button is
    // found.
    EventRouter::Select(FindEntryButton(step.linkId));
}

SceneObject* RopeTypesPage::FindEntryButton(const QString& id) const {
    return selectedId_.isEmpty() ? overview_.TileOf(id) : answer_.LinkTo(id);
}

void RopeTypesPage::ShowView(float scrollPosition) {
    if (const Entry* entry = FindRopeType(entries, selectedId_)) {
        // Follow adds a step before it selects, so there is one to read. Its id is empty for the
        // overview, which gives null.
        answer_.Show(*entry, FindRopeType(entries, history_.back().id));
    } else {
        answer_.Hide();
    }
    RefreshPresentation();
    UpdateBackAction();

    // A keeper left running could pull the view back to its old position.
    positionKeeper_.Stop();
    UpdateLayout();
    LayOut();
    scroll->StopMovement();
    scroll->SetVerticalPosition(scrollPosition);
}

void RopeTypesPage::FindOnlineSelected() {
    if (const Entry* entry = FindRopeType(entries, selectedId_)) FindOnline(*entry);
}

void RopeTypesPage::FindOnline(const Entry& entry) {
    if (!IsAllowedOnlineUrl(entry.onlineUrl)) return;
    lastOnlineUrl_ = entry.onlineUrl;
    Device::Current().OpenUrl(entry.onlineUrl);
}

void RopeTypesPage::RefreshLanguage() {
    if (!built_) return;
    ClosePicker();
    const float position = scroll->VerticalPosition();
    // Noted before Render destroys the tiles, or the selection couldn't be carried over to the new
    // ones.
    const Ref<SceneObject> selected = EventRouter::Selected();

    overview_.Render(Filtered(), filter_);
    ShowView(position);

    // Tiles and links are made anew, under the names that they had: a prefix, a hyphen and the entry's id.
    if (selected && selected->IsBeingDestroyed() && selected->IsWithin(Object())) {
        EventRouter::Select(FindEntryButton(selected->name.section('-', 1)));
    }
    // Started last, as ShowView stops the keeper.
    if (IsActiveAndEnabled()) positionKeeper_ = Start(KeepScrollPosition(scroll, position));
}

void RopeTypesPage::LayOut() {
    // The body comes first: tile sizes and the choosers' height limit depend on its size.
    FitRopeTypesBody(*this);
    overview_.LayOut();
    choosers_.LayOut();
}

void RopeTypesPage::RefreshPresentation() const {
    PaintRopeTypesPage(*this, Object());
    choosers_.Paint();
}

// The navigation has one special action for all pages, so a hidden page neither sets it nor clears another's.
void RopeTypesPage::UpdateBackAction() {
    const bool wanted = IsActiveAndEnabled() && (Picker() || !selectedId_.isEmpty());
    if (wanted) {
        // Decides when it is invoked, so an open chooser closes first and the entry is left only
        // the next time.
        navigation->SetSpecialBackBehavior(
            [page = Ref(*this)] { page->Picker() ? page->ClosePicker() : page->Back(); });
    } else if (holdsBackAction_ && navigation) {
        navigation->ClearOverride();
    }
    holdsBackAction_ = wanted;
}

}  // namespace tovrel
