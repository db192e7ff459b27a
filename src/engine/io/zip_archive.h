#pragma once

#include <QString>

namespace tovrel {

/// Unpacks a zip archive into `folder`, over files that are there. An archive with an entry that would land outside
/// the folder is refused before anything is written. Throws DataError or FileError.
void ExtractZip(const QString& archivePath, const QString& folder);

}  // namespace tovrel
