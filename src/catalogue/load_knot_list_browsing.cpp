/*
 * Decides which catalogue rows the list page shows, in what order and under which heading.
 * Searching, sorting and filtering change the state and then call ShowKnots, which builds the
 * query, lets BuildVirtualizedFilteredKnots pick and order the knots, and hands the result to the
 * view. These actions also drop the pending scroll anchor, so that a rebuild under way does not
 * pull the reader back to an older position.
 */
#include <algorithm>

#include "catalogue/load_knot_list.h"
#include "catalogue/page/headings.h"
#include "catalogue/search/knot_order.h"
#include "engine/base/log.h"
#include "engine/io/text.h"

namespace tovrel {

KnotList load_knotList::BuildVirtualizedFilteredKnots(const KnotQuery& query) const {
    KnotList knots;
    // After a language switch allKnots_ holds the former language until Rebuild replaces it; the
    // empty result keeps those rows off the screen.
    if (!HasCurrentLanguageCatalogue()) return knots;
    std::ranges::copy_if(allKnots_, std::back_inserter(knots),
                         [this](const KnotData& knot) { return filter_.MatchesCurrentFilter(knot); });
    if (query.IsEmpty()) {
        SortKnots(knots, currentSortMode_, models);
        return knots;
    }
    // With a search text the ranking sets the order and the sort mode is ignored, except
    // LearnedFirst: the stable partition moves learned knots to the front and keeps the rank
    // within both groups. Ranked A, B, C, D with B and D learned becomes B, D, A, C.
    knots = search_.Rank(knots, query);
    if (currentSortMode_ == KnotSortMode::LearnedFirst) {
        // Not the ranges form, which clang cannot compile against this standard library.
        std::stable_partition(knots.begin(), knots.end(),
                              [](const KnotData& knot) { return LearnedKnots::IsLearned(knot.id); });
    }
    return knots;
}

void load_knotList::ShowKnots(bool resetScroll) {
    const KnotQuery query(searchInput ? searchInput->Text() : QString(), enableSmartSearch, currentLanguage_);
    KnotList knots = BuildVirtualizedFilteredKnots(query);
    const bool narrowed = !query.IsEmpty() || filter_.IsActive();
    // An empty list counts as a search without results only when a loaded catalogue was narrowed;
    // while the catalogue is missing or empty, the notice stays hidden.
    status.SetNoSearchResultsVisible(HasCurrentLanguageCatalogue() && !allKnots_.empty() && narrowed && knots.empty());
    view.Show(std::move(knots), resetScroll);
    thumbnails.QueueThumbnailsAfterLayout();
}

void load_knotList::SearchKnots() {
    pendingLanguageScroll_.reset();
    ShowKnots(false);
}

void load_knotList::OnSortButtonClicked(int mode) {
    const std::optional<KnotSortMode> chosen = ToSortMode(mode);
    if (!chosen) return;
    currentSortMode_ = *chosen;
    SaveSortMode(SortModePrefKey, currentSortMode_);
    RefreshSortButtonHighlight();
    SearchKnots();
}

void load_knotList::RefreshSortButtonHighlight() const {
    if (sortBar) sortBar->Highlight(currentSortMode_);
}

void load_knotList::SetLearnedFilter(bool enabled) {
    OnSortButtonClicked(static_cast<int>(enabled ? KnotSortMode::LearnedFirst : KnotSortMode::AlphabeticalAZ));
}

void load_knotList::FilterByType(Label* type) {
    // Must be worked out before SelectCurrentFilter replaces the filter. Choosing the active
    // category again, in whatever letter case, keeps the scroll position; another category starts
    // at the top.
    const bool again =
        filter_.IsActive() && !filter_.UsesTypes() && EqualsIgnoreCase(filter_.Name().trimmed(), type->text.trimmed());
    SelectCurrentFilter(*type, false);
    ShowKnots(!again);
}

void load_knotList::FilterByType2(Label* type) {
    SelectCurrentFilter(*type, true);
    ShowKnots(true);
}

void load_knotList::SelectCurrentFilter(Label& type, bool usesTypes) {
    pendingLanguageScroll_.reset();
    rows.StopAddingToOneList();
    filter_.SelectCurrentFilter(type, usesTypes);
    if (HasCurrentLanguageCatalogue()) filter_.Observe(allKnots_);
    RefreshLanguageContextHeading();
}

void load_knotList::ResetList() {
    // Judged by the heading, so this has to come before ResetKnotUIInstant overwrites it.
    if (!ShowsPersonalList()) {
        Log::Info("[Knot List] Performing instant UI reset.");
    } else if (loader.ShouldReloadKnotsFromCache()) {
        Log::Info("[Knot List] Data changed, performing full reset.");
        // ListReset is not emitted on this path; ReloadForReset does so once the load has ended.
        return StartResetList();
    } else {
        Log::Info("[Knot List] Data unchanged, performing instant UI reset.");
    }
    ResetKnotUIInstant();
    ListReset.Emit();
}

void load_knotList::ResetKnotUIInstant() {
    ClearSearchAndFilter();
    ShowKnots(true);
}

void load_knotList::ClearSearchAndFilter() {
    pendingLanguageScroll_.reset();
    rows.StopAddingToOneList();
    filter_ = {};
    // Without notice, because onValueChanged would run SearchKnots and draw the list once more
    // than needed.
    if (searchInput) searchInput->SetTextWithoutNotify({});
    SetHeading(GetCompleteListLabel(currentLanguage_));
}

bool load_knotList::ShowsPersonalList() const {
    const QString heading = label ? label->text.trimmed() : QString();
    const auto isHeading = [&](const QString& name) { return EqualsIgnoreCase(heading, name); };
    return isHeading("Favourites") || isHeading("Favorites") ||
           std::ranges::any_of(lists.CustomLists(), isHeading, &CustomKnotList::listName);
}

void load_knotList::SetHeading(const QString& text) {
    if (label) label->text = text;
}

void load_knotList::RefreshLanguageContextHeading() {
    if (filter_.IsActive()) {
        // A type filter, or a category without a source label, shows the filter's own name.
        // Headings outside these branches, such as a personal list's name, are left as they are
        // when a rebuild calls this.
        SetHeading(filter_.UsesTypes() || !labeltobe_ ? filter_.Name() : labeltobe_->text);
    } else if (label && (label->text.isEmpty() || IsCompleteListLabel(label->text))) {
        SetHeading(GetCompleteListLabel(currentLanguage_));
    }
}

}  // namespace tovrel
