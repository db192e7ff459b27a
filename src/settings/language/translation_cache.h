#pragma once

#include <map>

#include "engine/scene/routine.h"
#include "settings/language/translation_document.h"

namespace tovrel {

/// The translations that came from the knot API host: in memory, and one file a language. It is only asked about a
/// language whose packaged edition is missing.
class TranslationCache {
public:
    /// Creates the folder of the files.
    void Open();

    /// What is in memory, or null.
    const TranslationDocument* Find(const QString& language) const;
    /// Takes the language's file into memory if it is a translation. True if the file held any text at all.
    Async<bool> ReadFile(QString language);
    /// Asks the host once. True if it sent a translation other than the one held, which then replaces it.
    Async<bool> Fetch(QString language);

private:
    QString PathOf(const QString& language) const;
    bool Remember(const QString& language, const QString& json);

    QString cacheFolder_;
    std::map<QString, TranslationDocument> parsedTranslations_;
    std::map<QString, QString> rawJsonCache_;
};

}  // namespace tovrel
