/*
 * Shows the custom lists as buttons for one knot, puts that knot into a list or takes it out, and
 * makes new lists. The knot set by ShowMyListPanel is kept for the button clicks and for the
 * refresh after a new list. Both kinds of change reach the store as a function that edits the
 * lists it is handed, and toasts report failures and the result of a toggle.
 */
#include "catalogue/lists/add_to_list_panel.h"

#include "engine/scene/scene_object.h"
#include "frame/text/locale_text.h"

namespace tovrel {

void AddToListPanel::ShowMyListPanel(std::optional<KnotData> knot) {
    knotToAddToList_ = std::move(knot);
    SetActive(myListPanel, knotToAddToList_.has_value());
    // Closing ends here with the old knot already dropped, so a late click on a list button only
    // gets the "unavailable" toast.
    if (!knotToAddToList_ || !myListContentParent || !myListButtonPrefab) return;
    lists_.LoadCustomLists();
    myListContentParent->DestroyChildren();
    for (const CustomKnotList& list : lists_.CustomLists()) AddListButton(list);
    SetActive(noListsHint, lists_.CustomLists().empty());
}

void AddToListPanel::AddListButton(const CustomKnotList& list) {
    SceneObject& entry = myListButtonPrefab->Clone(*myListContentParent);
    const bool holdsKnot = FindKnot(list.knots, knotToAddToList_->id) != nullptr;
    if (Label* label = entry.GetInChildren<Label>()) {
        label->text = holdsKnot ? LocaleText::Template("{customList.listName} (remove from list)",
                                                       {{"customList.listName", list.listName}})
                                : list.listName;
    }
    SetActive(entry.Find("deleteicon"), holdsKnot);
    if (Button* button = entry.Get<Button>()) {
        // Captures a copy of the name: `list` refers into the store, whose lists may have changed
        // by the time of the click.
        button->onClick.Connect(host_, [this, name = list.listName] { AddKnotToCustomList(name); });
    }
}

void AddToListPanel::AddKnotToCustomList(const QString& listName) {
    if (!knotToAddToList_) {
        toast_.ShowListToast("unavailable", LocaleText::Display("Could not find that knot or list. Please try again."));
        return;
    }
    if (ToggleKnotInList(*knotToAddToList_, listName)) ShowMyListPanel(std::nullopt);
}

bool AddToListPanel::ToggleKnotInList(const KnotData& knot, const QString& listName) {
    if (!FindList(lists_.CustomLists(), listName)) {
        toast_.ShowListToast("unavailable", LocaleText::Display("Could not find that knot or list. Please try again."));
        return false;
    }
    bool removed = false;
    const bool saved = lists_.SaveCustomLists([&](CustomKnotLists& lists) {
        CustomKnotList* list = FindList(lists, listName);
        if (!list) return;
        // Removal is tried first, and the knot is added only if nothing was removed. Toggling B
        // twice in A, B, C therefore gives A, C and then A, C, B.
        removed = RemoveKnot(list->knots, knot.id);
        if (!removed) list->knots.push_back(knot);
    });
    if (!saved) {
        toast_.ShowSaveFailed(listName);
        return false;
    }
    toast_.ShowListToast(removed ? "removed" : "added",
                         LocaleText::Display(removed ? "Removed from {0}" : "Added to {0}"), listName);
    return true;
}

void AddToListPanel::CreateNewCustomList() {
    if (!newListInputField || !CreateList(newListInputField->Text())) return;
    // Refreshes the panel for the same knot, so the new list gets a button. The typed name is
    // cleared only after success and can be corrected otherwise.
    ShowMyListPanel(knotToAddToList_);
    newListInputField->SetText({});
}

bool AddToListPanel::CreateList(const QString& typedName) {
    // Outer spaces go before the checks, so " Sailing " clashes with an existing "Sailing", and a
    // name of spaces counts as empty.
    const QString name = typedName.trimmed();
    lists_.LoadCustomLists();
    if (name.isEmpty()) {
        toast_.ShowListToast("nameRequired", LocaleText::Display("Enter a name for your list."));
    } else if (FindList(lists_.CustomLists(), name)) {
        toast_.ShowListToast("nameExists", LocaleText::Display("A list named {0} already exists."), name);
    } else if (!lists_.SaveCustomLists([&](CustomKnotLists& lists) { lists.push_back({name, {}}); })) {
        toast_.ShowSaveFailed(name);
    } else {
        return true;
    }
    return false;
}

}  // namespace tovrel
