#pragma once

#include <memory>

#include "info/notes/note_editor.h"
#include "model/knot_info_data.h"

namespace tovrel {

class load_knotinfo;

/// Adds the advantages, the disadvantages and the personal notes to the information page. It attaches itself beside
/// the page's load_knotinfo on first use.
class KnotInformationSections : public Component {
public:
    /// Replaces the folder "personal-notes" of the data folder.
    QString NotesDirectoryOverride;

    /// Appends the two lists, each only if it has something to say.
    static void AddComparison(load_knotinfo& owner, const KnotInfoData& data);
    /// Appends the notes block a frame from now, if the page then still shows `data`.
    static void Attach(load_knotinfo& owner, const std::shared_ptr<const KnotInfoData>& data);
    /// The page is about to be emptied. An edit in progress is kept as a draft.
    void PrepareForContentChange();

    void BeginEdit() { notes_.BeginEdit(); }
    void SaveNote() { notes_.SaveNote(); }
    void CancelEdit() { notes_.CancelEdit(); }

    /// The note as it is on the disk; nothing if it is blank or cannot be read.
    std::optional<QString> TryGetSavedNote(const QString& knotId) const;
    /// The texts of these sections, by key.
    static QString ShareCopy(const QString& key, const QString& fallback);

    const QString& KnotId() const { return knotId_; }
    const QString& SavedNote() const { return notes_.SavedNote(); }
    /// Throws if the knot's id is not a GUID.
    QString NotePath() const { return NoteFile(NotesFolder(), knotId_).Path(); }
    /// The parts of the notes block; null while there is none.
    PersonalNotesView* Notes() const { return notes_.View(); }

private:
    QString NotesFolder() const;
    Routine BuildNotesNextFrame(Ref<load_knotinfo> owner, std::shared_ptr<const KnotInfoData> data);
    void BuildNotes(const load_knotinfo& owner);
    void BindButton(Button& button, const QString& title, void (KnotInformationSections::*action)());

    QString knotId_;
    NoteEditor notes_;
};

}  // namespace tovrel
