#pragma once

#include "model/knot_data.h"
#include "model/knot_sort_mode.h"

namespace tovrel {

/// The order of the downloaded-3D page: negative when `a` comes first. Modes that it does not offer are A to Z.
int CompareDownloadKnots(KnotSortMode mode, const KnotData& a, const KnotData& b);
/// In the alphabet of the interface when letter case is ignored, else ordinal; a blank text comes after every other.
int CompareDownloadStrings(const QString& a, const QString& b, bool ignoreCase);
/// The first entry that is not blank, trimmed.
QString FirstListValue(const QStringList& values);

}  // namespace tovrel
