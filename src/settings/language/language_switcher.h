#pragma once

#include "engine/ui/image.h"
#include "frame/text/app_languages.h"
#include "frame/text/ui_language_mapper.h"
#include "settings/language/language_audience.h"
#include "settings/language/translation_cache.h"

namespace tovrel {

/// One language button.
struct LanguageInfo {
    QString langCode;
    QString countryCode;
    Sprite flagSprite;
};

/// Owns the interface language: saves the choice, finds its translation, and then tells the systems, once. It needs an
/// object that is always active. Every reference is optional.
class languageSwitcher : public Component, public LanguageAudience {
public:
    Ref<UILanguageMapper> uiLanguageMapper;
    std::vector<LanguageInfo> languages;
    Ref<Image> flagImage;
    Ref<Label> countryCodeText;
    /// Shown until there is a translation to read.
    Ref<SceneObject> loadingPage;
    Ref<SceneObject> loadingPage2;

    /// Of two switches that overlap, the later one wins. An initial load reloads no page.
    void SwitchLanguage(const QString& lang, bool isInitialLoad);
    void OnLanguageButtonClicked(const QString& lang) { SwitchLanguage(lang, false); }
    void OnLanguageButtonClicked2(const QString& lang) { SwitchLanguage(lang, true); }

    static QString CurrentLanguage() { return AppLanguages::Saved(); }
    bool IsSwitching() const { return switchCoroutine_.IsRunning(); }

private:
    void OnCreate() override { cache_.Open(); }
    void OnStart() override { SwitchLanguage(CurrentLanguage(), true); }

    Routine Switch(QString lang, bool isInitialLoad);
    Routine ApplyDownloadedTranslation(QString lang);
    void ApplyParsedTranslation(const TranslationDocument* pages) const;
    void UpdateFlagUI(const QString& lang) const;
    void SetLoadingScreens(bool active) const;

    TranslationCache cache_;
    RoutineHandle switchCoroutine_;
};

}  // namespace tovrel
