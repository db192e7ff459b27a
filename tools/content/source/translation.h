#pragma once

#include "content/source/sources.h"

/// The translators' worksheet: source files one after another, each under a "=== path" line.
namespace tovrel::content {

/// The English texts that `language` still lacks, as a worksheet; empty when it lacks none.
QString MissingTexts(const Sources& sources, const QString& language);

/// Puts the texts of a worksheet into their files below `root`, replacing those of the same key.
void MergeWorksheet(const QString& root, const QString& worksheetPath);

/// Refuses content with a knot that has no diagram, a missing translation, or a translation of nothing.
void RequireComplete(const Sources& sources);

}  // namespace tovrel::content
