#pragma once

#include <optional>

#include "catalogue/lists/list_store.h"
#include "catalogue/messages/toast_view.h"
#include "engine/ui/input_field.h"

namespace tovrel {

/// The panel in which a knot is put into a list or taken out of one, and in which lists are made.
class AddToListPanel {
public:
    AddToListPanel(Component& host, KnotListStore& lists, ToastView& toast)
        : host_(host), lists_(lists), toast_(toast) {}

    Ref<SceneObject> myListPanel;
    Ref<SceneObject> myListContentParent;
    /// A button with a label below it, and perhaps a child "deleteicon".
    Ref<SceneObject> myListButtonPrefab;
    Ref<InputField> newListInputField;
    /// Shown while there is no list yet.
    Ref<SceneObject> noListsHint;

    /// Opens the panel for a knot; none closes it.
    void ShowMyListPanel(std::optional<KnotData> knot);
    /// Puts the panel's knot into the list, or takes it out if it is there.
    void AddKnotToCustomList(const QString& listName);
    /// The same for any knot, with or without the panel. False, after a toast that says why, when nothing changed.
    bool ToggleKnotInList(const KnotData& knot, const QString& listName);
    /// Makes a list with the name in `newListInputField`.
    void CreateNewCustomList();
    /// Makes an empty list, for whichever page asks. False, after a toast that says why, when it could not.
    bool CreateList(const QString& typedName);

private:
    void AddListButton(const CustomKnotList& list);

    Component& host_;
    KnotListStore& lists_;
    ToastView& toast_;
    std::optional<KnotData> knotToAddToList_;
};

}  // namespace tovrel
