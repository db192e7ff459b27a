#pragma once

#include "engine/io/files.h"

namespace tovrel {

/// All that is left of a knot's note is a first save that was never completed.
class UncommittedNoteError : public FileError {
public:
    UncommittedNoteError() : FileError("Uncommitted note write retained.") {}
};

struct StoredNote {
    /// Empty for a knot without a note.
    QString text;
    /// The text is the backup's, because the note's own file is damaged or gone.
    bool recovered = false;
};

/// The personal note of one knot on the disk. Nothing here ever deletes what the user wrote: a save keeps the
/// previous note as a backup, and sets a damaged file aside.
class NoteFile {
public:
    /// Throws for an id that is not a GUID.
    NoteFile(const QString& folder, const QString& knotId);

    const QString& Path() const { return path_; }

    /// Throws when there is a note but no copy of it can be read.
    StoredNote Read() const;
    /// Whichever step throws, Read still gives the earlier note. `recovered` is what the last Read said.
    void Save(const QString& text, bool recovered) const;

private:
    QString BackupPath() const { return path_ + ".backup"; }
    QString PendingPath() const { return path_ + ".pending"; }

    QString path_;
};

}  // namespace tovrel
