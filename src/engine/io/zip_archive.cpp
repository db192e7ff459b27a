/*
 * Unpacks a zip archive through libzip in two passes. The first checks the names of all entries,
 * and the second creates folders and streams files out one by one. Nothing is written until the
 * first pass has accepted the whole archive.
 */
#include "engine/io/zip_archive.h"

#include <array>
#include <memory>

#include <zip.h>

#include "engine/io/binary.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"

namespace tovrel {
namespace {

QStringList CheckedEntryNames(zip_t* archive) {
    QStringList names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive, index, 0));
        // A final slash marks a folder and is cut off first, or the split would end in an empty
        // step: "docs/a/" gives "docs" and "a".
        QStringList steps = (name.endsWith(u'/') ? name.chopped(1) : name).split(u'/');
        // A "." step stays in the same folder, so "./a.txt" is judged by "a.txt" alone.
        steps.removeAll(u".");
        if (!std::ranges::all_of(steps, Paths::IsPlainFileName)) {
            throw DataError("The archive entry '" + name.toStdString() + "' lies outside the target folder");
        }
        names << name;
    }
    return names;
}

/// Every entry becomes a regular file, so no link in the archive can lead a later entry astray.
void ExtractEntry(zip_t* archive, zip_uint64_t index, const QString& path) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) throw DataError(zip_strerror(archive));
    FileWriter writer(path);
    std::array<char, 1 << 16> chunk;
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        // The loop ends only on 0, the end of the entry. A read error is negative and must be
        // caught before the count serves as a length.
        if (count < 0) throw DataError(zip_file_strerror(entry.get()));
        writer.Write({chunk.data(), count});
    }
    // Reached only once the entry has been read to its end; a read error leaves the writer
    // unfinished.
    writer.Finish();
}

}  // namespace

void ExtractZip(const QString& archivePath, const QString& folder) {
    Files::Step("read", archivePath);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(archivePath), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) throw DataError("The file is not a readable zip archive");

    const QStringList names = CheckedEntryNames(archive.get());
    Files::CreateFolder(folder);
    for (qsizetype index = 0; index < names.size(); ++index) {
        // The list has one name for each entry in archive order, so a position in it is also
        // libzip's index.
        const QString path = Paths::Join(folder, names[index]);
        if (path.endsWith(u'/')) {
            Files::CreateFolder(path);
        } else {
            ExtractEntry(archive.get(), index, path);
        }
    }
}

}  // namespace tovrel
