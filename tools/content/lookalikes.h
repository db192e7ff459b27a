#pragma once

#include <vector>

#include <QStringList>

namespace tovrel::content {

/// The groups of the look-alike table: each line names knots, by slug, that look alike, so the claims of each must
/// fail on the tight rope of every other. `#` starts a comment. Throws ContentError for a line that names fewer than
/// two knots, or one twice; `fileName` is only used in messages.
std::vector<QStringList> ReadLookalikes(const QString& text, const QString& fileName = "lookalikes");

}  // namespace tovrel::content
