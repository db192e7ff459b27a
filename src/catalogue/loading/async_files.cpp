/*
 * Runs file reads and writes on the thread pool and turns a FileError into a log entry and an
 * empty or false result, so that the awaiting routine needs no handler of its own.
 */
#include "catalogue/loading/async_files.h"

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace tovrel {
namespace {

QString Describe(const char* tag, const char* failure, const QString& path, const FileError& error) {
    return QString(tag) + failure + " '" + Paths::FileName(path) + "': " + ErrorText(error);
}

}  // namespace

Async<std::optional<QString>> ReadTextFileAsync(QString path, const char* tag) {
    // The path is captured by value because the work runs on another thread. A FileError thrown
    // there surfaces at the co_await, which is why that stands inside the try; other exceptions
    // pass on to the caller.
    Task<QString> reading = RunTask([path] { return Files::ReadText(path); });
    try {
        co_return co_await reading;
    } catch (const FileError& error) {
        Log::Error(Describe(tag, "Failed to read file", path, error));
        co_return std::nullopt;
    }
}

Async<bool> WriteTextFileAsync(QString path, QString text, const char* tag) {
    Task<void> writing = RunTask([path, text] { Files::AtomicWriteText(path, text); });
    try {
        co_await writing;
        co_return true;
    } catch (const FileError& error) {
        Log::Error(Describe(tag, "Failed to write file", path, error));
        co_return false;
    }
}

void TryDeleteFile(const QString& path, const char* tag) {
    try {
        Files::Delete(path);
    } catch (const FileError& error) {
        Log::Warning(Describe(tag, "Could not delete corrupt cache", path, error));
    }
}

}  // namespace tovrel
