#pragma once

#include <optional>

#include <QHash>

#include "info/notes/note_file.h"
#include "info/notes/personal_notes_view.h"

namespace tovrel {

/// The text of a key on the page "personalnotes".
QString NotesText(const QString& key, const QString& fallback);

/// Shows and edits one knot's note in a notes block. What the user has typed outlives the block, as a draft, until
/// it is saved or cancelled.
class NoteEditor {
public:
    /// Reads the note and shows it, or its draft, in `view`.
    void Open(PersonalNotesView& view, const QString& folder, const QString& knotId);
    /// Keeps the draft and lets go of the block.
    void Close();

    void BeginEdit() const;
    void SaveNote();
    void CancelEdit();

    PersonalNotesView* View() const { return view_; }
    const QString& SavedNote() const { return saved_.text; }

private:
    struct Draft {
        QString text;
        int caret = 0;
    };

    void Read(const QString& folder);
    bool IsEditing() const { return view_ && view_->editor->IsActive(); }
    void ShowPreview() const;
    void ShowStatus(const QString& text) const;

    Ref<PersonalNotesView> view_;
    QString knotId_;
    /// None after a read error: what could not be read is never written over.
    std::optional<NoteFile> file_;
    StoredNote saved_;
    QHash<QString, Draft> drafts_;
};

}  // namespace tovrel
