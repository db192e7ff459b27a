/*
 * Holds the name of the list being renamed from the time the panel opens until it closes; without
 * one, confirming does nothing. The editor that saves the new name comes from the caller.
 */
#include "collections/page/list_rename.h"

namespace tovrel {

void ListRename::ShowRenameListInput(const QString& listName) {
    listBeingRenamed_ = listName;
    renamePanel->SetActive(true);
    renameListInputField->SetText(listName);
    renameListInputField->Focus();
}

void ListRename::ConfirmRenameList(const CollectionEditor& editor) {
    if (!listBeingRenamed_) return;
    // Copied because Close resets the stored name before Renamed is emitted.
    const QString oldName = *listBeingRenamed_;
    const QString newName = renameListInputField->Text().trimmed();
    if (newName.isEmpty()) return Close();
    if (!editor.Rename(oldName, newName)) return;
    Close();
    Renamed.Emit(oldName, newName);
}

void ListRename::Close() {
    listBeingRenamed_.reset();
    SetActive(renamePanel, false);
}

}  // namespace tovrel
