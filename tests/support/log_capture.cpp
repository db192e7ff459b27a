/*
 * Swaps the log's sink for one that stores lines under a mutex; tests take the errors they expect,
 * and the destructor reports the rest as failures.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tovrel {

// The mutex and the lines are declared before previous_, so they exist when the first line
// arrives.
LogCapture::LogCapture()
    : previous_(Log::Redirect([this](Log::Level level, const QString& line) {
          const std::lock_guard lock(mutex_);
          lines_.emplace_back(level, line);
      })) {}

LogCapture::~LogCapture() {
    // The earlier sink returns first, as the current one points into this object.
    Log::Redirect(std::move(previous_));
    for (const QString& line : Lines(Log::Level::Error)) ADD_FAILURE() << "Unexpected error: " << line.toStdString();
}

int LogCapture::Take(const QString& fragment) {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::erase_if(lines_, [&](const auto& line) { return line.second.contains(fragment); }));
}

QStringList LogCapture::Lines(Log::Level level) const {
    const std::lock_guard lock(mutex_);
    QStringList found;
    for (const auto& [lineLevel, text] : lines_) {
        if (lineLevel == level) found << text;
    }
    return found;
}

}  // namespace tovrel
