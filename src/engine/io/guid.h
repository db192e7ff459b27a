#pragma once

#include <optional>

#include <QString>

namespace tovrel {

/// A random GUID, lower-case with hyphens.
QString NewGuid();
/// A random GUID as 32 lower-case digits.
QString NewGuidDigits();

/// The lower-case hyphenated form of a GUID written as 32 digits or with hyphens, the latter also in braces or
/// parentheses. Surrounding white space is ignored.
std::optional<QString> ParseGuid(const QString& text);

}  // namespace tovrel
