#pragma once

#include <optional>
#include <stdexcept>

#include <QSize>
#include <QStringList>

#include "app/scene.h"
#include "frame/addresses.h"

namespace tovrel {

/// What the command line asks for.
struct Options {
    bool help = false;
    bool version = false;
    bool offline = false;
    /// Empty for the user's usual folder.
    QString dataFolder;
    std::optional<QSize> size;
    Addresses addresses;
    SceneOptions scene;
};

/// Its message is one line for the user.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// `arguments` are without the program's name. Throws UsageError.
Options ParseOptions(QStringList arguments);
const char* UsageText();

}  // namespace tovrel
