/*
 * Answers lookups by language, page and key from one JSON resource, which is read whole on the
 * first Get and kept until ResetStatics.
 */
#include "frame/text/new_ui_copy.h"

#include <optional>

#include <QHash>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "engine/scene/startup.h"

namespace tovrel {
namespace {

using Page = QHash<QString, QString>;
using Pages = QHash<QString, Page>;

/// By language; empty after a load that failed.
std::optional<QHash<QString, Pages>> catalogue;

const StartupHook resetHook(StartupPhase::Registration, &NewUICopy::ResetStatics);

/// Entries of another shape than a page of texts are left out.
Pages IndexPages(const Json& document) {
    Pages pages;
    for (const auto& [name, texts] : document.items()) {
        if (!texts.is_object()) continue;
        Page& page = pages[QString::fromStdString(name)];
        for (const auto& [key, text] : texts.items()) page.insert(QString::fromStdString(key), JsonScalarText(text));
    }
    return pages;
}

QHash<QString, Pages> LoadCatalogue() {
    QHash<QString, Pages> languages;
    try {
        // A missing resource counts as an empty object and gives no warning. After an exception,
        // the languages already inserted are still returned.
        const Json json = ParseJson(LoadTextResource("TovrelNewUICopy").value_or("{}"));
        if (!json.is_object()) throw JsonError("expected an object");
        for (const auto& [code, document] : json.items()) {
            languages.insert(QString::fromStdString(code), IndexPages(document));
        }
    } catch (const std::exception& error) {
        Log::Warning("New UI translations could not be read: " + ErrorText(error));
    }
    return languages;
}

}  // namespace

QString NewUICopy::Get(const QString& language, const QString& page, const QString& key, const QString& fallback) {
    // The optional is set even if the load failed, so the resource is not read again on each
    // lookup.
    if (!catalogue) catalogue = LoadCatalogue();
    // Each value() gives an empty default, so an unknown language, page or key ends in the same
    // blank test and yields `fallback`.
    const QString text = catalogue->value(language).value(page).value(key);
    return IsBlank(text) ? fallback : text;
}

void NewUICopy::ResetStatics() {
    catalogue.reset();
}

}  // namespace tovrel
