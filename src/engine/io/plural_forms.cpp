#include "engine/io/plural_forms.h"

#include <QStringList>

namespace tovrel::PluralForms {
namespace {

const QString Separator = QStringLiteral(" | ");

/// The Slavic rule: 1, 21, 31 … (Russian) or 1 alone (Polish); then 2–4, 22–24 …; then the rest, 11–14 included.
int Slavic(qint64 n, bool onlyOneIsOne) {
    const qint64 last = n % 10;
    const qint64 lastTwo = n % 100;
    if (onlyOneIsOne ? n == 1 : last == 1 && lastTwo != 11) return 0;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return 1;
    return 2;
}

}  // namespace

int Count(const QString& language) {
    if (language == u"jp" || language == u"zh") return 1;
    if (language == u"ru" || language == u"pl") return 3;
    return 2;
}

int Of(const QString& language, qint64 n) {
    n = n < 0 ? -n : n;
    if (Count(language) == 1) return 0;
    if (language == u"ru") return Slavic(n, false);
    if (language == u"pl") return Slavic(n, true);
    // French counts 0 as one; Filipino uses its plural only after numbers ending in 4, 6 or 9.
    if (language == u"fr") return n <= 1 ? 0 : 1;
    if (language == u"ph") return n % 10 == 4 || n % 10 == 6 || n % 10 == 9 ? 1 : 0;
    return n == 1 ? 0 : 1;
}

QString Pick(const QString& language, const QString& forms, qint64 n) {
    if (!forms.contains(Separator)) return forms;
    const QStringList all = forms.split(Separator);
    // Forms that are not the language's own are the English ones it falls back on.
    const int form = all.size() == Count(language) ? Of(language, n) : Of("en", n);
    return all.at(std::min<qsizetype>(form, all.size() - 1));
}

}  // namespace tovrel::PluralForms
