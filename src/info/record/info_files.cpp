/*
 * Names, finds, ages, writes and deletes the files of knot information in the data folder. Cache
 * files and favourites are named by the same key of id and language and differ in their prefix, so
 * a listing of the cache leaves the favourites out. An id or language that cannot be part of a
 * file name gives an empty path, which the functions pass on or stop at.
 */
#include "info/record/info_files.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"

namespace tovrel {
namespace {

const QString CachePrefix = QStringLiteral("knotinfo_");

// For the prefix "knotinfo_", the id "12" and the language "en" the file is "knotinfo_12_en.json".
// Both parts are tested because a folder separator in either would lead to another place.
QString RecordPath(const QString& prefix, const QString& knotId, const QString& language) {
    if (!Paths::IsPlainFileName(knotId) || !Paths::IsPlainFileName(language)) return {};
    return DataPath(prefix + GetKnotCacheKey(knotId, language) + ".json");
}

}  // namespace

QString GetKnotCacheKey(const QString& knotId, const QString& language) {
    return knotId + '_' + language;
}

QString GetKnotCacheKeyFromPath(const QString& path) {
    const QString name = Paths::Stem(path);
    // "knotinfo_12_en.json" gives "12_en", the same key that `GetKnotCacheKey` forms, so the index
    // can compare the two directly.
    return name.startsWith(CachePrefix) ? name.mid(CachePrefix.size()) : QString();
}

QString GetKnotCachePath(const QString& knotId, const QString& language) {
    return RecordPath(CachePrefix, knotId, language);
}

QString GetReadableKnotCachePath(const QString& knotId, const QString& language) {
    QString own = GetKnotCachePath(knotId, language);
    if (own.isEmpty() || Files::Exists(own)) return own;
    try {
        // The id is compared here and kept out of the listing's pattern, where it could act as a wildcard.
        for (const QString& path : ListKnotCacheFiles(DataPath())) {
            // The underscore ends the id: a search for "1" must not find "12_en". The first match
            // in the listing is taken, whatever its language.
            if (GetKnotCacheKeyFromPath(path).startsWith(knotId + '_')) return path;
        }
    } catch (const FileError& error) {
        Log::Warning("[Knot Info] Could not search offline cache for '" + knotId + "': " + ErrorText(error));
    }
    // With no file in any language the caller gets the path of the wanted one, which does not
    // exist.
    return own;
}

QStringList ListKnotCacheFiles(const QString& folder) {
    return Files::List(folder, CachePrefix + "*.json");
}

bool IsKnotCacheStale(const QString& path, float hours) {
    if (hours <= 0 || !Files::Exists(path)) return false;
    const QDateTime written = Files::ModifiedAt(path);
    const std::chrono::milliseconds age(written.msecsTo(QDateTime::currentDateTimeUtc()));
    // Durations compare across units: for 1.5 hours the limit is 5,400,000 milliseconds, and a
    // file of exactly that age is stale. A file whose time cannot be read counts as stale, and one
    // dated in the future does not, as its age is negative.
    return !written.isValid() || age >= std::chrono::duration<double, std::ratio<3600>>(hours);
}

QString GetFavoriteInfoPath(const QString& knotId, const QString& language) {
    return RecordPath("favoriteinfo_", knotId, language);
}

void SaveFavoriteInfo(const KnotInfoData& record, const QString& language) {
    // The file is named after the id in the record, so deleting it later takes that same id and
    // language.
    const QString path = GetFavoriteInfoPath(record.id, language);
    if (path.isEmpty()) return;
    try {
        Files::AtomicWriteText(path, ToJsonText(record));
        Log::Info("[Favorites] Saved rich favorite info: " + Paths::FileName(path));
    } catch (const FileError& error) {
        Log::Error("[Favorites] Failed to save rich favorite info: " + ErrorText(error));
    }
}

void DeleteFavoriteInfo(const QString& knotId, const QString& language) {
    const QString path = GetFavoriteInfoPath(knotId, language);
    // A favourite need not have a saved file, so a missing one ends here without a warning.
    if (!Files::Exists(path)) return;
    try {
        Files::Delete(path);
        Log::Info("[Favorites] Deleted rich favorite info: " + Paths::FileName(path));
    } catch (const FileError& error) {
        Log::Warning("[Favorites] Could not delete rich favorite info: " + ErrorText(error));
    }
}

}  // namespace tovrel
