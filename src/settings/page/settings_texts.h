#pragma once

#include "frame/text/ui_language_mapper.h"
#include "settings/page/settings_references.h"
#include "settings/widgets/settings_label.h"

namespace tovrel {

/// Keeps the labels of the settings page in the current language.
class SettingsTexts {
public:
    explicit SettingsTexts(const SettingsReferences& page) : page_(page) {}

    /// Finds the UI text table, which is optional, and the page's marked labels.
    void Bind();
    const std::vector<Ref<SettingsLabel>>& Labels() const { return labels_; }

    QString Copy(const QString& key, const QString& fallback) const;
    /// For a key of SettingsCopy::English.
    QString Copy(const QString& key) const;
    /// True if any label changed.
    bool RefreshTranslatedText() const;

private:
    Label* ExistingLabel(const QString& key) const;
    std::optional<QString> TextFor(const SettingsLabel& marker) const;

    const SettingsReferences& page_;
    Ref<UILanguageMapper> languageMapper_;
    std::vector<Ref<SettingsLabel>> labels_;
};

}  // namespace tovrel
