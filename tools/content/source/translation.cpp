/*
 * Writes the texts that a language lacks as a worksheet, merges a filled-in worksheet into the
 * source files, and refuses content that is not complete. MissingTexts and RequireComplete both
 * rest on Gaps, so they agree on what is missing. MergeWorksheet works on the files alone and
 * needs no Sources; holes and forms of a count are compared with the English when the content is
 * next read.
 */
#include "content/source/translation.h"

#include <algorithm>

#include <QRegularExpression>

#include "content/content_error.h"
#include "content/files.h"
#include "engine/io/files.h"

namespace tovrel::content {
namespace {

// No entry can be mistaken for this mark: its key would contain a space, which TextFile refuses.
const QString FileMark = "=== ";

std::vector<const Topic*> AllTopics(const Sources& sources) {
    std::vector<const Topic*> topics;
    for (const Topic& topic : sources.Interface().Topics()) topics.push_back(&topic);
    for (const KnotSource& knot : sources.Catalogue()) topics.push_back(&knot.texts);
    for (const KnotSource& knot : sources.Drafts()) topics.push_back(&knot.texts);
    return topics;
}

// The topic belongs to the Sources it was gathered from, which must outlive the gap.
struct Gap {
    const Topic* topic;
    std::vector<TextEntry> entries;
};

std::vector<Gap> Gaps(const Sources& sources, const QString& language) {
    std::map<QString, PhraseBook> books;
    for (const QString& kind : {section::Phrases, section::RopeLabels}) {
        books[kind] = sources.Interface().Translated(language, kind);
    }
    // A phrase is asked for once, however many files list it.
    const auto isNeeded = [&](const Topic& topic, const TextEntry& english) {
        const auto book = books.find(english.section);
        // A phrase is known by its English text, not its key. emplace succeeds only for a text
        // that is not in the book, and leaves an empty translation there so that later topics do
        // not ask for it again.
        if (book != books.end()) return book->second.emplace(english.Text(), QString()).second;
        return IsTranslatable(english) && !topic.Translation(language, english);
    };

    std::vector<Gap> gaps;
    for (const Topic* topic : AllTopics(sources)) {
        Gap gap{topic, {}};
        for (const TextEntry& english : topic->EnglishEntries()) {
            if (!english.raw.isEmpty() && isNeeded(*topic, english)) gap.entries.push_back(english);
        }
        if (!gap.entries.empty()) gaps.push_back(std::move(gap));
    }
    return gaps;
}

void MergeInto(const QString& path, const TextFile& additions) {
    std::vector<TextEntry> entries = TextFile::Read(path).Entries();
    for (const TextEntry& added : additions.Entries()) {
        const auto same = std::ranges::find_if(
            entries, [&](const TextEntry& entry) { return entry.section == added.section && entry.key == added.key; });
        // A known entry is replaced where it stands and a new one goes last, so a merge does not
        // reorder the entries within a section.
        if (same == entries.end()) {
            entries.push_back(added);
        } else {
            *same = added;
        }
    }
    WriteIfChanged(path, FormatEntries(entries).toUtf8());
}

bool IsTranslationPath(const QString& path) {
    // English is first in Languages and is left out, so a worksheet cannot replace the English
    // texts: "knots/bowline/es.txt" passes, "knots/bowline/en.txt" does not.
    static const QString language = "(" + Languages.sliced(1).join('|') + ")";
    // The names may hold neither dots nor slashes, so a path with "../" does not match.
    static const QRegularExpression pattern(QString(R"(^(knots/[\w-]+/%1|interface/%1/[\w-]+)\.txt$)").arg(language));
    return pattern.match(path).hasMatch();
}

void RefuseLeftovers(const Topic& topic, const QString& language) {
    for (const TextEntry& entry : topic.File(language).Entries()) {
        if (!topic.File(English).Find(entry.section, entry.key)) {
            topic.File(language).Refuse(entry, "translates no English text");
        }
    }
}

}  // namespace

QString MissingTexts(const Sources& sources, const QString& language) {
    // Checked first, since a Topic has files for these languages only.
    if (!Languages.contains(language)) throw ContentError("the languages are: " + Languages.join(' '));
    QString worksheet;
    for (const Gap& gap : Gaps(sources, language)) {
        worksheet += FileMark + gap.topic->RelativePath(language) + '\n' + FormatEntries(gap.entries);
    }
    return worksheet;
}

void MergeWorksheet(const QString& root, const QString& worksheetPath) {
    const QStringList lines = Files::ReadText(worksheetPath).split('\n');
    const auto isMark = [](const QString& line) { return line.startsWith(FileMark); };

    // All is parsed before anything is written.
    std::vector<std::pair<QString, TextFile>> files;
    for (auto mark = std::ranges::find_if(lines, isMark); mark != lines.end();) {
        const int number = int(mark - lines.begin()) + 1;
        const QString path = mark->sliced(FileMark.size()).trimmed();
        if (!IsTranslationPath(path)) throw ContentError(worksheetPath, number, path + " is no translation file");
        const auto next = std::find_if(mark + 1, lines.end(), isMark);
        files.emplace_back(path, TextFile(worksheetPath, QStringList(mark + 1, next).join('\n'), number + 1));
        mark = next;
    }
    if (files.empty()) throw ContentError(worksheetPath + ": no line starts with \"" + FileMark + "\"");
    for (const auto& [path, additions] : files) MergeInto(root + '/' + path, additions);
}

void RequireComplete(const Sources& sources) {
    QStringList problems;
    for (const KnotSource& knot : sources.Drafts()) problems.append(knot.slug + " has no diagram");
    for (const QString& language : Languages) {
        // English yields no gaps, as each of its entries is its own translation.
        for (const Gap& gap : Gaps(sources, language)) {
            QStringList keys;
            for (const TextEntry& entry : gap.entries) keys.append(entry.key);
            problems.append(gap.topic->RelativePath(language) + " lacks " + keys.join(", "));
        }
        // This throws at the first leftover, before the collected problems are reported.
        for (const Topic& topic : sources.Interface().Topics()) RefuseLeftovers(topic, language);
    }
    if (!problems.isEmpty()) throw ContentError(problems.join('\n'));
}

}  // namespace tovrel::content
