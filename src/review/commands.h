#pragma once

#include <optional>

#include <QString>

#include "engine/scene/routine.h"

namespace tovrel::review {

/// Carries out a command, all but its capture. Whatever goes wrong, an unknown command included, is thrown.
Routine RunCommand(QString command);

/// Whether the app is to end once the command's result is written.
bool EndsTheApp(const QString& command);

/// The name under which a command asks for a capture, if it does.
std::optional<QString> CaptureName(const QString& command);

}  // namespace tovrel::review
