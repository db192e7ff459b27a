/*
 * Loads each English interface file with its translations as one Topic and answers lookups across
 * all of them. The constructor reads everything first, then checks the groups in every language
 * and the sections of the English files; the lookups rely on those checks having passed. The
 * groups sit at the front of topics_, which decides who wins when two files word the same English.
 */
#include "content/source/interface_texts.h"

#include <QDir>
#include <QSet>

#include "content/content_error.h"

namespace tovrel::content {
namespace {

const QString GroupsFile = "groups.txt";

/// Whether the app finds the entry by its section and key, which must then mean one text in all files.
bool IsFoundByKey(const TextEntry& entry) {
    return entry.section == section::Scene || entry.section == section::Captions ||
           entry.section.startsWith(section::Page) || entry.section.startsWith(section::Rope);
}

// The key of such an entry only pairs it with its translation, so two files may use one key for
// different phrases.
bool IsFoundByEnglish(const TextEntry& entry) {
    return entry.section == section::Phrases || entry.section == section::RopeLabels;
}

}  // namespace

bool IsGroup(const TextEntry& entry) {
    return entry.section == section::Categories || entry.section == section::Types;
}

bool IsTranslatable(const TextEntry& entry) {
    static const QSet<QString> ropeTexts{"title",      "shortName",     "clue",        "description",
                                         "benefit",    "downsides",     "identity",    "uses",
                                         "limitation", "propertyScope", "onlineLabel", "onlineNote"};
    // "rope-labels" has a hyphen where section::Rope has a space, so its entries count as
    // translatable whatever their key.
    return !entry.section.startsWith(section::Rope) || ropeTexts.contains(entry.key);
}

InterfaceTexts::InterfaceTexts(const QString& root) {
    QStringList names = QDir(root + "/interface/" + English).entryList({"*.txt"}, QDir::Files, QDir::Name);
    // Moving the name to the front, or adding it when the folder lacks it, keeps topics_ from
    // being empty, which Groups() needs. A missing file reads as one without entries.
    names.removeAll(GroupsFile);
    names.prepend(GroupsFile);
    for (const QString& name : names) topics_.emplace_back(root, "interface/%1/" + name);

    for (const QString& language : Languages) CheckGroups(language);
    CheckEnglishSections();
}

void InterfaceTexts::CheckGroups(const QString& language) const {
    const TextFile& file = Groups().File(language);
    QSet<QString> names;
    for (const TextEntry& entry : file.Entries()) {
        if (!IsGroup(entry)) continue;
        if (!HasGroup(entry.section, entry.key)) file.Refuse(entry, "is not among the English " + entry.section);
        const QStringList texts = entry.List();
        // List() drops empty items, so "Loops |" counts as one text and is refused. GroupName and
        // Translated index into the list without a check because of this.
        if (texts.size() != 2) file.Refuse(entry, "needs \"name | description\"");
        // The app finds a description by its name.
        if (names.contains(texts.first())) file.Refuse(entry, "has the name of another category or type");
        names.insert(texts.first());
    }
}

void InterfaceTexts::CheckEnglishSections() const {
    QHash<std::pair<QString, QString>, QString> seen;
    for (const Topic& topic : topics_) {
        const TextFile& file = topic.File(English);
        for (const TextEntry& entry : file.Entries()) {
            if (IsFoundByEnglish(entry) || (IsGroup(entry) && &topic == &Groups())) continue;
            if (!IsFoundByKey(entry)) file.Refuse(entry, "stands in the unknown section [" + entry.section + "]");
            const std::pair place(entry.section, entry.key);
            // The first entry at a place is compared with itself through the default value and
            // passes; later ones must repeat its raw text exactly.
            if (seen.value(place, entry.raw) != entry.raw) file.Refuse(entry, "has another text in another file");
            seen.insert(place, entry.raw);
        }
    }
}

bool InterfaceTexts::HasGroup(const QString& kind, const QString& key) const {
    return Groups().File(English).Find(kind, key) != nullptr;
}

// The key must be one that HasGroup accepts: for an unknown one Entry gives an empty entry, whose
// list has no first item.
QString InterfaceTexts::GroupName(const QString& language, const QString& kind, const QString& key) const {
    return Groups().Entry(language, kind, key).List().first();
}

PhraseBook InterfaceTexts::Translated(const QString& language, const QString& kind) const {
    PhraseBook book;
    for (const Topic& topic : topics_) {
        for (const TextEntry& english : topic.EnglishEntries()) {
            const TextEntry* translated = topic.Translation(language, english);
            if (!translated) continue;
            if (english.section == kind) {
                book.emplace(english.Text(), translated->Text());
            } else if (IsGroup(english) && kind == section::Phrases) {
                for (int i : {0, 1}) book.emplace(english.List().at(i), translated->List().at(i));
            }
        }
    }
    return book;
}

QString InterfaceTexts::Caption(const QString& language, const QString& key) const {
    for (const Topic& topic : topics_) {
        // The first file with the caption also supplies the translation; when it has none in the
        // language, Entry falls back to its English.
        if (const TextEntry* english = topic.File(English).Find(section::Captions, key)) {
            return topic.Entry(language, *english).Text();
        }
    }
    throw ContentError("no interface file has the caption \"" + key + "\"");
}

}  // namespace tovrel::content
