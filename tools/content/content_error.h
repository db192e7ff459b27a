#pragma once

#include <stdexcept>

#include <QString>

namespace tovrel::content {

/// Why the content cannot be built, in words for its author.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const QString& message) : std::runtime_error(message.toStdString()) {}
    ContentError(const QString& path, int line, const QString& message)
        : ContentError(QString("%1:%2: %3").arg(path, QString::number(line), message)) {}
};

}  // namespace tovrel::content
