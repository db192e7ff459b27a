#pragma once

#include <functional>
#include <stdexcept>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tovrel {

/// Any failure of a file operation.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message, bool missing = false)
        : std::runtime_error(message.toStdString()), missing_(missing) {}

    /// True when the file is not there; false when it is there but could not be read or changed.
    bool IsMissing() const { return missing_; }

private:
    bool missing_;
};

/// The message of any exception, for a log line.
inline QString ErrorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

/// All file work of the app. Safe on any thread. Operations throw FileError; the queries never throw.
/// Text is UTF-8. Whatever creates a file also creates its folder.
class Files {
public:
    static bool Exists(const QString& path);
    static bool FolderExists(const QString& path);
    /// Bytes; 0 for a file that is missing.
    static qint64 Size(const QString& path);
    /// UTC; invalid for a file that is missing.
    static QDateTime ModifiedAt(const QString& path);

    static QByteArray Read(const QString& path);
    /// At most the first `count` bytes.
    static QByteArray ReadStart(const QString& path, qint64 count);
    /// Drops a leading byte-order mark.
    static QString ReadText(const QString& path);

    /// Writes in place and flushes to the disk; a failure leaves no file. What must survive takes AtomicWrite.
    static void Write(const QString& path, const QByteArray& bytes);
    static void WriteText(const QString& path, const QString& text) { Write(path, text.toUtf8()); }
    static void Append(const QString& path, const QByteArray& bytes);
    static void AppendText(const QString& path, const QString& text) { Append(path, text.toUtf8()); }

    /// Writes `path` + ".tmp", flushes it and renames it over `path`: whatever happens, the file holds its old
    /// content or the new. Writes to one path take turns.
    static void AtomicWrite(const QString& path, const QByteArray& bytes);
    static void AtomicWriteText(const QString& path, const QString& text) { AtomicWrite(path, text.toUtf8()); }

    /// Renames in one step, over any file at `to`.
    static void Move(const QString& from, const QString& to);
    static void Copy(const QString& from, const QString& to);
    /// Moves `source` over `target` and keeps the old `target` as `backup`. `target` is never absent.
    static void Replace(const QString& source, const QString& target, const QString& backup);
    /// Moves a damaged file to `path` + `suffix`, numbered if that is taken, and returns where it went.
    static QString SetAside(const QString& path, const QString& suffix = QStringLiteral(".damaged"));
    static void SetModifiedAt(const QString& path, const QDateTime& time);

    /// A file that is already gone is no error.
    static void Delete(const QString& path);
    /// Delete, for clean-up that may fail: true when the file is gone.
    static bool TryDelete(const QString& path) noexcept;
    static void CreateFolder(const QString& path);
    /// With all that it holds.
    static void DeleteFolder(const QString& path);

    /// Full paths of the entries directly in `folder` that match a wildcard, sorted. A missing folder has none.
    static QStringList List(const QString& folder, const QString& pattern = QStringLiteral("*"));
    static QStringList ListFolders(const QString& folder, const QString& pattern = QStringLiteral("*"));

    /// Sees each step ("read", "write", "move", "delete", ...) before it happens, on the thread that takes it,
    /// and may throw FileError in its place. Tests inject faults here; an empty function ends that.
    using Interceptor = std::function<void(const QString& operation, const QString& path)>;
    static void Intercept(Interceptor interceptor);
    /// Announces a step to the interceptor.
    static void Step(const char* operation, const QString& path);
};

/// Text rules for paths; none of them touches the disk.
class Paths {
public:
    template <class... Rest>
    static QString Join(QString first, const Rest&... rest) {
        ((first += (first.endsWith(u'/') ? QString() : QStringLiteral("/")) + QString(rest)), ...);
        return first;
    }
    static QString FileName(const QString& path);
    /// The file name without its last extension.
    static QString Stem(const QString& path);
    /// The last extension with its dot, or nothing.
    static QString Extension(const QString& path);
    static QString Folder(const QString& path);

    /// Whether outside input may become a file name: not empty, "." or "..", with no separator or control character.
    static bool IsPlainFileName(const QString& name);
    /// Whether `path` stays inside the folder that it is joined to: plain file names between single slashes.
    static bool IsPlainRelativePath(const QString& path);
};

}  // namespace tovrel
