#pragma once

#include <span>
#include <vector>

#include <QHash>
#include <QStringList>

namespace tovrel::content {

/// One `key: text` line.
struct TextEntry {
    QString section;
    QString key;
    QString raw;  ///< As written, escapes included.
    int line = 0;

    QString Text() const;
    /// The items between its bars.
    QStringList List() const;
};

/// A source file in the syntax that content/README.md describes.
class TextFile {
public:
    TextFile() = default;
    /// `path` and `firstLine` say where the text comes from, for messages.
    TextFile(QString path, const QString& text, int firstLine = 1);
    /// A file that does not exist is an empty one.
    static TextFile Read(const QString& path);

    const QString& Path() const { return path_; }
    const std::vector<TextEntry>& Entries() const { return entries_; }
    const TextEntry* Find(const QString& section, const QString& key) const;
    /// The entry of a key outside any section, which must be there and not be empty.
    const TextEntry& Require(const QString& key) const;

    [[noreturn]] void Refuse(const TextEntry& entry, const QString& reason) const;

private:
    void Add(TextEntry entry);

    QString path_;
    std::vector<TextEntry> entries_;
    QHash<std::pair<QString, QString>, size_t> index_;
};

/// The source text of `entries`, those outside any section first.
QString FormatEntries(std::span<const TextEntry> entries);

}  // namespace tovrel::content
