#pragma once

#include <QSet>
#include <QString>

#include "engine/io/json.h"

namespace tovrel::content {

/// A folder that a build fills. Files that are already right are left alone. Paths are relative to the folder.
class OutputFolder {
public:
    explicit OutputFolder(QString root) : root_(std::move(root)) {}

    void Write(const QString& path, const QByteArray& bytes);
    void WriteJson(const QString& path, const Json& json);
    /// A copy takes its source's time, so that an unchanged one is known without being read.
    void Copy(const QString& source, const QString& path);
    void CopyFolder(const QString& source, const QString& path);

    /// Deletes whatever this build has not put here.
    void RemoveLeftovers();

private:
    /// Notes the file as this build's, and gives its full path.
    QString Claim(const QString& path);

    QString root_;
    QSet<QString> claimed_;
};

}  // namespace tovrel::content
