#pragma once

#include <functional>

#include <QString>

#include "engine/scene/routine.h"

namespace tovrel {

/// One request for a knot's bundle.
struct BundleFetch {
    enum class Outcome { Installed, RequestFailed, Stalled, Unusable, Abandoned };

    struct Result {
        Outcome outcome;
        /// The request's error text.
        QString error;
        /// The host's answer to the request, or 0 if none came.
        int status = 0;
    };

    QString knotId;
    /// How long no byte may arrive.
    float stallSeconds = 15;
    /// The fetch is abandoned when this stops holding, as it is after a remove-all.
    std::function<bool()> owner;
    std::function<void(float)> onProgress;
};

/// Downloads, validates and installs one bundle and records it in the index. Retries nothing and sets no state.
Async<BundleFetch::Result> FetchBundle(BundleFetch fetch);

/// The same, with a failure logged. Unless forced, an installed knot succeeds without a request.
Async<BundleFetch::Result> DownloadKnotBundleById(QString knotId, bool forceRedownload, std::function<bool()> owner);
/// The same for batches, which want only the verdict.
Async<bool> DownloadKnotBundleByIdWithCallbackEnhanced(QString knotId, bool forceRedownload,
                                                       std::function<bool()> owner);

}  // namespace tovrel
