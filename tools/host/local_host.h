#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

namespace tovrel {

/// What the web services answer to `target`, a percent-encoded path with its query; never a file outside `folder`.
/// Files lie at the paths of their addresses, but for the two that the knot API has:
///
///     /api/knots/<id>?lang=<language>      api/knots/<id>/<language>.json
///     /api/translations/app/<language>     api/translations/app/<language>.json
std::optional<QByteArray> ReadHostFile(const QString& folder, const QString& target);

/// Serves `folder` on loopback until the process ends; port 0 picks a free one. Returns only when it cannot.
void ServeFolder(const QString& folder, int port, const std::function<void(int port)>& onListening);

}  // namespace tovrel
