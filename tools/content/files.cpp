/*
 * Writes build results only where they differ and lists what a folder holds.
 */
#include "content/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "content/content_error.h"
#include "engine/io/files.h"

namespace tovrel::content {

void WriteIfChanged(const QString& path, const QByteArray& bytes) {
    const QFileInfo present(path);
    // Comparing sizes first spares reading most changed files.
    if (present.isFile() && present.size() == bytes.size() && Files::Read(path) == bytes) return;

    QDir().mkpath(present.path());
    QFile file(path);
    // Flushing here brings out a late write error, which closing the file would hide.
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw ContentError(path + ": " + file.errorString());
    }
}

QStringList FilesBelow(const QString& folder) {
    QStringList files;
    for (QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
        // `folder` must have no trailing slash: "out/a/b" below "out" becomes "a/b".
        files.append(walk.next().sliced(folder.size() + 1));
    }
    files.sort();
    return files;
}

}  // namespace tovrel::content
