#pragma once

#include <QString>

namespace tovrel {

/// The Material icon of a category, by its key.
QString CategoryIcon(const QString& key);

}  // namespace tovrel
