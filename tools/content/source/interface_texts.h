#pragma once

#include "content/source/topic.h"

namespace tovrel::content {

/// The headings of an interface file.
namespace section {
inline const QString Categories = "categories";
inline const QString Types = "types";
inline const QString Phrases = "phrases";
inline const QString Scene = "scene";
inline const QString RopeLabels = "rope-labels";
inline const QString Captions = "captions";
/// These two are followed by a name.
inline const QString Page = "page ";
inline const QString Rope = "rope ";
}  // namespace section

/// English text to translated text.
using PhraseBook = std::map<QString, QString>;

/// Everything in content/interface/.
class InterfaceTexts {
public:
    explicit InterfaceTexts(const QString& root);

    /// The groups come first, so their names outrank any other phrase of the same English.
    const std::vector<Topic>& Topics() const { return topics_; }
    const Topic& Groups() const { return topics_.front(); }

    /// `kind` is section::Categories or section::Types.
    bool HasGroup(const QString& kind, const QString& key) const;
    QString GroupName(const QString& language, const QString& kind, const QString& key) const;

    /// What has been translated of section::Phrases, groups included, or of section::RopeLabels.
    PhraseBook Translated(const QString& language, const QString& kind) const;
    /// A necktie caption, which must exist in English.
    QString Caption(const QString& language, const QString& key) const;

private:
    void CheckGroups(const QString& language) const;
    void CheckEnglishSections() const;

    std::vector<Topic> topics_;
};

bool IsGroup(const TextEntry& entry);
/// False for the fields of a rope type that are the same in every language.
bool IsTranslatable(const TextEntry& entry);

}  // namespace tovrel::content
