#pragma once

#include <QString>

namespace tovrel {

/// A trail of timestamped lines in the data folder, for a run that ends abruptly.
class Breadcrumb {
public:
    static QString PathFile();
    /// Appends one entry. Never fails.
    static void Drop(const QString& message) noexcept;
    /// The start-up hook that opens each run's entries.
    static void BeginSession();
};

}  // namespace tovrel
