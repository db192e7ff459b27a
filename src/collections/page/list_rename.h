#pragma once

#include <optional>

#include "collections/page/collection_editor.h"

namespace tovrel {

/// The input in which a list gets a new name.
class ListRename {
public:
    /// Holds the input and its button; shown while a list is being renamed.
    Ref<SceneObject> renamePanel;
    Ref<InputField> renameListInputField;

    /// With the old name and the new.
    Signal<const QString&, const QString&> Renamed;

    void ShowRenameListInput(const QString& listName);
    /// A blank name just closes the input; a name that is refused or cannot be saved leaves it open.
    void ConfirmRenameList(const CollectionEditor& editor);
    void Close();

private:
    std::optional<QString> listBeingRenamed_;
};

}  // namespace tovrel
