/*
 * Turns the reader's answers into a list of knots and hands that list, with the container of the
 * chosen panel, to the catalogue's row builder. A category goes through ShowCategory and a sum of
 * answers through FilterBySpecificId; both end in Fill, which announces the panel and starts the
 * row coroutine. The chosen category labels are remembered so that the captions can be written
 * again. When the catalogue is rebuilt, captions and existing rows are refreshed in place instead
 * of being filtered anew.
 */
#include "catalogue/page/guided_finder.h"

#include <algorithm>

#include "catalogue/load_knot_list.h"
#include "catalogue/rows/row_parts.h"
#include "catalogue/search/finder_table.h"
#include "engine/base/log.h"
#include "engine/io/text.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

// None for a missing label as well as for text that is not a whole number.
std::optional<int> AnswerOf(const Label* label) {
    return label ? ParseInt(label->text) : std::nullopt;
}

}  // namespace

void GuidedFinder::OnCreate() {
    knotList->CatalogueRebuilt.Connect(*this, [this] { RefreshInteractiveLanguageRows(); });
}

void GuidedFinder::FilterByType3(Label* type) {
    // The label is kept rather than its text, so a later RefreshCaptions picks up whatever the
    // label says by then.
    interactiveLanguageFilter_ = type;
    ShowCategory(1, type->text);
}

void GuidedFinder::FilterByType4(Label* type) {
    interactiveLanguageFilter2_ = type;
    ShowCategory(2, type->text);
}

void GuidedFinder::interactiverefresh() {
    interactiveLanguageFilter_ = interactiveLanguageFilter2_ = nullptr;
    RefreshCaptions();
}

void GuidedFinder::RefreshCaptions() const {
    const auto repeat = [](Label* caption, const Label* answer) {
        if (caption) caption->text = answer ? answer->text : LocaleText::Display("Please Select");
    };
    repeat(Interactivelabel, interactiveLanguageFilter_);
    repeat(Interactivelabel2, interactiveLanguageFilter2_);
}

void GuidedFinder::ShowCategory(int panel, const QString& category) {
    KnotList knots = knotList->AllKnots();
    std::erase_if(knots, [&](const KnotData& knot) { return !knot.category.contains(category); });
    // The stable sort leaves knots with equal internal ids in catalogue order.
    std::ranges::stable_sort(knots, {}, &KnotData::internalId);
    RefreshCaptions();
    Fill(panel, std::move(knots));
}

void GuidedFinder::FilterBySampleIds() {
    const std::optional<int> first = AnswerOf(Label1);
    const std::optional<int> second = AnswerOf(Label2);
    const std::optional<int> third = AnswerOf(Label3);
    if (!first || !second || !third) {
        Log::Warning("[FilterBySampleIds] Failed to parse one or more label values.");
        return;
    }
    // Added in 64 bits, since three large answers could overflow an int; the result is then
    // narrowed.
    const auto sum = static_cast<int>(qint64{*first} + *second + *third);
    Log::Info(QString("[FilterBySampleIds] Label1: %1, Label2: %2, Label3: %3, Sum: %4")
                  .arg(*first)
                  .arg(*second)
                  .arg(*third)
                  .arg(sum));

    const QStringList numbers = RecommendedNumbers(sum);
    if (numbers.isEmpty()) {
        Log::Warning(QString("[FilterBySampleIds] No ID array found for sum %1. Clearing list.").arg(sum));
        // With nothing to recommend, panel 4 is emptied if the sum belongs to it, and panel 3 for
        // any other sum.
        Fill(FinderPanelOf(sum) == 4 ? 4 : 3, {});
        return;
    }
    Log::Info(QString("[FilterBySampleIds] Found ID array for sum %1: [%2]").arg(sum).arg(numbers.join(", ")));
    FilterBySpecificId(numbers, sum);
}

void GuidedFinder::filterbylabel2() {
    // A missing or unreadable answer counts as 0 here, whereas FilterBySampleIds gives up.
    const int sum = AnswerOf(Label2).value_or(0);
    FilterBySpecificId(RecommendedNumbers(sum), sum);
}

void GuidedFinder::FilterBySpecificId(const QStringList& internalIdArray, int sum) {
    // An empty list leaves the panel as it was; FilterBySampleIds therefore does its own clearing
    // before it gets here.
    if (!internalIdArray.isEmpty()) Fill(FinderPanelOf(sum), KnotsByNumber(knotList->AllKnots(), internalIdArray));
}

void GuidedFinder::Fill(int panel, KnotList knots) {
    // Listeners hear of the panel before its rows are started. Panels count from 1 and the array
    // from 0, so panel 3 uses entry 2.
    PanelFilled.Emit(panel);
    knotList->Start(knotList->InstantiateKnotsToParent(std::move(knots), otherContentParents[panel - 1]));
}

void GuidedFinder::RefreshInteractiveLanguageRows() {
    RefreshCaptions();
    for (SceneObject* container : otherContentParents) {
        if (container && container->ChildCount() > 0) RefreshRows(*container);
    }
}

void GuidedFinder::RefreshRows(SceneObject& container) {
    // The rows are refilled where they stand, which also keeps the reading position.
    for (SceneObject* row : container.Children()) {
        // The row yields its knot's id, which is looked up again to get the current texts; a row
        // whose knot is not found is removed.
        if (const KnotData* knot = knotList->GetCurrentKnotById(RowKnotId(*row))) {
            knotList->rows.PopulateKnotRow(*row, *knot);
        } else {
            row->Destroy();
        }
    }
}

}  // namespace tovrel
