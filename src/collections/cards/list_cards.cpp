/*
 * Rebuilds the My Lists view by cloning one card for each list, wiring its controls and filling
 * its preview. A card with a scroll view gets a strip of small cards with step buttons; otherwise
 * a SlotPreview pages through fixed slots. Both report their position through Remember, which
 * stores it by list name in this object, so it outlives the cards and is restored at the next
 * Populate. The cards' callbacks refer to this object and to the MultiDelete, so both must outlive
 * the cards.
 */
#include "collections/cards/list_cards.h"

#include "catalogue/messages/personal_list_message.h"
#include "catalogue/rows/row_parts.h"
#include "collections/cards/small_card.h"
#include "collections/cards/strip_stepper.h"
#include "engine/ui/layout.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

Button* FindCustomListNavButton(const SceneObject& card, std::initializer_list<QStringView> names) {
    for (const QStringView name : names) {
        // A match without a Button is passed over, and the next name is tried.
        const SceneObject* found = card.FindDescendant(name, Qt::CaseInsensitive);
        if (auto* button = found ? found->Get<Button>() : nullptr) return button;
    }
    return nullptr;
}

StripStepper& AddStepper(SceneObject& card, ScrollView& strip) {
    auto& stepper = card.Add<StripStepper>();
    stepper.scrollRect = strip;
    stepper.backButton = FindCustomListNavButton(card, {u"btn-previous", u"btn-prev", u"previous", u"prev"});
    stepper.forwardButton = FindCustomListNavButton(card, {u"btn-next", u"btn-forward", u"next", u"forward"});
    if (stepper.backButton) stepper.backButton->onClick.Connect(stepper, [&stepper] { stepper.ScrollBack(); });
    if (stepper.forwardButton) stepper.forwardButton->onClick.Connect(stepper, [&stepper] { stepper.ScrollForward(); });
    return stepper;
}

void ShowGuidance(const SceneObject& card, bool empty) {
    auto* text = card.Find<Label>("pnl-empty");
    if (!text) return;
    text->Object().GetOrAdd<PersonalListMessage>().ConfigureEmpty(*text, false);
    text->Object().SetActive(empty);
}

}  // namespace

QString DeleteListQuestion(const QString& listName) {
    return LocaleText::Template("Delete the list “{listName}”?", {{"listName", listName}});
}

void ListCards::Populate(load_knotList& catalogue, MultiDelete& multiDelete) {
    mylistcontentParent->DestroyChildren();
    SetActive(noListsHint, catalogue.lists.CustomLists().empty());
    for (const CustomKnotList& list : catalogue.lists.CustomLists()) {
        SceneObject& card = customListPrefab->Clone(*mylistcontentParent);
        SetRowText(card, "lbl-heading", list.listName);
        SetRowText(card, "pnl-deleteconfirm/Text", DeleteListQuestion(list.listName));
        BindActions(card, list.listName, multiDelete);
        ShowGuidance(card, list.knots.empty());
        // True means that the strip is the preview. False comes back before the strip code has
        // changed the card, so the slots can take over.
        if (BindCustomListPreviewScrollView(card, list, catalogue)) continue;

        auto& slots = card.Add<SlotPreview>(catalogue, list.knots, slotStyle);
        // Restoring the page below does not emit this signal, since only a swipe does. A list
        // without a stored position starts at 0.
        slots.onTurned.Connect(Remember(list.listName));
        slots.BindCustomListPreviewSlots(myListPreviewStartIndices_.value(list.listName));
    }
}

void ListCards::BindActions(SceneObject& card, const QString& listName, MultiDelete& multiDelete) const {
    // Read once while the card is built, so the cards need another Populate after the mode
    // changes.
    const bool deleting = multiDelete.IsInDeleteModeActive();
    if (auto* tick = card.Find<Toggle>("chk-selectForDelete")) {
        tick->Object().SetActive(deleting);
        // Restoring the tick must not count as a change by the user, so it is set without notice.
        tick->SetOnWithoutNotify(multiDelete.IsListSelectedForDeletion(listName));
        tick->onValueChanged.Connect([&multiDelete, listName](bool on) { multiDelete.Select(listName, on); });
    }

    const auto forward = [&](const char* path, const Signal<const QString&>& signal) {
        auto* button = card.Find<Button>(path);
        if (!button) return;
        button->Object().SetActive(!deleting);
        button->onClick.Connect([&signal, listName] { signal.Emit(listName); });
    };
    forward("btn-seeAll1", SeeAllTapped);
    forward("btn-edit", EditTapped);
    forward("pnl-deleteconfirm/btn-yes", DeleteConfirmed);
    SetActive(card.Find("btn-delete"), !deleting);
}

bool ListCards::BindCustomListPreviewScrollView(SceneObject& card, const CustomKnotList& list,
                                                load_knotList& catalogue) {
    auto* strip = card.GetInChildren<ScrollView>(Inactive::Include);
    SceneObject* smallCard = card.FindDescendant(u"btn-rcnt1", Qt::CaseInsensitive);
    if (!strip || !strip->content || !smallCard) return false;

    // The children already in the strip, which may include the small card that serves as template,
    // are hidden before the clones join them. Done later, this would hide the clones too.
    for (SceneObject* child : strip->content->Children()) child->SetActive(false);
    SlotPreview::Hide(card);
    for (const KnotData& knot : list.knots) {
        BindCustomListPreviewButton(smallCard->Clone(*strip->content), knot, catalogue);
    }
    strip->horizontal = true;
    strip->vertical = false;

    StripStepper& stepper = AddStepper(card, *strip);
    stepper.onStepped.Connect(Remember(list.listName));
    if (const int index = myListPreviewStartIndices_.value(list.listName); index > 0) {
        // The small cards are new and have not been laid out yet, so their places are worked out
        // before the strip scrolls to one of them.
        RebuildLayout(*mylistcontentParent);
        stepper.ScrollToIndex(index);
    }
    return true;
}

std::function<void(int)> ListCards::Remember(const QString& listName) {
    return [this, listName](int index) { myListPreviewStartIndices_[listName] = index; };
}

}  // namespace tovrel
