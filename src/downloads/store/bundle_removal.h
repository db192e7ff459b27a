#pragma once

#include <QSet>
#include <QString>

namespace tovrel {

struct RemovalCounts {
    int deleted = 0;
    int kept = 0;
    int failed = 0;
};

/// Deletes every model but those of `keptIds`, and all leftovers of downloads. Whatever is being downloaded is
/// dropped, and the index is left to be scanned again.
RemovalCounts RemoveBundles(const QSet<QString>& keptIds);

/// Deletes one model. Throws FileError, and then nothing has changed.
void RemoveBundle(const QString& knotId);

/// Deletes what an earlier download mechanism kept, at every start until it has succeeded once.
void RemoveLegacyCdnProtectionData();

}  // namespace tovrel
