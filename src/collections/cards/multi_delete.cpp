/*
 * Holds the delete mode and the names ticked in it, and carries them through to the deletion.
 * DeleteSelectedLists only opens the confirmation panel; ConfirmDeleteSelectedLists then hands the
 * names to the editor and, if that gives a count, leaves the mode. Each switch of the mode goes
 * through ToggleDeleteMode, which also empties the selection and emits Changed.
 */
#include "collections/cards/multi_delete.h"

#include "engine/base/log.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

/// A translation carries its own plural.
LocaleText::Value Plural(const QString& englishTemplate, qsizetype count) {
    // A text that Display leaves unchanged counts as English, where 1 gives "list" and 3 gives
    // "lists". Under a translation the placeholder becomes empty.
    const bool english = LocaleText::Display(englishTemplate) == englishTemplate;
    return {"plural", QString(english && count != 1 ? "s" : "")};
}

QString Question(const QStringList& names) {
    const QString text =
        "Are you sure you want to delete {count} list{plural}?\n\n{listNames}\n\nThis action cannot be undone.";
    return LocaleText::Template(
        text, {{"count", names.size()}, Plural(text, names.size()), {"listNames", LocaleText::JoinList(names)}});
}

QString Confirmation(int count) {
    const QString text = "Deleted {deletedCount} list{plural} successfully";
    return LocaleText::Template(text, {{"deletedCount", count}, Plural(text, count)});
}

}  // namespace

void MultiDelete::ToggleDeleteMode() {
    isInDeleteMode_ = !isInDeleteMode_;
    Log::Info(isInDeleteMode_ ? "Delete mode ENABLED" : "Delete mode DISABLED");
    ShowMode();
    // Comes after the flip because it emits Changed, and whoever redraws the cards then must read
    // the new mode.
    ClearAllSelections();
}

void MultiDelete::EnableDeleteMode() {
    if (!isInDeleteMode_) ToggleDeleteMode();
}

void MultiDelete::DisableDeleteMode() {
    if (isInDeleteMode_) ToggleDeleteMode();
}

void MultiDelete::ShowMode() const {
    SetActive(multiDeleteButtonPanel, isInDeleteMode_);
    if (!multiDeleteModeIcon) return;
    multiDeleteModeIcon->sprite = isInDeleteMode_ ? multiDeleteModeEnabledSprite : multiDeleteModeDisabledSprite;
}

bool MultiDelete::IsListSelectedForDeletion(const QString& listName) const {
    return selectedListsForDeletion_.contains(listName);
}

void MultiDelete::Select(const QString& listName, bool selected) {
    // Removing first keeps a name in the selection at most once, so the count is one of distinct
    // names.
    selectedListsForDeletion_.removeAll(listName);
    if (selected) selectedListsForDeletion_ << listName;
}

void MultiDelete::ToggleListSelection(const QString& listName) {
    Select(listName, !IsListSelectedForDeletion(listName));
    Log::Info(QString("List '%1' selection toggled. Total selected: %2")
                  .arg(listName, QString::number(GetSelectedListCount())));
    Changed.Emit();
}

void MultiDelete::ClearAllSelections() {
    selectedListsForDeletion_.clear();
    Changed.Emit();
}

void MultiDelete::DeleteSelectedLists(const CollectionEditor& editor) const {
    if (selectedListsForDeletion_.isEmpty()) {
        return editor.Toast(LocaleText::Display("Please select at least one list to delete"));
    }
    confirmDeleteMessage->text = Question(selectedListsForDeletion_);
    multiDeleteConfirmationPanel->SetActive(true);
}

void MultiDelete::ConfirmDeleteSelectedLists(const CollectionEditor& editor) {
    HideDeleteConfirmationPanel();
    const std::optional<int> count = editor.Delete(selectedListsForDeletion_);
    // Without a count the mode and the selection stay as they were. A count of 0 shows no
    // confirmation but still ends the mode.
    if (!count) return;
    if (*count > 0) editor.Toast(Confirmation(*count));
    DisableDeleteMode();
    Log::Info(QString("Successfully deleted %1 lists").arg(*count));
}

}  // namespace tovrel
