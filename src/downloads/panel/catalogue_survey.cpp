/*
 * Finds out which knots there are and how large their bundles are. FetchKnotIds prefers the
 * packaged edition and otherwise downloads the catalogue and parses it in a task. The size
 * functions send HEAD requests and read the answers through StatedSize, so no model is fetched to
 * learn its size. EstimateTotalSize keeps several such requests open and adds up what comes back,
 * frame by frame.
 */
#include "downloads/panel/catalogue_survey.h"

#include "catalogue/loading/bundled_knot_text.h"
#include "catalogue/loading/catalogue_cache.h"
#include "downloads/store/bundle_store.h"
#include "engine/base/log.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/io/text.h"

namespace tovrel {
namespace {

constexpr double TotalSizeRequestTimeoutSeconds = 15;
constexpr std::size_t MaxOpenRequests = 10;

/// The catalogue is a bare array, or the member "knots" of an object.
std::optional<QStringList> ParseKnotIds(const QString& text) {
    const Json document = TryParseJson(text).value_or(Json());
    const Json& knots = document.is_object() ? JsonMember(document, "knots") : document;
    // An empty array still gives a list, with no ids in it; FetchKnotIds logs the two cases
    // differently but returns an empty list for both.
    if (!knots.is_array()) return std::nullopt;
    QStringList ids;
    for (const Json& knot : knots) ids << JsonScalarText(JsonMember(knot, "id"));
    return ids;
}

qint64 StatedSize(const HttpRequest& request) {
    // Both failure codes are negative, so callers can tell a size by testing for >= 0.
    return request.Succeeded() ? ParseInt64(request.Header("Content-Length")).value_or(-1) : -2;
}

}  // namespace

Async<std::optional<QStringList>> FetchKnotIds(QString language) {
    const BundledKnotText::EditionPtr edition = co_await BundledKnotText::Load(language);
    if (edition) co_return edition->KnotIds;

    const HttpRequest request = HttpRequest::Get(BuildLanguageUrl(language));
    co_await request;
    // Only this path returns none, which lets DownloadPanel keep the ids it already has.
    if (!request.Succeeded()) {
        Log::Error("Failed to fetch knot list: " + request.Error());
        co_return std::nullopt;
    }
    auto parsing = RunTask([text = request.Text()] { return ParseKnotIds(text); });
    const std::optional<QStringList> ids = co_await parsing;
    if (ids) {
        Log::Info("Auto-populated allKnotIds: " + QString::number(ids->size()));
    } else {
        Log::Warning("Failed to parse knot list.");
    }
    co_return ids.value_or(QStringList());
}

Async<qint64> FetchStatedSize(QString url) {
    const HttpRequest request = HttpRequest::Head(url);
    co_await request;
    co_return StatedSize(request);
}

Async<std::optional<qint64>> EstimateTotalSize(QStringList ids, std::function<void(qsizetype)> onProgress) {
    std::optional<qint64> total;
    std::vector<HttpRequest> open;
    for (qsizetype answered = 0; !ids.isEmpty() || !open.empty();) {
        // Finished requests make room for new ones: of 25 ids the first pass opens 10, and if 3 of
        // those are done by the next frame, the following pass opens 3 more.
        while (!ids.isEmpty() && open.size() < MaxOpenRequests) {
            open.push_back(
                HttpRequest::Head(BundleStore::GetBundleUrl(ids.takeFirst()), TotalSizeRequestTimeoutSeconds));
        }
        co_await NextFrame();
        answered += std::erase_if(open, [&](const HttpRequest& request) {
            if (!request.IsDone()) return false;
            // The total stays unset until a first size arrives, so "nothing stated" differs from a
            // sum of 0. Failed requests add nothing but still count as answered.
            if (const qint64 size = StatedSize(request); size >= 0) total = total.value_or(0) + size;
            return true;
        });
        onProgress(answered);
    }
    co_return total;
}

}  // namespace tovrel
