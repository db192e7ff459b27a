/*
 * Checks the learned mark on catalogue cards by toggling it through the card's own button and
 * measuring what is then shown. LearnedChecks opens the list, sorts it alphabetically, collects
 * the bound cards and holds the first one learned while CheckCards examines it, then the others.
 * Card marks, the saved preference and the sort order are put back by scope guards, so the work in
 * between needs no cleanup of its own. Results gather in one CheckList, which is written out
 * before a failure is raised.
 */
#include "catalogue/load_knot_list.h"
#include "catalogue/rows/learned_card.h"
#include "catalogue/rows/row_parts.h"
#include "engine/io/text.h"
#include "engine/ui/layout.h"
#include "review/evidence.h"
#include "review/scene_access.h"
#include "review/suites/kept_preference.h"
#include "review/suites/suites.h"

namespace tovrel::review {
namespace {

Label& LabelAt(const KnotLearnedCard& card, const char* path) {
    return Need(card.Object().Find<Label>(path), QString("label ") + path);
}

Rect Bounds(const Component& part) {
    return part.Object().ScreenRect();
}

// One unit of slack absorbs layout rounding: a label 40 high accepts text that prefers 41, but not
// 41.5.
bool HasRoom(const Label& label) {
    return label.PreferredHeight() <= label.Object().Height() + 1;
}

// Emitting the click runs whatever handlers the real button has, so a second call is expected to
// undo the first.
void Toggle(const KnotLearnedCard& card) {
    card.learnedButton->onClick.Emit();
}

/// Runs `check` with the card laid out as learned, and then leaves its mark as it was.
template <class Check>
void WhileLearned(KnotLearnedCard& card, Check check) {
    // The guard compares the tag's state at exit with this value and toggles if they differ, so a
    // check may leave the card in either state. Nested use on a card that is already learned
    // toggles nothing.
    const bool wasLearned = card.learnedTag->IsActive();
    const Finally restore([&] {
        if (card.learnedTag->IsActive() != wasLearned) Toggle(card);
    });
    if (!wasLearned) Toggle(card);
    // The layout has to be current before LayoutStatus runs, and both must come before the check,
    // which reads screen rectangles.
    UpdateLayout();
    Call(&card, "LayoutStatus");
    check();
}

std::vector<KnotLearnedCard*> BoundCards() {
    std::vector<KnotLearnedCard*> cards = Scene::FindAll<KnotLearnedCard>(Inactive::Skip);
    // Dropping rows without a button, tag, knot id, title or description here lets the later
    // checks dereference those parts and look up both labels without testing again.
    std::erase_if(cards, [](const KnotLearnedCard* card) {
        const SceneObject& row = card->Object();
        return !card->learnedButton || !card->learnedTag || IsBlank(card->knotId) || !row.Find<Label>(RowPart::Title) ||
               !row.Find<Label>(RowPart::Description);
    });
    return cards;
}

// Expects the card to be learned on entry. The two toggles pair up, so it is learned again on
// return and the measurements that follow still see the status line.
void CheckColours(CheckList& list, const KnotLearnedCard& card) {
    list.Check(SameColor(card.learnedIcon->color, card.CurrentLearnedColor()),
               "Learned right checkmark uses the same green as its status");
    const auto* check = card.learnedTag->Find<Image>("icon-learned");
    list.Check(check && check->IsActiveAndEnabled() && SameColor(check->color, card.CurrentLearnedColor()),
               "Original small green check appears beside Learned");
    Toggle(card);
    list.Check(!card.learnedTag->IsActive() && SameColor(card.learnedIcon->color, card.CurrentUnlearnedColor()),
               "Removing Learned hides the status and returns the right check to white");
    Toggle(card);
}

void CheckFit(CheckList& list, const KnotLearnedCard& card) {
    const Label& title = LabelAt(card, RowPart::Title);
    list.Check(HasRoom(LabelAt(card, RowPart::Description)), "Visible/pool learned description fits: " + title.text);
    if (const SceneObject* background = card.Object().Find(RowPart::Background)) {
        list.Check(LiesWithin(background->ScreenRect(), Bounds(card), 1),
                   "Card background fits its row: " + title.text);
        list.Check(LiesWithin(Bounds(title), background->ScreenRect(), 1), "Title stays in card: " + title.text);
    }
    list.Note("METRICS " + title.text + " row=" + RectText(card.Object().LocalRect()) +
              " authoredHeight=" + FloatText(card.authoredHeight));
}

void CheckCards(CheckList& list, const std::vector<KnotLearnedCard*>& cards) {
    const KnotLearnedCard& first = *cards.front();
    const Label& title = LabelAt(first, RowPart::Title);
    const Label& description = LabelAt(first, RowPart::Description);
    const Label& status = Need(first.learnedTag->GetInChildren<Label>(Inactive::Include), "learned status");
    // Screen y grows upwards, so a lower label's top must not pass the upper label's bottom by
    // more than one pixel: with the title's bottom at 500, a status top of 501 passes and 502
    // fails.
    list.Check(IsShown(first.learnedTag) && Bounds(status).max.y <= Bounds(title).min.y + 1 &&
                   Bounds(description).max.y <= Bounds(status).min.y + 1,
               "Learned follows name before description");
    CheckColours(list, first);
    list.Check(HasRoom(description), "Learned card description fits");
    // The first card is in this list too; being learned already, it is laid out again without a
    // toggle.
    for (KnotLearnedCard* card : cards) WhileLearned(*card, [&] { CheckFit(list, *card); });
    list.Note("Card=" + title.text + " title=" + RectText(Bounds(title)) + " status=" + RectText(Bounds(status)) +
              " description=" + RectText(Bounds(description)) +
              " preferred=" + FloatText(description.PreferredHeight()));
}

}  // namespace

Routine LearnedChecks() {
    ButtonAt(QString(BottomBarPath) + "/btn-completeList");
    const Ref<load_knotList> catalogue = Need<load_knotList>();
    const KnotSortMode mode = catalogue->CurrentSortMode();
    const Finally restoreOrder([&] { catalogue->OnSortButtonClicked(static_cast<int>(mode)); });
    // Reads the stored marks now, so it must stand before the first toggle. As the later local it
    // is destroyed first, which puts the marks back before restoreOrder sorts the list again.
    const KeptPreference<QString> marks(LearnedKnots::SaveKey);
    catalogue->OnSortButtonClicked(static_cast<int>(KnotSortMode::AlphabeticalAZ));
    co_await NextFrame();
    co_await EndOfFrame();

    CheckList list;
    // An empty list is recorded as a failure, because cards.front() below needs at least one card.
    if (const std::vector<KnotLearnedCard*> cards = BoundCards(); cards.empty()) {
        list.Check(false, "Fixture unavailable: no active bound learned card after alphabetical sort");
    } else {
        WhileLearned(*cards.front(), [&] { CheckCards(list, cards); });
    }
    list.Write("learned-checks.txt");
    if (!list.Failures().isEmpty()) Fail("Learned checks failed; see learned-checks.txt");
}

}  // namespace tovrel::review
