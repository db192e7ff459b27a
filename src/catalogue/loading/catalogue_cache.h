#pragma once

#include <optional>

#include <QString>

#include "engine/scene/routine.h"

namespace tovrel {

// The three names of a language's catalogue. An empty code means English.
QString BuildLanguageUrl(const QString& language);
QString LanguageCacheFileName(const QString& language);
QString LanguageTimestampKey(const QString& language);

/// Whether a new catalogue text says something else than the old one. An empty text is no news.
bool HasJsonChanged(const QString& oldJson, const QString& newJson);
Async<bool> HasJsonChangedAsync(QString oldJson, QString newJson);

/// When a cached catalogue is due to be fetched again.
struct CachePolicy {
    /// Off, an existing file is never due.
    bool enableCaching = true;
    float cacheValidityHours = 24;
};

/// The copy of one language's catalogue in the data folder, and its refresh from the content host.
/// It must outlive its routines: keep it in the routine that awaits them.
class CatalogueCache {
public:
    /// A valid catalogue text, or why there is none.
    struct Download {
        std::optional<QString> json;
        QString problem;
    };

    explicit CatalogueCache(QString language) : language_(std::move(language)) {}

    QString Path() const;
    bool Exists() const;
    /// The file's text, if it can be read and is a valid catalogue.
    Async<std::optional<QString>> Read() const;

    bool ShouldFetchFromNetwork(const CachePolicy& policy) const;
    Async<Download> Fetch() const;
    /// Writes the file and, if that succeeds, notes the time.
    Async<bool> Store(QString json) const;
    /// Both of the above. Any failure is logged and leaves the file as it was.
    Async<bool> FetchFromNetworkAndCache() const;

    void Clear() const;
    /// The file's age, in words for the log.
    QString GetCacheInfo() const;

private:
    QString Timestamp() const;

    QString language_;
};

}  // namespace tovrel
