#pragma once

#include <mutex>

#include <QStringList>

#include "engine/base/log.h"

namespace tovrel {

/// Collects the developer log while it lives. An error line that the test did not take fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Removes the lines of any level that contain `fragment`, and returns how many there were.
    int Take(const QString& fragment);
    QStringList Lines(Log::Level level) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Log::Level, QString>> lines_;
    Log::Sink previous_;
};

}  // namespace tovrel
