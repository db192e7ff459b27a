#pragma once

#include <optional>

#include "model/knot_data.h"
#include "model/knot_info_data.h"

namespace tovrel {

/// Whether `json` is a record with an id and, if one is expected, with exactly that id.
bool IsValidKnotInfoJson(const QString& json, const std::optional<QString>& expectedKnotId = {});

/// A catalogue record for a knot that the catalogue does not hold.
KnotData KnotInfoToKnotData(const KnotInfoData& record);

/// Where the knot API host serves a record.
QString KnotInfoUrl(const QString& knotId, const QString& language);

}  // namespace tovrel
