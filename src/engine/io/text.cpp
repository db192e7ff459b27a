/*
 * Compares, searches, converts and parses text by fixed rules. Everything that ignores case rests
 * on one test of two code units, so equality, order and search agree on what matches. The parsers
 * trim their input and report failure as an empty optional.
 */
#include "engine/io/text.h"

#include <algorithm>
#include <cmath>

#include <QUrl>

namespace tovrel {
namespace {

/// The Turkish dotless and dotted i stay themselves, or they would equal the plain letter.
QChar Upper(QChar c) {
    return c == u'ı' ? c : c.toUpper();
}

QChar Lower(QChar c) {
    return c == u'İ' ? c : c.toLower();
}

bool SameIgnoringCase(QChar a, QChar b) {
    return a == b || Upper(a) == Upper(b);
}

// The flag comes by reference because the arguments of a call have no fixed order of evaluation.
// By value, it could be copied before the conversion in the other argument has set it.
template <class Number>
std::optional<Number> IfValid(Number value, const bool& valid) {
    return valid ? std::optional(value) : std::nullopt;
}

}  // namespace

QString DecodeText(QByteArrayView utf8) {
    return QString::fromUtf8(utf8.startsWith("\xEF\xBB\xBF") ? utf8.sliced(3) : utf8);
}

bool IsBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

QString ToUpperInvariant(QString text) {
    for (QChar& c : text) c = Upper(c);
    return text;
}

QString ToLowerInvariant(QString text) {
    for (QChar& c : text) c = Lower(c);
    return text;
}

int CompareIgnoreCase(QStringView a, QStringView b) {
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), SameIgnoringCase);
    // One text is a prefix of the other, or they are equal. For "ab" and "ABC" only the right side
    // has units left, so 0 - 1 gives -1.
    if (left == a.end() || right == b.end()) return (left != a.end()) - (right != b.end());
    // These units differ even in upper case, so the result is not zero: 'a' against 'B' gives 65 -
    // 66 = -1.
    return Upper(*left).unicode() - Upper(*right).unicode();
}

bool EqualsIgnoreCase(QStringView a, QStringView b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameIgnoringCase);
}

bool StartsWithIgnoreCase(QStringView text, QStringView prefix) {
    // A text shorter than the prefix is taken whole, and the unequal lengths then make the
    // comparison fail.
    return EqualsIgnoreCase(text.left(prefix.size()), prefix);
}

bool EndsWithIgnoreCase(QStringView text, QStringView suffix) {
    return EqualsIgnoreCase(text.right(suffix.size()), suffix);
}

qsizetype IndexOfIgnoreCase(QStringView text, QStringView part, qsizetype from) {
    if (from < 0 || from > text.size()) return -1;
    const auto found = std::search(text.begin() + from, text.end(), part.begin(), part.end(), SameIgnoringCase);
    // An empty part is found where the search starts, which may be the end: from 3 in "abc" gives
    // 3. For other parts, the end means that there is no match.
    return found == text.end() && !part.isEmpty() ? -1 : found - text.begin();
}

bool ContainsIgnoreCase(QStringView text, QStringView part) {
    return IndexOfIgnoreCase(text, part) >= 0;
}

QString EscapeUrl(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

std::optional<int> ParseInt(QStringView text) {
    bool valid = false;
    return IfValid(text.trimmed().toLatin1().toInt(&valid), valid);
}

std::optional<qint64> ParseInt64(QStringView text) {
    bool valid = false;
    return IfValid(text.trimmed().toLatin1().toLongLong(&valid), valid);
}

std::optional<double> ParseDouble(QStringView text) {
    bool valid = false;
    // QByteArray converts by the C locale, whatever the user's is. The value gets its own
    // statement because the validity test below reads both results.
    const double value = text.trimmed().toLatin1().toDouble(&valid);
    // The conversion also accepts "inf" and "nan", which are refused here.
    return IfValid(value, valid && std::isfinite(value));
}

QString FormatFixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QString BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace tovrel
