/*
 * Sorts the interface texts into three JSON shapes, picking each entry by the section it stands
 * under. All three functions walk the English entries topic by topic, so English decides which
 * keys can appear and a translation supplies only the wording. Where a translation is missing they
 * differ: one takes whatever entry the topic gives for the language, one drops the key, and the
 * rope type list reads nothing but English.
 */
#include "content/package/interface_documents.h"

#include "engine/io/json_record.h"

namespace tovrel::content {
namespace {

/// What follows `prefix` in the entry's heading.
std::string SectionName(const TextEntry& entry, const QString& prefix) {
    // `sliced` needs a section at least as long as the prefix, so callers test `startsWith` first.
    return entry.section.sliced(prefix.size()).toStdString();
}

}  // namespace

Json PageDocument(const InterfaceTexts& texts, const QString& language) {
    Json pages = Json::object();
    for (const Topic& topic : texts.Topics()) {
        for (const TextEntry& english : topic.EnglishEntries()) {
            const TextEntry& entry = topic.Entry(language, english);
            const std::string key = english.key.toStdString();
            if (english.section.startsWith(section::Page)) {
                pages[SectionName(english, section::Page)][key] = entry.Text();
            } else if (IsGroup(english)) {
                // A group's text is a list, and its first item is the label shown, so that list
                // must not be empty.
                pages[english.section == section::Types ? "type" : "category"][key] = entry.List().first();
            }
        }
    }
    return pages;
}

Json LocaleDocument(const InterfaceTexts& texts, const QString& language) {
    Json scene = Json::object();
    Json rope = Json::object();
    for (const Topic& topic : texts.Topics()) {
        for (const TextEntry& english : topic.EnglishEntries()) {
            const TextEntry* translated = topic.Translation(language, english);
            if (!translated) continue;
            if (english.section == section::Scene) {
                // Scene texts are pairs with the English first, while rope texts below are the
                // translation alone.
                scene[english.key.toStdString()] = Json::array({english.Text(), translated->Text()});
            } else if (english.section.startsWith(section::Rope)) {
                rope[SectionName(english, section::Rope)][english.key.toStdString()] = translated->Text();
            }
        }
    }
    return {{"runtime", ToJson(texts.Translated(language, section::Phrases))},
            {"scene", scene},
            {"rope", rope},
            {"ropeLabels", ToJson(texts.Translated(language, section::RopeLabels))}};
}

Json RopeTypeEntries(const InterfaceTexts& texts) {
    static const QStringList lists{"properties", "materialIds", "constructionIds", "useCategories"};
    Json byId = Json::object();
    for (const Topic& topic : texts.Topics()) {
        for (const TextEntry& field : topic.EnglishEntries()) {
            if (!field.section.startsWith(section::Rope)) continue;
            const std::string id = SectionName(field, section::Rope);
            // Indexing creates the object at a rope type's first field; later fields write the
            // same id again.
            byId[id]["id"] = id;
            byId[id][field.key.toStdString()] = lists.contains(field.key) ? ToJson(field.List()) : Json(field.Text());
        }
    }
    // Grouping by id was only needed to gather the fields, so the result is a plain array.
    Json entries = Json::array();
    for (const Json& entry : byId) entries.push_back(entry);
    return entries;
}

}  // namespace tovrel::content
