/*
 * Parses "key: text" lines under optional "[section]" headings, and writes entries back in the
 * same syntax. Entries keep their text raw, and escapes are resolved only in Text() and List(), so
 * what was read can be written again unchanged. Only the constructor adds entries, so a pointer
 * from Find holds until the TextFile is assigned to, moved from or destroyed.
 */
#include "content/source/text_file.h"

#include "content/content_error.h"
#include "engine/io/files.h"

namespace tovrel::content {
namespace {

// "a\sb\|c" becomes "a b|c", and a lone backslash at the end stays. Lines are trimmed when read,
// so "\s" is how a text keeps a space at either end.
QString Unescape(QStringView raw) {
    QString text;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        const QChar escaped = raw[++i];
        text += escaped == 'n' ? QChar('\n') : escaped == 's' ? QChar(' ') : escaped;
    }
    return text;
}

}  // namespace

QString TextEntry::Text() const {
    return raw.contains('\\') ? Unescape(raw) : raw;
}

QStringList TextEntry::List() const {
    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= raw.size(); ++i) {
        // Skips the escaped character so that "\|" does not split. A backslash in last place is
        // not skipped over, or i would jump past raw.size() and the last item would be lost.
        if (i + 1 < raw.size() && raw[i] == '\\') {
            ++i;
        } else if (i == raw.size() || raw[i] == '|') {
            // Trimming before unescaping keeps the spaces that were written as "\s".
            const QStringView item = QStringView(raw).sliced(start, i - start).trimmed();
            if (!item.isEmpty()) items.append(Unescape(item));
            start = i + 1;
        }
    }
    return items;
}

TextFile::TextFile(QString path, const QString& text, int firstLine) : path_(std::move(path)) {
    QString section;
    int number = firstLine - 1;
    for (const QStringView untrimmed : QStringView(text).split('\n')) {
        ++number;
        const QStringView line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1, line.size() - 2).toString().simplified();
            continue;
        }
        // The first colon ends the key, so "clue: Note: tight" gives "clue" and "Note: tight".
        const qsizetype colon = line.indexOf(':');
        if (colon < 1 || line.first(colon).contains(' ')) {
            throw ContentError(path_, number, "expected \"key: text\" or \"[section]\"");
        }
        Add({section, line.first(colon).toString(), line.sliced(colon + 1).trimmed().toString(), number});
    }
}

TextFile TextFile::Read(const QString& path) {
    return TextFile(path, Files::Exists(path) ? Files::ReadText(path) : QString());
}

void TextFile::Add(TextEntry entry) {
    if (const TextEntry* earlier = Find(entry.section, entry.key)) {
        Refuse(entry, QString("is already given on line %1").arg(earlier->line));
    }
    // The index holds positions, not pointers, since entries_ moves its elements as it grows.
    index_.insert({entry.section, entry.key}, entries_.size());
    entries_.push_back(std::move(entry));
}

const TextEntry* TextFile::Find(const QString& section, const QString& key) const {
    const auto found = index_.find({section, key});
    return found == index_.end() ? nullptr : &entries_[*found];
}

const TextEntry& TextFile::Require(const QString& key) const {
    const TextEntry* entry = Find({}, key);
    if (!entry || entry->raw.isEmpty()) throw ContentError(QString("%1: \"%2\" is missing").arg(path_, key));
    return *entry;
}

void TextFile::Refuse(const TextEntry& entry, const QString& reason) const {
    throw ContentError(path_, entry.line, QString("\"%1\" %2").arg(entry.key, reason));
}

QString FormatEntries(std::span<const TextEntry> entries) {
    // The empty section goes first, because a line below a heading would be read as part of that
    // section.
    QStringList sections{QString()};
    QHash<QString, QString> lines;
    for (const TextEntry& entry : entries) {
        if (!sections.contains(entry.section)) sections.append(entry.section);
        lines[entry.section] += (entry.key + ": " + entry.raw).trimmed() + '\n';
    }
    QString text;
    for (const QString& section : sections) {
        if (!section.isEmpty()) text += (text.isEmpty() ? "[" : "\n[") + section + "]\n";
        text += lines[section];
    }
    return text;
}

}  // namespace tovrel::content
