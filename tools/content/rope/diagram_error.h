#pragma once

#include <stdexcept>

#include <QString>

namespace tovrel::rope {

/// A malformed diagram or a failed proof. `what()` reads "FILE:LINE: reason".
class DiagramError : public std::runtime_error {
public:
    DiagramError(const QString& fileName, int line, const QString& reason)
        : std::runtime_error(QString("%1:%2: %3").arg(fileName, QString::number(line), reason).toStdString()) {}
};

}  // namespace tovrel::rope
