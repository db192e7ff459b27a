/*
 * Gets a language's knot list from the first of three sources that yields one: the packaged
 * edition, the host, the cache file. Each source reports failure as an empty optional, so
 * LoadDownloadCatalogue moves on by testing for a value. The sources also maintain the cache: a
 * download that parses is written to it, and a cached text that does not parse is deleted.
 */
#include "downloads/page/download_catalogue.h"

#include "catalogue/loading/async_files.h"
#include "catalogue/loading/bundled_knot_text.h"
#include "catalogue/loading/catalogue_cache.h"
#include "catalogue/loading/release_catalogue.h"
#include "engine/base/log.h"
#include "engine/io/http.h"
#include "engine/platform/device.h"

namespace tovrel {
namespace {

using Catalogue = std::optional<KnotList>;

// Takes its strings by value, because a reference could dangle while the coroutine is suspended.
// Only JsonError becomes an empty result; other exceptions reach the awaiting caller.
Async<Catalogue> TryParse(QString json, QString language) {
    auto parsing = ParseCatalogue(json, language);
    try {
        co_return co_await parsing;
    } catch (const JsonError&) {
        co_return std::nullopt;
    }
}

/// Rewrites the cache file too, but leaves its time alone.
Async<Catalogue> FromHost(QString language) {
    const HttpRequest request = HttpRequest::Get(BuildLanguageUrl(language));
    co_await request;
    if (!request.Succeeded()) {
        Log::Warning("Failed to download JSON, using offline cache if available: " + request.Error());
        co_return std::nullopt;
    }
    const Catalogue knots = co_await TryParse(request.Text(), language);
    if (knots) {
        // Written only after the text has parsed, so a bad answer from the host cannot replace a
        // usable cache.
        co_await WriteTextFileAsync(CatalogueCache(language).Path(), request.Text());
    } else {
        Log::Error("[Knot List] Download page received invalid knot-list JSON; using offline cache if available.");
    }
    co_return knots;
}

Async<Catalogue> FromCache(QString language) {
    const CatalogueCache cache(language);
    if (!cache.Exists()) {
        Log::Error("No internet and no offline cache available.");
        co_return std::nullopt;
    }
    // A file that cannot be read just now may be perfectly good.
    const std::optional<QString> text = co_await ReadTextFileAsync(cache.Path());
    if (!text) co_return std::nullopt;

    const Catalogue knots = co_await TryParse(*text, language);
    if (!knots) {
        Log::Warning("[Knot List] Download page ignored corrupt knot-list JSON.");
        TryDeleteFile(cache.Path());
    }
    co_return knots;
}

}  // namespace

Async<Catalogue> LoadDownloadCatalogue(QString language) {
    Catalogue knots;
    const BundledKnotText::EditionPtr edition = co_await BundledKnotText::Load(language);
    if (edition) knots = co_await TryParse(edition->CatalogueJson, language);
    // The test is for a value, not for entries: an edition that parses to an empty list is
    // accepted, and neither host nor cache is asked. An unreachable device goes straight to the
    // cache.
    if (!knots && Device::Current().IsReachable()) knots = co_await FromHost(language);
    if (!knots) knots = co_await FromCache(language);
    co_return knots;
}

}  // namespace tovrel
