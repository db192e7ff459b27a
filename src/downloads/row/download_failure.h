#pragma once

#include <QString>

namespace tovrel {

/// Why a download of one knot came to nothing, for what the user is told.
struct DownloadFailure {
    enum class Kind {
        /// No answer, or one that stopped coming.
        Connection,
        /// The host answered with an error.
        Host,
        /// What arrived is not a model that plays.
        DamagedData,
    };

    Kind kind = Kind::Connection;
    /// The model that was installed before is still there.
    bool keptInstalled = false;
};

/// What the user is told, in their language: what went wrong, what they can do, and that the model they had is kept.
QString DescribeFailure(const DownloadFailure& failure);

}  // namespace tovrel
