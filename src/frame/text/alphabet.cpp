#include "frame/text/alphabet.h"

#include <memory>

#include <QCollator>
#include <QLocale>

#include "frame/text/app_languages.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

/// The app's own codes are not all the locale's.
QLocale LocaleOf(const QString& language) {
    const QString code = AppLanguages::Normalize(language);
    if (code == "jp") return QLocale(QLocale::Japanese);
    if (code == "ph") return QLocale(QLocale::Filipino);
    if (code == "zh") return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    return QLocale(code);
}

/// Making a collator costs far more than a comparison, and a sort makes thousands of them.
const QCollator& CollatorFor(const QString& language) {
    static QString madeFor;
    static std::unique_ptr<QCollator> collator;
    if (!collator || madeFor != language) {
        collator = std::make_unique<QCollator>(LocaleOf(language));
        collator->setCaseSensitivity(Qt::CaseInsensitive);
        madeFor = language;
    }
    return *collator;
}

}  // namespace

int Alphabet::Compare(const QString& language, QStringView a, QStringView b) {
    return CollatorFor(language).compare(a, b);
}

int Alphabet::Compare(QStringView a, QStringView b) {
    return Compare(LocaleText::Language(), a, b);
}

}  // namespace tovrel
