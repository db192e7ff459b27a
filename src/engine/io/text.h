#pragma once

#include <optional>

#include <QString>

// Text rules that do not depend on the user's locale. Lengths and positions count UTF-16 code units.

namespace tovrel {

/// UTF-8 without its byte-order mark.
QString DecodeText(QByteArrayView utf8);

/// Empty or only white space.
bool IsBlank(QStringView text);

/// Maps each code unit on its own, so the length never changes ("ß" stays "ß").
QString ToUpperInvariant(QString text);
QString ToLowerInvariant(QString text);

/// Ordinal comparison after ToUpperInvariant: negative, zero or positive.
int CompareIgnoreCase(QStringView a, QStringView b);
bool EqualsIgnoreCase(QStringView a, QStringView b);
bool StartsWithIgnoreCase(QStringView text, QStringView prefix);
bool EndsWithIgnoreCase(QStringView text, QStringView suffix);
/// -1 when there is none.
qsizetype IndexOfIgnoreCase(QStringView text, QStringView part, qsizetype from = 0);
bool ContainsIgnoreCase(QStringView text, QStringView part);

/// Orders a map or set whose keys ignore case.
struct LessIgnoreCase {
    bool operator()(const QString& a, const QString& b) const { return CompareIgnoreCase(a, b) < 0; }
};

/// Percent-encodes the UTF-8 of everything but letters, digits and "-._~"; a blank becomes "%20".
QString EscapeUrl(const QString& text);

/// Decimal digits with an optional sign and surrounding white space; nothing when out of range.
std::optional<int> ParseInt(QStringView text);
std::optional<qint64> ParseInt64(QStringView text);
/// A finite number with "." as its decimal point.
std::optional<double> ParseDouble(QStringView text);

/// Exactly `decimals` digits after the point.
QString FormatFixed(double value, int decimals);
/// "True" or "False", as log lines spell them.
QString BoolText(bool value);

}  // namespace tovrel
