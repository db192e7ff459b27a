/*
 * Finds the caption of a step in JSON documents, one for the chosen language and an English one.
 * LoadStepTextDb reads them up front, and TryGetStepText asks the language's own document first
 * and the English one when that gives only blank text.
 */
#include "player/necktie/necktie_captions.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "frame/text/app_languages.h"

namespace tovrel {
namespace {

// Tries the id as given, trimmed, in lower case and last in upper case. A JSON null counts as
// absent, so the search goes on past it.
const Json& CaptionsOfKnot(const Json& document, const QString& knotId) {
    const QString trimmed = knotId.trimmed();
    for (const QString& key : {knotId, trimmed, ToLowerInvariant(trimmed)}) {
        if (const Json& value = JsonMember(document, key); !value.is_null()) return value;
    }
    return JsonMember(document, ToUpperInvariant(trimmed));
}

// A missing resource is a normal outcome and gives nothing, while a document that is not an object
// throws, which costs LoadStepTextDb both languages.
std::optional<Json> ReadDocument(const QString& resource) {
    const std::optional<QString> text = LoadTextResource(resource);
    if (!text) return std::nullopt;
    std::optional<Json> document(std::in_place, ParseJson(*text));
    if (!document->is_object()) throw JsonError("The captions are not an object.");
    return document;
}

}  // namespace

QString NormalizeStepTextLanguage(const QString& lang) {
    if (lang.isEmpty()) return "en";
    const QString code = AppLanguages::Normalize(lang);
    return QStringList{"ph", "tl", "tagalog", "filipino"}.contains(code) ? "fil" : code;
}

QString LookupStepText(const Json& document, const QString& knotId, const QString& view, int stepNumber) {
    const Json& knot = CaptionsOfKnot(document, knotId);
    const Json& steps = knot.is_object() ? JsonMember(knot, knot.contains(view.toStdString()) ? view : "steps") : knot;
    // Steps count from 1 and the array from 0, so step 3 reads element 2. A null or a wrongly
    // shaped knot also ends here, with an empty text.
    if (!steps.is_array() || stepNumber < 1 || std::cmp_greater(stepNumber, steps.size())) return {};
    return JsonScalarText(steps[stepNumber - 1]);
}

NecktieCaptions NecktieCaptions::LoadStepTextDb(const QString& resource, const QString& language) {
    if (resource.isEmpty()) return {};
    try {
        NecktieCaptions captions;
        captions.englishStepTextDb_ = ReadDocument(resource);
        const QString code = NormalizeStepTextLanguage(language);
        if (code != "en") captions.stepTextDb_ = ReadDocument(resource + "-" + code);
        // IsLoaded looks at this document alone, so the English one is copied here when English
        // was asked for or the language has no resource.
        if (!captions.IsLoaded()) captions.stepTextDb_ = captions.englishStepTextDb_;
        if (!captions.IsLoaded()) Log::Warning("[necktieloader] Step text resource not found: " + resource);
        return captions;
    } catch (const JsonError& error) {
        Log::Error("[necktieloader] Failed to parse step text JSON: " + ErrorText(error));
        return {};
    }
}

std::optional<QString> NecktieCaptions::TryGetStepText(const QString& knotId, const QString& view,
                                                       int stepNumber) const {
    for (const std::optional<Json>* document : {&stepTextDb_, &englishStepTextDb_}) {
        if (!document->has_value()) continue;
        if (QString text = LookupStepText(**document, knotId, view, stepNumber); !IsBlank(text)) return text;
    }
    return std::nullopt;
}

}  // namespace tovrel
