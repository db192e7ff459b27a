/*
 * Holds one text file per language and checks each translation against the English file as it is
 * read, matching entries by section and key. A translated entry without an English counterpart
 * passes these checks. For a missing translation, Translation gives null, while Entry falls back
 * to the English text.
 */
#include "content/source/topic.h"

#include <QRegularExpression>

#include "content/source/interface_texts.h"
#include "engine/io/plural_forms.h"

namespace tovrel::content {
namespace {

/// The distinct holes of a text, sorted: a translation may put them in another order.
QStringList Holes(const QString& text) {
    static const QRegularExpression hole(R"(\{[^{}]+\})");
    QStringList holes;
    if (!text.contains('{')) return holes;
    for (const QRegularExpressionMatch& match : hole.globalMatch(text)) holes.append(match.captured());
    holes.sort();
    holes.removeDuplicates();
    return holes;
}

/// The forms of a counted phrase; 1 for any other text.
qsizetype FormCount(const TextEntry& entry) {
    // "{n} knot | {n} knots" counts as 2 forms. In other sections a bar may separate the items of
    // a list, so only phrases are counted.
    return entry.section == section::Phrases ? entry.raw.count(" | ") + 1 : 1;
}

}  // namespace

Topic::Topic(const QString& root, QString pattern) : pattern_(std::move(pattern)) {
    for (const QString& language : Languages) {
        // English must stay first in Languages: both checks compare with the English file, and
        // File() throws for a language that has not been read yet.
        files_[language] = TextFile::Read(root + '/' + RelativePath(language));
        CheckHoles(File(language));
        CheckForms(language);
    }
}

void Topic::CheckForms(const QString& language) const {
    const TextFile& file = File(language);
    for (const TextEntry& entry : file.Entries()) {
        const TextEntry* english = File(English).Find(entry.section, entry.key);
        if (!english || FormCount(*english) == 1) continue;
        const qsizetype wanted = PluralForms::Count(language);
        // The English file goes through this check as well, so a wrong English phrase is refused
        // before its translations are read.
        if (FormCount(*english) != PluralForms::Count(English)) {
            file.Refuse(entry, "needs the English forms for one and for other counts, and no more");
        }
        if (FormCount(entry) != 1 && FormCount(entry) != wanted) {
            file.Refuse(entry, QString("has %1 forms of a count, but the language has %2, or one for every count")
                                   .arg(FormCount(entry))
                                   .arg(wanted));
        }
    }
}

void Topic::CheckHoles(const TextFile& translation) const {
    for (const TextEntry& entry : translation.Entries()) {
        const TextEntry* english = File(English).Find(entry.section, entry.key);
        // Only distinct holes are compared, so "{total}: {count}" matches "{count} of {total}",
        // and a hole may recur in each form of a count.
        if (english && Holes(entry.raw) != Holes(english->raw)) {
            translation.Refuse(entry, QString("has the holes [%1], but the English text has [%2]")
                                          .arg(Holes(entry.raw).join(' '), Holes(english->raw).join(' ')));
        }
    }
}

const TextEntry* Topic::Translation(const QString& language, const TextEntry& english) const {
    return File(language).Find(english.section, english.key);
}

const TextEntry& Topic::Entry(const QString& language, const QString& section, const QString& key) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const TextEntry none;
    const TextEntry* entry = File(language).Find(section, key);
    if (!entry) entry = File(English).Find(section, key);
    return entry ? *entry : none;
}

}  // namespace tovrel::content
