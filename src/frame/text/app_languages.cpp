/*
 * Reduces language codes to one spelling, so that they can be compared with the languages of the
 * bundled text.
 */
#include "frame/text/app_languages.h"

#include <algorithm>

#include <QStringList>

#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "model/content_manifest.h"

namespace tovrel {

QString AppLanguages::Normalize(const QString& code) {
    static const QStringList Japanese{"ja", "jpn", "ja-jp"};
    static const QStringList Chinese{"zh-cn", "zh-sg", "zh-hans", "zh-hans-cn", "zh-hans-sg"};

    if (code.isEmpty()) return "en";
    // The lists above hold lower-case codes with hyphens, so this must come first: "zh_CN" becomes
    // "zh-cn" and then "zh", while "pt_BR" stays "pt-br".
    QString plain = ToLowerInvariant(code.trimmed().replace(u'_', u'-'));
    if (Japanese.contains(plain)) return "jp";
    if (Chinese.contains(plain)) return "zh";
    return plain;
}

bool AppLanguages::IsOffered(const QString& code) {
    const QString language = Normalize(code);
    // English counts as offered even when the manifest does not list it, which makes it a valid
    // fallback for Resolve.
    return language == "en" || std::ranges::any_of(BundledTextManifest::Hashes, [&](const auto& edition) {
               return language == QLatin1String(edition.language);
           });
}

QString AppLanguages::Resolve(const QString& code) {
    const QString language = Normalize(code);
    return IsOffered(language) ? language : "en";
}

QString AppLanguages::Saved() {
    return Preferences::GetString(PrefKey, "en");
}

}  // namespace tovrel
