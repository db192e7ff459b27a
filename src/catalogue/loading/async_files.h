#pragma once

#include <optional>

#include <QString>

#include "engine/scene/routine.h"

// File work for routines, done on the thread pool. Failures are logged under `tag`, the caller's area of the log.

namespace tovrel {

constexpr const char* KnotListTag = "[Knot List] ";

/// None when the file cannot be read.
Async<std::optional<QString>> ReadTextFileAsync(QString path, const char* tag = KnotListTag);
/// Atomic. False when the write failed, which leaves the old file.
Async<bool> WriteTextFileAsync(QString path, QString text, const char* tag = KnotListTag);
/// Deletes a damaged cache file, at once.
void TryDeleteFile(const QString& path, const char* tag = KnotListTag);

}  // namespace tovrel
