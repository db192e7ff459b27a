#pragma once

#include <functional>
#include <optional>

#include <QStringList>

#include "engine/scene/routine.h"

// What there is to download, and how large it is.

namespace tovrel {

/// The ids of the packaged edition, or else of the host's catalogue: empty for an answer that holds no list, none when
/// there is no answer.
Async<std::optional<QStringList>> FetchKnotIds(QString language);

/// The size that the host states for `url`: -1 for an answer without one, -2 when the request fails.
Async<qint64> FetchStatedSize(QString url);

/// The sum of the sizes that the host states for these knots' models; none if it states not one.
Async<std::optional<qint64>> EstimateTotalSize(QStringList ids, std::function<void(qsizetype answered)> onProgress);

}  // namespace tovrel
