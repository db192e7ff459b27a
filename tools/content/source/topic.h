#pragma once

#include <map>

#include "content/source/text_file.h"

namespace tovrel::content {

inline const QString English = "en";
/// In the order of the text manifest.
inline const QStringList Languages{"en", "es", "ph", "pl", "fr", "it", "de", "pt", "sv", "ru", "jp", "zh"};

/// One English source file with its translations.
class Topic {
public:
    Topic() = default;
    /// Reads `pattern` below `root` once for each language, which stands for its "%1". Refuses a translation whose
    /// holes are not the English text's, or whose forms of a count are not those of its language.
    Topic(const QString& root, QString pattern);

    QString RelativePath(const QString& language) const { return pattern_.arg(language); }
    const TextFile& File(const QString& language) const { return files_.at(language); }
    const std::vector<TextEntry>& EnglishEntries() const { return File(English).Entries(); }

    /// The language's own entry for an English one, or none.
    const TextEntry* Translation(const QString& language, const TextEntry& english) const;
    /// The language's entry, else the English one, else an empty one.
    const TextEntry& Entry(const QString& language, const QString& section, const QString& key) const;
    const TextEntry& Entry(const QString& language, const TextEntry& english) const {
        return Entry(language, english.section, english.key);
    }

private:
    void CheckHoles(const TextFile& translation) const;
    /// A phrase that words a count has, in each language, one text for every count or one for each of its forms.
    void CheckForms(const QString& language) const;

    QString pattern_;
    std::map<QString, TextFile> files_;
};

}  // namespace tovrel::content
