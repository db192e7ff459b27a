#pragma once

#include <QFile>

namespace tovrel {

/// Writes a new file piece by piece, and removes it again unless it was finished. Throws FileError.
class FileWriter {
public:
    explicit FileWriter(const QString& path);
    ~FileWriter();

    void Write(QByteArrayView bytes);
    /// Flushes to the disk and closes.
    void Finish();

private:
    QFile file_;
};

}  // namespace tovrel
