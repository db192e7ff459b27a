#pragma once

#include <functional>

#include <QString>

namespace tovrel {

/// The developer log. Safe to call from any thread.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const QString&)>;

    static void Info(const QString& line);
    static void Warning(const QString& line);
    static void Error(const QString& line);

    /// Sends all further lines to `sink` and returns the one it replaces. At first, warnings and errors go to
    /// standard error, and plain lines too if TOVREL_VERBOSE is set.
    static Sink Redirect(Sink sink);
};

}  // namespace tovrel
