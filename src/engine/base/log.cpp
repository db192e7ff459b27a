/*
 * Passes log lines from any thread to one replaceable sink, by default standard error.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace tovrel {
namespace {

void WriteToStandardError(Log::Level level, const QString& line) {
    // Read once, at the first line written; later changes to the variable have no effect.
    static const bool verbose = qEnvironmentVariableIsSet("TOVREL_VERBOSE");
    if (level == Log::Level::Info && !verbose) return;

    const char* prefix = "";
    if (level == Log::Level::Warning) prefix = "warning: ";
    if (level == Log::Level::Error) prefix = "error: ";
    std::fprintf(stderr, "%s%s\n", prefix, qUtf8Printable(line));
}

std::mutex sinkMutex;
Log::Sink currentSink = WriteToStandardError;

void Write(Log::Level level, const QString& line) {
    // Held during the call, so lines come one at a time. A sink must not log itself, as this mutex
    // is not recursive.
    const std::lock_guard lock(sinkMutex);
    currentSink(level, line);
}

}  // namespace

void Log::Info(const QString& line) {
    Write(Level::Info, line);
}

void Log::Warning(const QString& line) {
    Write(Level::Warning, line);
}

void Log::Error(const QString& line) {
    Write(Level::Error, line);
}

Log::Sink Log::Redirect(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace tovrel
