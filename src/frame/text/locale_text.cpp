/*
 * Translates English texts through one table per language, and formats templates, plurals, numbers
 * and lists for the current language. The lookups go through Get, which loads a table from its
 * JSON resource on first need and gives null when there is none; the callers that return a text
 * then fall back on the English they were given. The tables and the current language are shared by
 * the whole program until ResetStatics drops them.
 */
#include "frame/text/locale_text.h"

#include <algorithm>
#include <map>

#include <QLocale>
#include <QRegularExpression>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/plural_forms.h"
#include "engine/platform/device.h"
#include "engine/scene/startup.h"
#include "frame/text/app_languages.h"

namespace tovrel {
namespace {

/// A language without a readable resource is recorded too, so that it is tried and reported once.
std::map<QString, std::optional<LocaleText::Table>> tables;
std::optional<QString> language;

const StartupHook resetHook(StartupPhase::Registration, &LocaleText::ResetStatics);

/// The app's codes that are not those of the locale whose numbers they use.
const QHash<QString, QString> NumberLocales{{"jp", "ja"}, {"ph", "fil"}, {"zh", "zh_CN"}, {"pt", "pt_PT"}};

// Builds a hash by running `read` on each member. An exception from `read` passes through, so one
// bad member rejects the whole section. With ReadTexts as `read`, the result is a hash of hashes,
// as "rope" needs.
template <class Read>
auto ReadMembers(const Json& object, Read read) {
    if (!object.is_object()) throw JsonError("expected an object");
    QHash<QString, decltype(read(object))> members;
    for (const auto& [name, value] : object.items()) members.insert(QString::fromStdString(name), read(value));
    return members;
}

QString ReadText(const Json& value) {
    if (value.is_structured()) throw JsonError("expected a text");
    return JsonScalarText(value);
}

QHash<QString, QString> ReadTexts(const Json& object) {
    return ReadMembers(object, ReadText);
}

LocaleText::SceneText ReadSceneText(const Json& pair) {
    return {ReadText(pair.at(0)), ReadText(pair.at(1))};
}

// All four sections are required: at() throws for a missing one, and the catch gives up the whole
// table, so no language is half loaded. A resource that does not exist gives nothing and no
// warning.
std::optional<LocaleText::Table> LoadTable(const QString& code) {
    try {
        const auto text = LoadTextResource("LocaleText/" + code);
        if (!text) return std::nullopt;
        const Json json = ParseJson(*text);
        return LocaleText::Table{ReadTexts(json.at("runtime")), ReadMembers(json.at("scene"), ReadSceneText),
                                 ReadMembers(json.at("rope"), ReadTexts), ReadTexts(json.at("ropeLabels"))};
    } catch (const std::exception& error) {
        Log::Warning("[LocaleText] " + code + " could not be read: " + ErrorText(error));
        return std::nullopt;
    }
}

}  // namespace

const QString& LocaleText::Language() {
    if (!language) SetLanguage(AppLanguages::Saved());
    return *language;
}

void LocaleText::SetLanguage(const QString& code) {
    language = AppLanguages::Resolve(code);
}

QString LocaleText::Display(const QString& english) {
    return For(Language(), english);
}

QString LocaleText::For(const QString& code, const QString& english) {
    const Table* table = english.isEmpty() ? nullptr : Get(code);
    return table ? table->Runtime.value(english, english) : english;
}

QString LocaleText::Template(const QString& englishTemplate, const std::vector<Value>& values) {
    return Fill(Display(englishTemplate), values);
}

// The key of the lookup is the whole text with its bars. The form is therefore picked from the
// translation, and the holes are filled last, in that form only.
QString LocaleText::Counted(const QString& englishForms, qint64 count, const std::vector<Value>& values) {
    return Fill(PluralForms::Pick(Language(), Display(englishForms), count), values);
}

QString LocaleText::Decimal(double value, int decimals, const QString& code) {
    // Codes outside NumberLocales go to QLocale as they are. In German, 1234.5 with one decimal
    // gives "1234,5", not "1.234,5".
    QLocale locale(NumberLocales.value(code, code));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString LocaleText::Fill(const QString& text, const std::vector<Value>& values) {
    static const QRegularExpression Hole(R"(\{([^{}]+)\})");

    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& hole : Hole.globalMatch(text)) {
        const auto value = std::ranges::find(values, hole.captured(1), &Value::name);
        // `copied` stays where it is, so the unfilled hole is copied as plain text with the next
        // piece.
        if (value == values.end()) continue;
        // With "{done}/{total}", 3 and 10, the first round appends "3" and moves `copied` to 6;
        // the second appends "/" and "10" and moves it to 14. Inserted values are not searched
        // again, so braces inside them stay.
        filled += text.mid(copied, hole.capturedStart() - copied) + value->text;
        copied = hole.capturedEnd();
    }
    return filled + text.mid(copied);
}

QString LocaleText::JoinList(const QStringList& items) {
    // Japanese and Chinese set items of a list apart with the enumeration comma, and no blank.
    const bool eastAsian = Language() == "jp" || Language() == "zh";
    return items.join(eastAsian ? QStringLiteral("\u3001") : QStringLiteral(", "));
}

bool LocaleText::HasTable(const QString& code) {
    return Get(AppLanguages::Normalize(code)) != nullptr;
}

std::optional<LocaleText::SceneText> LocaleText::SceneEntry(const QString& code, const QString& componentId) {
    const Table* table = Get(code);
    if (!table || !table->Scene.contains(componentId)) return std::nullopt;
    return table->Scene.value(componentId);
}

QString LocaleText::RopeField(const QString& id, const QString& field, const QString& english) {
    const Table* table = Get(Language());
    // An unknown id or field gives an empty text here, and so counts the same as an empty
    // translation. For and RopeLabel, in contrast, return an empty translation as it is.
    const QString text = table ? table->Rope.value(id).value(field) : QString();
    return text.isEmpty() ? english : text;
}

QString LocaleText::RopeLabel(const QString& english) {
    const Table* table = Get(Language());
    return table ? table->RopeLabels.value(english, english) : english;
}

bool LocaleText::IsSourceOrTranslation(const QString& english, const QString& text) {
    const auto translates = [&](const QString& code) {
        return AppLanguages::IsOffered(code) && For(code, english) == text;
    };
    return text == english || translates("jp") || translates("zh");
}

const LocaleText::Table* LocaleText::Get(const QString& code) {
    if (code.isEmpty() || code == u"en") return nullptr;
    auto entry = tables.find(code);
    // A std::map does not move its elements when others are added, so a returned pointer holds
    // until ResetStatics clears the map.
    if (entry == tables.end()) entry = tables.emplace(code, LoadTable(code)).first;
    return entry->second ? &*entry->second : nullptr;
}

void LocaleText::ResetStatics() {
    tables.clear();
    language.reset();
}

}  // namespace tovrel
