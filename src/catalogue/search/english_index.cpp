/*
 * Obtains the English catalogue text from the first source that has it and parses it into records.
 * Failure at any source, or a JsonError while parsing, ends in an empty list, so a caller can go
 * on without the index.
 */
#include "catalogue/search/english_index.h"

#include "catalogue/loading/async_files.h"
#include "catalogue/loading/bundled_knot_text.h"
#include "catalogue/loading/catalogue_cache.h"
#include "catalogue/loading/release_catalogue.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"

namespace tovrel {
namespace {

Async<std::optional<QString>> EnglishCatalogueText() {
    const BundledKnotText::EditionPtr edition = co_await BundledKnotText::Load(EnglishSearchLanguage);
    if (edition) co_return edition->CatalogueJson;

    const CatalogueCache cache(EnglishSearchLanguage);
    const std::optional<QString> cached = co_await cache.Read();
    if (cached) co_return cached;
    // Reading gave nothing, so a file still at this path is of no use and is cleared away before
    // the download.
    TryDeleteFile(cache.Path());

    if (!Device::Current().IsReachable()) co_return std::nullopt;
    const CatalogueCache::Download download = co_await cache.Fetch();
    if (download.json) {
        // Stored for the next run; the text is returned to the caller from memory.
        co_await cache.Store(*download.json);
    } else {
        Log::Warning("[Knot Search] English search index unavailable; search will use current language only.");
    }
    co_return download.json;
}

}  // namespace

Async<KnotList> LoadEnglishSearchIndex() {
    KnotList knots;
    const std::optional<QString> json = co_await EnglishCatalogueText();
    if (!json) co_return knots;
    Task<KnotList> parsing = ParseCatalogue(*json, EnglishSearchLanguage);
    // The assignment does not happen when parsing throws, so the list returned after the catch is
    // still empty.
    try {
        knots = co_await parsing;
        Log::Info(QString("[Knot Search] English search index ready: %1 knots.").arg(knots.size()));
    } catch (const JsonError& error) {
        Log::Warning("[Knot Search] Failed to parse English search index: " + ErrorText(error));
    }
    co_return knots;
}

}  // namespace tovrel
