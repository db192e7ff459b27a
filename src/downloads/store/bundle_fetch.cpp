/*
 * Fetches one bundle over HTTP: it polls the request once a frame for its end, a stall or a lost
 * owner, then hands the bytes to ValidateAndInstall and records the knot in the index. FetchBundle
 * does this work, DownloadKnotBundleById adds the check for an installed knot and the logging, and
 * the last function reduces the result to a bool.
 */
#include "downloads/store/bundle_fetch.h"

#include "downloads/store/bundle_install.h"
#include "downloads/store/bundle_store.h"
#include "engine/base/log.h"
#include "engine/io/http.h"
#include "engine/scene/time.h"

namespace tovrel {
namespace {

using Outcome = BundleFetch::Outcome;
using Result = BundleFetch::Result;

constexpr double RequestTimeoutSeconds = 300;

/// Counts bytes, not the fraction: that stays 0 when the host does not say how much will come.
class StallWatch {
public:
    // Sums the frame times since the count last changed. The start value of -1 makes the first
    // call a change even at 0 bytes. With frames of 0.5 s and a limit of 10, twenty repeats give
    // 10, which is not yet over it; the next gives 10.5 and stalls.
    float SecondsStalled(qint64 receivedBytes) {
        stalled_ = std::exchange(received_, receivedBytes) == receivedBytes ? stalled_ + Time::Delta() : 0;
        return stalled_;
    }

private:
    qint64 received_ = -1;
    float stalled_ = 0;
};

// Also serves requests that have already ended, to carry their error text and status into the
// result.
Result Stop(HttpRequest& request, Outcome outcome) {
    request.Abort();
    return {outcome, request.Error(), request.Status()};
}

}  // namespace

Async<Result> FetchBundle(BundleFetch fetch) {
    const QString& id = fetch.knotId;
    if (!BundleStore::IsStorableId(id)) co_return Result{Outcome::RequestFailed, "Not a knot id"};
    // Refers to fetch, which is this coroutine's own copy and so outlives the waits. The
    // generation is taken before the request starts, so a later change abandons the fetch even
    // when no owner was given.
    const std::function<bool()> wanted = [&fetch, generation = BundleStore::Generation()] {
        return BundleStore::Generation() == generation && (!fetch.owner || fetch.owner());
    };

    HttpRequest request = HttpRequest::Get(BundleStore::GetBundleUrl(id), RequestTimeoutSeconds);
    StallWatch watch;
    for (bool done = false; !done;) {
        co_await NextFrame();
        // Asked before progress is reported, so that an abandoned download does not call
        // onProgress again.
        if (!wanted()) co_return Stop(request, Outcome::Abandoned);
        done = request.IsDone();
        if (fetch.onProgress) fetch.onProgress(request.Progress());
        if (!done && watch.SecondsStalled(request.ReceivedBytes()) > fetch.stallSeconds) {
            Log::Warning("Download stalled for " + id + ", aborting...");
            co_return Stop(request, Outcome::Stalled);
        }
    }
    if (!request.Succeeded()) co_return Stop(request, Outcome::RequestFailed);

    const bool installed = co_await ValidateAndInstall(id, request.Bytes(), BundleStore::GetBundleSavePath(id), wanted);
    // ValidateAndInstall answers false both for a bundle it refuses and for a lost owner; asking
    // again tells them apart.
    if (!installed) co_return Stop(request, wanted() ? Outcome::Unusable : Outcome::Abandoned);
    // Reached only with the file in place, so a failed install leaves the index as it was.
    BundleStore::MarkBundleDownloaded(id);
    co_return Result{Outcome::Installed};
}

Async<Result> DownloadKnotBundleById(QString knotId, bool forceRedownload, std::function<bool()> owner) {
    const BundleFetch fetch{.knotId = knotId.trimmed(), .owner = std::move(owner)};
    if (!forceRedownload && BundleStore::IsBundleDownloadedCached(knotId)) co_return Result{Outcome::Installed};

    const Result result = co_await FetchBundle(fetch);
    if (result.outcome == Outcome::Unusable) {
        Log::Warning("Downloaded data for " + fetch.knotId + " is not a usable bundle");
    } else if (result.outcome != Outcome::Installed) {
        Log::Warning("HTTP error for " + fetch.knotId + ": " + result.error);
    }
    co_return result;
}

Async<bool> DownloadKnotBundleByIdWithCallbackEnhanced(QString knotId, bool forceRedownload,
                                                       std::function<bool()> owner) {
    const Result result = co_await DownloadKnotBundleById(std::move(knotId), forceRedownload, std::move(owner));
    co_return result.outcome == Outcome::Installed;
}

}  // namespace tovrel
