/*
 * Puts text in the current language on the page's marked labels and on the sensitivity label.
 * Bind() has to run first: it collects the markers that RefreshTranslatedText() walks, and
 * TextFor() picks the text of each.
 */
#include "settings/page/settings_texts.h"

#include "engine/scene/scene.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/text/locale_text.h"
#include "settings/page/settings_copy.h"

namespace tovrel {

void SettingsTexts::Bind() {
    languageMapper_ = Scene::Find<UILanguageMapper>();
    const auto markers =
        page_.settingsPanel->Find(page_.ContentName)->GetAllInChildren<SettingsLabel>(Inactive::Include);
    labels_.assign(markers.begin(), markers.end());
    for (const SettingsLabel* marker : markers) {
        if (marker->sizeSpecimen) page_.textSizing->ExcludeSpecimen(marker->Text());
    }
    RefreshTranslatedText();
}

QString SettingsTexts::Copy(const QString& key, const QString& fallback) const {
    // The fallback is translated first, so the UI table is handed a local default, which also
    // serves alone when there is no table.
    const QString translated = LocaleText::Display(fallback);
    return languageMapper_ ? languageMapper_->GetText(SettingsCopy::Page, key, translated) : translated;
}

QString SettingsTexts::Copy(const QString& key) const {
    return Copy(key, SettingsCopy::English.value(key));
}

Label* SettingsTexts::ExistingLabel(const QString& key) const {
    return languageMapper_ ? languageMapper_->LabelOf(SettingsCopy::Page, key) : nullptr;
}

std::optional<QString> SettingsTexts::TextFor(const SettingsLabel& marker) const {
    // A mirrored label wins over a copy key. If its source is not there, the result is empty and
    // the marker keeps its present text, even when it also has a copyKey.
    if (!marker.mirrorKey.isEmpty()) {
        const Label* source = ExistingLabel(marker.mirrorKey);
        return source ? std::optional(source->text) : std::nullopt;
    }
    return marker.copyKey.isEmpty() ? std::nullopt : std::optional(Copy(marker.copyKey));
}

bool SettingsTexts::RefreshTranslatedText() const {
    bool changed = false;
    // The text is stored either way; the old one is only compared, to report a change.
    const auto show = [&](Label& label, const QString& text) { changed |= std::exchange(label.text, text) != text; };
    for (const Ref<SettingsLabel>& marker : labels_) {
        if (const auto text = TextFor(*marker)) show(*marker->Text(), *text);
    }
    const Label* heading = ExistingLabel("HeaderSensitivity");
    show(*page_.sensitivityLabel,
         heading ? QString(heading->text) : LocaleText::Display("Animation Touch Sensitivity"));
    return changed;
}

}  // namespace tovrel
