/*
 * Switches a notes block between preview and editor and keeps its text in step with the note's
 * file. Open reads the file into saved_ and shows the preview; BeginEdit opens the editor, and
 * SaveNote or CancelEdit leads back. Close puts an unfinished edit into drafts_ by knot id, and
 * the next Open for that knot restores it. While file_ is empty, the note can be neither edited
 * nor saved.
 */
#include "info/notes/note_editor.h"

#include "engine/base/log.h"
#include "engine/io/text.h"
#include "frame/text/locale_text.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

/// The editor is taller than the preview, and would often open with its buttons below the edge of the page; and the
/// status under them would say that a save failed where nobody sees it.
void RevealBottom(const SceneObject& editor) {
    constexpr float Margin = 24;
    auto* scroll = editor.GetInParents<ScrollView>();
    if (!scroll) return;
    // The editor may just have been activated, so the rectangles below need a fresh layout.
    UpdateLayout();
    const SceneObject& viewport = scroll->Viewport();
    // With the viewport's bottom at -300 and the editor's at -350, the content moves up by -300 +
    // 24 + 350 = 74. A bottom edge that is already visible gives 0.
    scroll->content->box.position.y +=
        std::max(0.0F, viewport.LocalRect().min.y + Margin - editor.RectIn(viewport).min.y);
}

}  // namespace

QString NotesText(const QString& key, const QString& fallback) {
    return UILanguageMapper::Text("personalnotes", key, LocaleText::Display(fallback));
}

void NoteEditor::Open(PersonalNotesView& view, const QString& folder, const QString& knotId) {
    view_ = view;
    knotId_ = knotId;
    Read(folder);
    ShowPreview();

    const auto draft = drafts_.constFind(knotId);
    if (!file_ || draft == drafts_.cend()) return;
    // BeginEdit fills the input with the saved text, so the draft has to go in after it.
    BeginEdit();
    view.input->SetTextWithoutNotify(draft->text);
    view.input->SetCaret(draft->caret);
}

void NoteEditor::Read(const QString& folder) {
    // Cleared first, so that a failed read does not leave the previous knot's text on show.
    saved_ = {};
    try {
        file_.emplace(folder, knotId_);
        saved_ = file_->Read();
    } catch (const FileError& error) {
        // With a draft at hand, the unfinished save is that draft's own, and trying it again loses nothing.
        if (dynamic_cast<const UncommittedNoteError*>(&error) && drafts_.contains(knotId_)) return;
        file_.reset();
        Log::Warning(ErrorText(error));
    }
}

void NoteEditor::Close() {
    if (IsEditing()) drafts_[knotId_] = {view_->input->Text(), view_->input->Caret()};
    view_ = nullptr;
}

void NoteEditor::BeginEdit() const {
    if (!view_ || !file_) return;
    view_->input->SetTextWithoutNotify(saved_.text);
    view_->preview->Object().SetActive(false);
    view_->editor->SetActive(true);
    if (!IsShown(view_->editor)) return;
    view_->input->Focus();
    RevealBottom(*view_->editor);
}

void NoteEditor::SaveNote() {
    if (!IsEditing() || !file_) return;
    // Blank input is saved as an empty text, which ShowPreview then shows as "Add a note".
    const QString text = IsBlank(view_->input->Text()) ? QString() : view_->input->Text();
    try {
        file_->Save(text, saved_.recovered);
    } catch (const FileError& error) {
        ShowStatus(NotesText("saveError", "Could not save. Your edit is still here; please retry."));
        RevealBottom(view_->status->Object());
        return Log::Warning(ErrorText(error));
    }
    // Has to come before CancelEdit, which drops the draft and shows saved_ in the preview.
    saved_ = {text, false};
    CancelEdit();
}

void NoteEditor::CancelEdit() {
    if (!view_) return;
    drafts_.remove(knotId_);
    ShowPreview();
}

void NoteEditor::ShowPreview() const {
    view_->input->SetTextWithoutNotify(saved_.text);
    view_->editor->SetActive(false);
    view_->preview->Object().SetActive(true);
    view_->previewLabel->text = saved_.text.isEmpty() ? NotesText("add", "Add a note") : saved_.text;

    if (!file_) {
        ShowStatus(NotesText("readError", "Could not read your note. Existing file kept; reopen to retry."));
    } else {
        ShowStatus(saved_.recovered ? NotesText("recovered", "Recovered a saved copy. It may be older.") : QString());
    }
}

void NoteEditor::ShowStatus(const QString& text) const {
    view_->status->text = text;
    view_->status->Object().SetActive(!text.isEmpty());
}

}  // namespace tovrel
