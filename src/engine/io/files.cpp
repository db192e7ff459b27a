#include "engine/io/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <mutex>
#include <shared_mutex>

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

#include "engine/io/file_writer.h"
#include "engine/io/text.h"

namespace tovrel {
namespace {

std::shared_mutex interceptorMutex;
Files::Interceptor interceptor;

/// Paths share a fixed number of locks, so the table never grows.
std::mutex& LockOf(const QString& path) {
    static std::array<std::mutex, 64> locks;
    return locks[qHash(QDir::cleanPath(path)) % locks.size()];
}

[[noreturn]] void ThrowSystemError() {
    const int code = errno;
    throw FileError(qt_error_string(code), code == ENOENT);
}

void WriteWhole(const QString& path, const QByteArray& bytes) {
    FileWriter writer(path);
    writer.Write(bytes);
    writer.Finish();
}

QStringList Entries(const QString& folder, const QString& pattern, QDir::Filters kind) {
    if (!Files::FolderExists(folder)) return {};
    Files::Step("list", folder);
    const QDir dir(folder);
    if (!dir.isReadable()) throw FileError(qt_error_string(EACCES));
    QStringList entries = dir.entryList({pattern}, kind | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (QString& entry : entries) entry = Paths::Join(folder, entry);
    return entries;
}

}  // namespace

void Files::Intercept(Interceptor replacement) {
    const std::unique_lock lock(interceptorMutex);
    interceptor = std::move(replacement);
}

void Files::Step(const char* operation, const QString& path) {
    const std::shared_lock lock(interceptorMutex);
    if (interceptor) interceptor(operation, path);
}

bool Files::Exists(const QString& path) {
    return QFileInfo(path).isFile();
}

bool Files::FolderExists(const QString& path) {
    return QFileInfo(path).isDir();
}

qint64 Files::Size(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

QDateTime Files::ModifiedAt(const QString& path) {
    return QFileInfo(path).lastModified().toUTC();
}

QByteArray Files::Read(const QString& path) {
    return ReadStart(path, std::numeric_limits<qint64>::max());
}

QByteArray Files::ReadStart(const QString& path, qint64 count) {
    Step("read", path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (access(QFile::encodeName(path), F_OK) != 0) ThrowSystemError();
        throw FileError(file.errorString());
    }
    QByteArray bytes = file.read(std::min(count, file.size()));
    if (file.error() != QFile::NoError) throw FileError(file.errorString());
    return bytes;
}

QString Files::ReadText(const QString& path) {
    return DecodeText(Read(path));
}

void Files::Write(const QString& path, const QByteArray& bytes) {
    const std::lock_guard lock(LockOf(path));
    WriteWhole(path, bytes);
}

void Files::Append(const QString& path, const QByteArray& bytes) {
    const std::lock_guard lock(LockOf(path));
    CreateFolder(Paths::Folder(path));
    Step("append", path);
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw FileError(file.errorString());
    }
}

void Files::AtomicWrite(const QString& path, const QByteArray& bytes) {
    const std::lock_guard lock(LockOf(path));
    const QString beside = path + ".tmp";
    WriteWhole(beside, bytes);
    try {
        Move(beside, path);
    } catch (const FileError&) {
        TryDelete(beside);
        throw;
    }
}

void Files::Move(const QString& from, const QString& to) {
    CreateFolder(Paths::Folder(to));
    Step("move", from);
    if (std::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0) ThrowSystemError();
}

void Files::Copy(const QString& from, const QString& to) {
    AtomicWrite(to, Read(from));
}

void Files::Replace(const QString& source, const QString& target, const QString& backup) {
    if (!Exists(source)) throw FileError(qt_error_string(ENOENT), true);
    // A second name keeps the old file without reading it, and without a moment in which `target` is absent.
    const QString secondName = backup + ".link";
    Delete(secondName);
    Step("link", target);
    if (link(QFile::encodeName(target), QFile::encodeName(secondName)) != 0) Copy(target, secondName);
    try {
        Move(secondName, backup);
    } catch (const FileError&) {
        TryDelete(secondName);
        throw;
    }
    // Renaming one name of a file onto another of its names leaves both.
    TryDelete(secondName);
    Move(source, target);
}

QString Files::SetAside(const QString& path, const QString& suffix) {
    QString place = path + suffix;
    for (int number = 2; QFileInfo::exists(place); ++number) place = path + suffix + u'-' + QString::number(number);
    Move(path, place);
    return place;
}

void Files::SetModifiedAt(const QString& path, const QDateTime& time) {
    Step("touch", path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.setFileTime(time, QFile::FileModificationTime)) {
        throw FileError(file.errorString(), !file.exists());
    }
}

void Files::Delete(const QString& path) {
    Step("delete", path);
    if (unlink(QFile::encodeName(path)) != 0 && errno != ENOENT) ThrowSystemError();
}

bool Files::TryDelete(const QString& path) noexcept {
    try {
        Delete(path);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void Files::CreateFolder(const QString& path) {
    if (path.isEmpty() || FolderExists(path)) return;
    Step("create folder", path);
    if (!QDir().mkpath(path)) throw FileError("Could not create the folder " + path);
}

void Files::DeleteFolder(const QString& path) {
    if (!FolderExists(path)) return;
    Step("delete", path);
    if (!QDir(path).removeRecursively()) throw FileError("Could not delete the folder " + path);
}

QStringList Files::List(const QString& folder, const QString& pattern) {
    return Entries(folder, pattern, QDir::Files);
}

QStringList Files::ListFolders(const QString& folder, const QString& pattern) {
    return Entries(folder, pattern, QDir::Dirs);
}

QString Paths::FileName(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString Paths::Stem(const QString& path) {
    return FileName(path).chopped(Extension(path).size());
}

QString Paths::Extension(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') ? path.mid(dot) : QString();
}

QString Paths::Folder(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(std::max<qsizetype>(slash, 1));
}

bool Paths::IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    return std::ranges::none_of(name, [](QChar c) { return c == u'/' || c == u'\\' || c < u' '; });
}

bool Paths::IsPlainRelativePath(const QString& path) {
    return std::ranges::all_of(path.split(u'/'), IsPlainFileName);
}

}  // namespace tovrel
