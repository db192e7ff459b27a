#pragma once

#include <optional>

#include <QSize>
#include <QString>

#include "engine/engine.h"

namespace tovrel {

/// Why no window can be opened here, if none can. Ask before making the Qt application, which would abort.
std::optional<QString> DisplayProblem();

/// A phone's proportions, as large as fits the desktop. Needs the Qt application.
QSize DefaultWindowSize();

/// Shows the engine in a window and steps it until the window is closed or the device is asked to quit.
void RunInWindow(Engine& engine, const QString& title);

}  // namespace tovrel
