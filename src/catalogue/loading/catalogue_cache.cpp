/*
 * Keeps one language's catalogue as a text file in the data folder, with the time of its last
 * write in the preferences, and renews both from the content host. The file name, the timestamp
 * key and the address come from the same normalized language code, so "DE" and "de" share one
 * copy. A refresh goes through download, check, file write and timestamp, and a failure at one
 * step ends it there. Reading repeats the check, because the file may have been damaged since it
 * was written.
 */
#include "catalogue/loading/catalogue_cache.h"

#include <QDateTime>

#include "catalogue/loading/async_files.h"
#include "catalogue/loading/bundled_knot_text.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "frame/addresses.h"
#include "model/knot_data.h"

namespace tovrel {
namespace {

constexpr double FetchTimeoutSeconds = 15;

// Gives nothing for a text that is not an ISO date, the empty one included. Otherwise a time noted
// 5400 seconds ago gives 1.5, and one that lies ahead of the clock gives a negative age, which
// counts as young.
std::optional<double> HoursSince(const QString& timestamp) {
    const QDateTime saved = QDateTime::fromString(timestamp, Qt::ISODate);
    if (!saved.isValid()) return std::nullopt;
    return static_cast<double>(saved.secsTo(QDateTime::currentDateTime())) / 3600;
}

// The check runs as a task, so that parsing a long text does not hold up the awaiting routine. The
// text is taken by value and copied into the task, so neither depends on the caller's string.
Async<bool> IsValidCatalogue(QString json) {
    Task<bool> checking = RunTask([json] { return IsValidKnotListJson(json); });
    co_return co_await checking;
}

}  // namespace

QString BuildLanguageUrl(const QString& language) {
    return Addresses::Current().contentHost + "/data/knots-" + BundledKnotText::Normalize(language) + ".json";
}

QString LanguageCacheFileName(const QString& language) {
    return "knotsstore_" + BundledKnotText::Normalize(language) + ".json";
}

QString LanguageTimestampKey(const QString& language) {
    return "KnotListCacheTimestamp_" + BundledKnotText::Normalize(language);
}

// Identical texts are settled without parsing. Others are compared as JSON, so "[1,2]" and "[1,
// 2]" count as the same. If either side cannot be parsed there is nothing to compare, and the
// answer is a change; an empty old text therefore makes a first catalogue count as new.
bool HasJsonChanged(const QString& oldJson, const QString& newJson) {
    if (newJson.isEmpty() || oldJson == newJson) return false;
    const std::optional<Json> before = TryParseJson(oldJson);
    const std::optional<Json> after = TryParseJson(newJson);
    return !before || !after || !JsonEquivalent(*before, *after);
}

Async<bool> HasJsonChangedAsync(QString oldJson, QString newJson) {
    Task<bool> comparing = RunTask([oldJson, newJson] { return HasJsonChanged(oldJson, newJson); });
    co_return co_await comparing;
}

QString CatalogueCache::Path() const {
    return DataPath(LanguageCacheFileName(language_));
}

bool CatalogueCache::Exists() const {
    return Files::Exists(Path());
}

QString CatalogueCache::Timestamp() const {
    return Preferences::GetString(LanguageTimestampKey(language_));
}

Async<std::optional<QString>> CatalogueCache::Read() const {
    if (!Exists()) co_return std::nullopt;
    const std::optional<QString> json = co_await ReadTextFileAsync(Path());
    if (!json) co_return std::nullopt;
    const bool valid = co_await IsValidCatalogue(*json);
    co_return valid ? json : std::nullopt;
}

// The order of the tests matters. A missing file is due whatever the policy says, since there is
// nothing to show instead, and the caching switch comes before the timestamp, so with caching off
// the age of an existing file plays no part.
bool CatalogueCache::ShouldFetchFromNetwork(const CachePolicy& policy) const {
    const auto decide = [](bool fetch, const QString& reason) {
        Log::Info(KnotListTag + reason);
        return fetch;
    };
    if (!Exists()) return decide(true, "No cache found, will fetch from network");
    if (!policy.enableCaching) return decide(false, "Caching disabled, using existing cache");
    if (Timestamp().isEmpty()) return decide(true, "No cache timestamp found, will fetch from network");
    const std::optional<double> hours = HoursSince(Timestamp());
    // A timestamp that is present but unreadable leaves the age unknown, so the file is treated as
    // due.
    if (!hours) return true;
    const QString age = "Cache is " + FormatFixed(*hours, 1) + " hours old";
    // The limit itself still counts as valid: with 24 hours allowed, an age of exactly 24 uses the
    // file and 24.1 fetches.
    if (*hours <= policy.cacheValidityHours) return decide(false, age + ", using cached data");
    return decide(true, age + " (max " + QString::number(policy.cacheValidityHours) + "), will fetch from network");
}

// Fills either `json` or `problem`, and leaves the file and the timestamp alone. Being offline is
// answered before a request is made, which spares the caller a wait of up to the timeout.
Async<CatalogueCache::Download> CatalogueCache::Fetch() const {
    Download download;
    if (!Device::Current().IsReachable()) {
        download.problem = "No internet connection, will use existing cache if available";
        co_return download;
    }
    HttpRequest request = HttpRequest::Get(BuildLanguageUrl(language_), FetchTimeoutSeconds);
    co_await request;
    if (!request.Succeeded()) {
        download.problem = "Network fetch failed: " + request.Error();
        co_return download;
    }
    // A request can succeed and still bring something other than a catalogue, such as the sign-in
    // page of a public network. Such a text must not get as far as replacing a good file.
    const bool valid = co_await IsValidCatalogue(request.Text());
    if (valid) {
        download.json = request.Text();
    } else {
        download.problem = "Invalid network data, keeping existing cache";
    }
    co_return download;
}

// Writes the text as it is given, so the caller has to have checked it, as `Fetch` does.
Async<bool> CatalogueCache::Store(QString json) const {
    const bool written = co_await WriteTextFileAsync(Path(), json);
    if (!written) co_return false;
    // The time is noted after the write has succeeded. The other way round, a failed write would
    // leave the old file looking fresh, and the next refresh would be put off for the whole
    // validity period.
    Preferences::SetString(LanguageTimestampKey(language_), QDateTime::currentDateTime().toString(Qt::ISODate));
    Preferences::Save();
    co_return true;
}

Async<bool> CatalogueCache::FetchFromNetworkAndCache() const {
    const Download download = co_await Fetch();
    if (!download.json) {
        Log::Warning(KnotListTag + download.problem);
        co_return false;
    }
    const bool stored = co_await Store(*download.json);
    if (stored) Log::Info("[Knot List] Successfully fetched and cached new data");
    co_return stored;
}

// Once the file is gone, `ShouldFetchFromNetwork` answers yes. If deleting it throws, the
// timestamp is not touched and still belongs to the file that remains.
void CatalogueCache::Clear() const {
    try {
        Files::Delete(Path());
        Preferences::DeleteKey(LanguageTimestampKey(language_));
        Preferences::Save();
        Log::Info("[Knot List] Cache cleared");
    } catch (const FileError& error) {
        Log::Error("[Knot List] Failed to clear cache: " + ErrorText(error));
    }
}

QString CatalogueCache::GetCacheInfo() const {
    if (!Exists()) return "No cache found";
    const std::optional<double> hours = HoursSince(Timestamp());
    return hours ? "Cache age: " + FormatFixed(*hours, 1) + " hours" : "Cache exists, unknown age";
}

}  // namespace tovrel
