#pragma once

#include "collections/page/collection_editor.h"

namespace tovrel {

/// The mode in which lists are ticked and then deleted together, after one question.
class MultiDelete {
public:
    Ref<Image> multiDeleteModeIcon;
    Sprite multiDeleteModeEnabledSprite;
    Sprite multiDeleteModeDisabledSprite;
    /// Shown during the mode.
    Ref<SceneObject> multiDeleteButtonPanel;
    Ref<SceneObject> multiDeleteConfirmationPanel;
    Ref<Label> confirmDeleteMessage;

    /// The cards no longer show the mode or the selection as it is.
    Signal<> Changed;

    bool IsInDeleteModeActive() const { return isInDeleteMode_; }
    void ToggleDeleteMode();
    void EnableDeleteMode();
    void DisableDeleteMode();

    int GetSelectedListCount() const { return static_cast<int>(selectedListsForDeletion_.size()); }
    bool IsListSelectedForDeletion(const QString& listName) const;
    /// For a card's own checkbox, which shows the change already.
    void Select(const QString& listName, bool selected);
    void ToggleListSelection(const QString& listName);
    void ClearAllSelections();

    /// Asks the question.
    void DeleteSelectedLists(const CollectionEditor& editor) const;
    void ConfirmDeleteSelectedLists(const CollectionEditor& editor);
    void HideDeleteConfirmationPanel() const { SetActive(multiDeleteConfirmationPanel, false); }
    /// Brings the mode's button and panel in line with the mode.
    void ShowMode() const;

private:
    bool isInDeleteMode_ = false;
    QStringList selectedListsForDeletion_;
};

}  // namespace tovrel
