#pragma once

#include <optional>

#include <QDateTime>
#include <QHash>

#include "model/knot_info_data.h"

namespace tovrel {

/// Reads the saved information of knots for the task search, without going back to the disk more than it must.
class KnotSearchInfoCache {
public:
    static constexpr double RecheckSeconds = 5;

    /// The cache file of `language`, else the English one; nothing if neither can be read.
    std::optional<KnotInfoData> Read(const QString& id, QString language);

private:
    /// Tells one state of a file from another.
    struct Stamp {
        QString path;
        QDateTime modified;
        qint64 length = 0;

        bool operator==(const Stamp&) const = default;
    };

    struct Entry {
        std::optional<KnotInfoData> info;
        double checkedAt = -100;
        Stamp stamp;
    };

    static void Refresh(Entry& entry, const QString& path);

    QHash<QString, Entry> entries_;
};

}  // namespace tovrel
