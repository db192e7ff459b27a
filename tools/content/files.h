#pragma once

#include <QByteArray>
#include <QStringList>

namespace tovrel::content {

/// Makes the folder if need be. A file that already holds `bytes` keeps its time, so nothing is rebuilt from it.
/// Unlike the app's own writes this does not wait for the disk: a build writes thousands of files.
void WriteIfChanged(const QString& path, const QByteArray& bytes);

/// Every file below `folder`, relative to it and sorted.
QStringList FilesBelow(const QString& folder);

}  // namespace tovrel::content
