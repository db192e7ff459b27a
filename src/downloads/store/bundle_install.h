#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "engine/render/bundle_format.h"
#include "engine/scene/routine.h"

namespace tovrel {

struct Model;

/// Where every bundle keeps the model that the player loads.
inline const QString& DownloadAllContractAddress = BundleModelAddress;

/// Whether the player can play `model`: there is something to show, and a clip.
bool MeetsLoaderContract(const Model& model);

/// Proves downloaded bytes on a worker, one bundle at a time in the whole process, and moves them to `savePath` if
/// `owner` still holds by then. In every other case, also when the routine is stopped, the bundle that is there stays
/// and no file is left. The index and the states are the caller's.
Async<bool> ValidateAndInstall(QString knotId, QByteArray data, QString savePath, std::function<bool()> owner);

}  // namespace tovrel
