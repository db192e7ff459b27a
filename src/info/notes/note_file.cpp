/*
 * Keeps a note as a JSON object with one "text" member, next to a backup and a pending file. A
 * save writes the full text to the pending file first and swaps it in only then, so a write that
 * fails halfway leaves the note itself alone. A read tries the note, then the backup.
 */
#include "info/notes/note_file.h"

#include "engine/io/guid.h"
#include "engine/io/json.h"

namespace tovrel {
namespace {

QString ReadNoteText(const QString& path) {
    const Json note = TryParseJson(Files::ReadText(path)).value_or(Json());
    const Json& text = JsonMember(note, "text");
    if (!text.is_string()) throw FileError("Unrecognized note data; file retained.");
    return text.get<QString>();
}

}  // namespace

NoteFile::NoteFile(const QString& folder, const QString& knotId) {
    const auto guid = ParseGuid(knotId);
    if (!guid) throw FileError("Invalid note knot ID.");
    path_ = Paths::Join(folder, *guid + ".json");
}

StoredNote NoteFile::Read() const {
    const bool hasBackup = Files::Exists(BackupPath());
    try {
        if (Files::Exists(path_)) return {ReadNoteText(path_), false};
    } catch (const FileError&) {
        // With no backup to turn to, the error goes on to the caller; an empty result would look
        // like a knot without a note.
        if (!hasBackup) throw;
    }
    if (hasBackup) return {ReadNoteText(BackupPath()), true};
    if (Files::Exists(PendingPath())) throw UncommittedNoteError();
    return {};
}

void NoteFile::Save(const QString& text, bool recovered) const {
    Files::WriteText(PendingPath(), JsonText(Json{{"text", text}}, 4));
    if (Files::Exists(path_)) {
        // A damaged file must not take the place of the good backup.
        Files::Replace(PendingPath(), path_, recovered ? path_ + ".unreadable-" + NewGuidDigits() : BackupPath());
    } else {
        Files::Move(PendingPath(), path_);
    }
}

}  // namespace tovrel
