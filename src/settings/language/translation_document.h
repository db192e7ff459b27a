#pragma once

#include <optional>
#include <vector>

#include <QMap>
#include <QString>

namespace tovrel {

struct TranslatedPage {
    QString name;
    /// By key; never empty.
    QMap<QString, QString> texts;

    friend bool operator==(const TranslatedPage&, const TranslatedPage&) = default;
};

/// The interface texts of one language, in the order of their source.
using TranslationDocument = std::vector<TranslatedPage>;

/// Reads an object of pages that are objects of texts, skipping null texts. It is all or nothing: an empty object or
/// a value of any other kind gives none. Only text that is no JSON object is logged.
std::optional<TranslationDocument> ParseTranslationJson(const QString& json);

}  // namespace tovrel
