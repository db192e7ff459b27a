/*
 * Saves the chosen language at once, then runs a routine that finds its translation, puts it on
 * the interface and tells the other systems. Bundled text is preferred; without it, the cached
 * copy is shown first and then refreshed from the network. The saved preference also tells a
 * routine, after a wait, whether its language is still the wanted one.
 */
#include "settings/language/language_switcher.h"

#include "catalogue/loading/bundled_knot_text.h"
#include "engine/io/preferences.h"
#include "engine/platform/device.h"
#include "frame/text/locale_text.h"

namespace tovrel {

void languageSwitcher::SwitchLanguage(const QString& lang, bool isInitialLoad) {
    const QString resolved = AppLanguages::Resolve(lang);
    LocaleText::SetLanguage(resolved);
    // Must be saved before the routine starts, since Switch gives up when the saved language is
    // not its own.
    Preferences::SetString(AppLanguages::PrefKey, resolved);
    Preferences::Save();
    UpdateFlagUI(resolved);
    Restart(switchCoroutine_, Switch(resolved, isInitialLoad));
}

Routine languageSwitcher::Switch(QString lang, bool isInitialLoad) {
    SetLoadingScreens(true);
    if (uiLanguageMapper) uiLanguageMapper->BeginLanguage(lang);
    const BundledKnotText::EditionPtr edition = co_await BundledKnotText::Load(lang);
    // The loading screens stay up here, because they now belong to the later switch, which takes
    // them down itself.
    if (CurrentLanguage() != lang) co_return;

    const auto packaged = ParseTranslationJson(edition ? edition->LabelsJson : QString());
    if (packaged) {
        ApplyParsedTranslation(&*packaged);
    } else {
        co_await ApplyDownloadedTranslation(lang);
    }
    ApplyLanguageToSystems(lang, isInitialLoad);
    SetLoadingScreens(false);
}

Routine languageSwitcher::ApplyDownloadedTranslation(QString lang) {
    bool hasText = cache_.Find(lang) != nullptr;
    if (!hasText) hasText = co_await cache_.ReadFile(lang);
    ApplyParsedTranslation(cache_.Find(lang));
    // A cached copy can be read already, so the screens need not wait for the network. Without one
    // they stay until Switch ends.
    if (hasText) SetLoadingScreens(false);
    if (!Device::Current().IsReachable()) co_return;

    const bool changed = co_await cache_.Fetch(lang);
    if (changed && CurrentLanguage() == lang) ApplyParsedTranslation(cache_.Find(lang));
}

void languageSwitcher::ApplyParsedTranslation(const TranslationDocument* pages) const {
    if (!uiLanguageMapper || !pages) return;
    uiLanguageMapper->BeginLanguage(CurrentLanguage());
    for (const TranslatedPage& page : *pages) uiLanguageMapper->ApplyLanguage(page.name, page.texts);
}

void languageSwitcher::UpdateFlagUI(const QString& lang) const {
    const auto info = std::ranges::find(languages, lang, &LanguageInfo::langCode);
    // A language that has no entry leaves the previous flag and country code showing.
    if (info == languages.end()) return;
    if (flagImage) flagImage->sprite = info->flagSprite;
    if (countryCodeText) countryCodeText->text = info->countryCode;
}

void languageSwitcher::SetLoadingScreens(bool active) const {
    SetActive(loadingPage, active);
    SetActive(loadingPage2, active);
}

}  // namespace tovrel
