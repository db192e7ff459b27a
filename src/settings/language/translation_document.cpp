/*
 * Turns the JSON text of one language into a list of pages, and gives up on the whole document at
 * the first page that cannot be used. A page holding a value that is neither text nor null and a
 * page left without texts both come back as an empty map, so a single emptiness test covers the
 * two cases.
 */
#include "settings/language/translation_document.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace tovrel {
namespace {

std::optional<Json> ParseObject(const QString& text) {
    try {
        Json root = ParseJson(text);
        if (!root.is_object()) throw JsonError("the document is not an object");
        return root;
    } catch (const JsonError& error) {
        Log::Error("[Lang] JSON parse error: " + ErrorText(error));
        return std::nullopt;
    }
}

/// Empty if the page is not sound.
QMap<QString, QString> TextsOf(const Json& page) {
    if (!page.is_object()) return {};
    QMap<QString, QString> texts;
    for (const auto& field : page.items()) {
        if (field.value().is_null()) continue;
        if (!field.value().is_string()) return {};
        texts.insert(QString::fromStdString(field.key()), field.value().get<QString>());
    }
    return texts;
}

}  // namespace

std::optional<TranslationDocument> ParseTranslationJson(const QString& json) {
    // Empty text is turned away before parsing, so it gives none without a log line.
    const std::optional<Json> root = json.isEmpty() ? std::nullopt : ParseObject(json);
    if (!root || root->empty()) return std::nullopt;

    TranslationDocument document;
    for (const auto& page : root->items()) {
        document.push_back({QString::fromStdString(page.key()), TextsOf(page.value())});
        if (document.back().texts.isEmpty()) return std::nullopt;
    }
    return document;
}

}  // namespace tovrel
