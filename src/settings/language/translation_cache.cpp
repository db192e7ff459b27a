/*
 * Holds each translation in memory as parsed pages and as raw JSON, backed by a file for each
 * language and refreshed over HTTP. ReadFile and Fetch both store through Remember, which accepts
 * only text that parses, and callers then get the pages from Find.
 */
#include "settings/language/translation_cache.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/platform/device.h"
#include "frame/addresses.h"

namespace tovrel {
namespace {

constexpr double TimeoutSeconds = 10;

QString BaseUrl() {
    return Addresses::Current().apiHost + "/api/translations/app/";
}

/// The files are only a cache: whatever goes wrong with them, the switch goes on without.
template <class Work>
void IgnoringFileErrors(Work work) {
    try {
        work();
    } catch (const FileError& error) {
        Log::Info("[Lang] " + ErrorText(error));
    }
}

}  // namespace

void TranslationCache::Open() {
    cacheFolder_ = DataPath("translations");
    IgnoringFileErrors([&] { Files::CreateFolder(cacheFolder_); });
}

const TranslationDocument* TranslationCache::Find(const QString& language) const {
    const auto found = parsedTranslations_.find(language);
    // The pointer leads into the map, so a later Remember for the same language changes what it
    // points to.
    return found == parsedTranslations_.end() ? nullptr : &found->second;
}

Async<bool> TranslationCache::ReadFile(QString language) {
    const QString path = PathOf(language);
    if (!Files::Exists(path)) co_return false;

    auto reading = RunTask([path] {
        QString text;
        IgnoringFileErrors([&] { text = Files::ReadText(path); });
        return text;
    });
    const QString text = co_await reading;
    Remember(language, text);
    co_return !text.isEmpty();
}

Async<bool> TranslationCache::Fetch(QString language) {
    HttpRequest request = HttpRequest::Get(BaseUrl() + language, TimeoutSeconds);
    co_await request;
    if (!request.Succeeded()) {
        Log::Warning("[Lang] Network fetch failed for '" + language + "': " + request.Error());
        co_return false;
    }

    const QString text = request.Text();
    // The raw text is kept for this comparison. False covers both a failure and an unchanged
    // translation, as the caller has nothing new to apply in either case.
    if (const auto held = rawJsonCache_.find(language); held != rawJsonCache_.end() && held->second == text) {
        Log::Info("[Lang] Translation for '" + language + "' matches cache.");
        co_return false;
    }
    if (!Remember(language, text)) co_return false;

    // Not awaited, so the new text can be used from memory at once. Path and text are captured by
    // value because this coroutine may end before the write does.
    RunTask([path = PathOf(language), text] { IgnoringFileErrors([&] { Files::AtomicWriteText(path, text); }); });
    Log::Info("[Lang] Translation updated from API for '" + language + "'.");
    co_return true;
}

QString TranslationCache::PathOf(const QString& language) const {
    return Paths::Join(cacheFolder_, "translation_" + language + ".json");
}

bool TranslationCache::Remember(const QString& language, const QString& json) {
    // Parsing comes first, so a bad reply leaves the earlier translation in place, and Fetch
    // returns before it would write the file.
    std::optional<TranslationDocument> document = ParseTranslationJson(json);
    if (!document) return false;
    parsedTranslations_[language] = std::move(*document);
    rawJsonCache_[language] = json;
    return true;
}

}  // namespace tovrel
