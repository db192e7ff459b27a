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

/// The same for batches, which want only the verdict; a failure is logged. Unless forced, an installed knot succeeds
/// without a request.
Async<bool> DownloadKnotBundleByIdWithCallbackEnhanced(QString knotId, bool forceRedownload,
                                                       std::function<bool()> owner);

}  // namespace tovrel
