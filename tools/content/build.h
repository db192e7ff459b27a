#pragma once

#include <functional>

#include "content/source/sources.h"
#include "content/studio.h"

namespace tovrel::content {

/// Takes a line of progress. Calls come from any thread, one at a time.
using Progress = std::function<void(const QString&)>;

/// Brings `outputFolder` up to date with the sources. When knots fail, the error names them all and nothing is
/// written.
void Build(const Sources& sources, Studio& studio, const QString& outputFolder, const Progress& progress);

}  // namespace tovrel::content
