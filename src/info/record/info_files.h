#pragma once

#include "model/knot_info_data.h"

// The saved information in the data folder. Every path is empty for an id that is not a plain file name.

namespace tovrel {

/// The area of the log under which their failures stand.
constexpr const char* KnotInfoTag = "[Knot Info] ";

QString GetKnotCacheKey(const QString& knotId, const QString& language);
/// Empty for a path that is not a cache file's.
QString GetKnotCacheKeyFromPath(const QString& path);

QString GetKnotCachePath(const QString& knotId, const QString& language);
/// The cache file of `language` or, while that is missing, the knot's file of any other language.
QString GetReadableKnotCachePath(const QString& knotId, const QString& language);
QStringList ListKnotCacheFiles(const QString& folder);

/// Whether there is a file that is at least `hours` old. Never, for 0 hours or less.
bool IsKnotCacheStale(const QString& path, float hours);

/// A copy of the record that was shown when the knot became a favourite. Failures are logged.
QString GetFavoriteInfoPath(const QString& knotId, const QString& language);
void SaveFavoriteInfo(const KnotInfoData& record, const QString& language);
void DeleteFavoriteInfo(const QString& knotId, const QString& language);

}  // namespace tovrel
