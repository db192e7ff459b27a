#pragma once

#include <functional>

#include <QString>

namespace tovrel {

/// What the catalogue needs to know of the 3D models on the device. Until the model store answers, there are none.
struct InstalledModels {
    /// Asked for every row that is filled, so it must not touch the disk.
    std::function<bool(const QString& knotId)> isDownloaded = [](const QString&) { return false; };
    /// 0 without a model.
    std::function<qint64(const QString& knotId)> sizeBytes = [](const QString&) { return 0; };
};

}  // namespace tovrel
