/*
 * Fills a folder and then clears out whatever was not put there. Every write and copy first claims
 * its path, and the set of claims serves twice: it refuses a second source for the same path, and
 * it tells RemoveLeftovers what to keep. RemoveLeftovers therefore has to come after the last
 * write.
 */
#include "content/package/output_folder.h"

#include <QDir>

#include "content/content_error.h"
#include "content/files.h"
#include "engine/io/files.h"

namespace tovrel::content {

QString OutputFolder::Claim(const QString& path) {
    if (claimed_.contains(path)) throw ContentError("two sources would both be written to " + path);
    claimed_.insert(path);
    return Paths::Join(root_, path);
}

void OutputFolder::Write(const QString& path, const QByteArray& bytes) {
    WriteIfChanged(Claim(path), bytes);
}

void OutputFolder::WriteJson(const QString& path, const Json& json) {
    Write(path, QByteArray::fromStdString(json.dump()));
}

void OutputFolder::Copy(const QString& source, const QString& path) {
    // Claimed before the early return, or an unchanged copy would later be deleted as a leftover.
    const QString target = Claim(path);
    const QDateTime time = Files::ModifiedAt(source);
    if (time.isValid() && time == Files::ModifiedAt(target) && Files::Size(source) == Files::Size(target)) return;
    WriteIfChanged(target, Files::Read(source));
    // Set even when the bytes were already equal, so that the next build can stop at the
    // comparison above.
    Files::SetModifiedAt(target, time);
}

void OutputFolder::CopyFolder(const QString& source, const QString& path) {
    for (const QString& file : FilesBelow(source)) Copy(Paths::Join(source, file), Paths::Join(path, file));
}

void OutputFolder::RemoveLeftovers() {
    for (const QString& file : FilesBelow(root_)) {
        if (claimed_.contains(file)) continue;
        Files::Delete(Paths::Join(root_, file));
        // `rmpath` goes on up through the parents and stops at the first folder that is not empty.
        QDir(root_).rmpath(QFileInfo(file).path());
    }
}

}  // namespace tovrel::content
