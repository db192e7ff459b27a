/*
 * Passes a new language to the systems that depend on it, in a fixed order. On an initial load the
 * knot list is left alone and the information page takes the language without a reload; the other
 * steps are the same either way. langswitch is a narrower route that reloads the information page
 * alone.
 */
#include "settings/language/language_audience.h"

#include "catalogue/load_knot_list.h"
#include "catalogue/page/headings.h"
#include "collections/favorites_page.h"
#include "collections/recently_viewed.h"
#include "downloads/manua_download.h"
#include "engine/scene/scene.h"
#include "frame/contact/email_sender.h"
#include "frame/text/locale_display.h"
#include "info/page/load_knotinfo.h"
#include "info/rope_types/rope_types_page.h"
#include "player/necktie/necktie_loader.h"

namespace tovrel {

void LanguageAudience::ApplyLanguageToSystems(const QString& lang, bool isInitialLoad) {
    if (LocaleDisplay::Instance) LocaleDisplay::Instance->Apply(lang);
    for (RopeTypesPage* page : Scene::FindAll<RopeTypesPage>()) page->RefreshLanguage();
    if (knotListLoader && !isInitialLoad) knotListLoader->SetLanguageAndReload(lang);
    if (recentlyViewedScript) recentlyViewedScript->PopulateRecentlyViewedUI();
    if (knotInfoLoader) isInitialLoad ? knotInfoLoader->SetLanguage(lang) : knotInfoLoader->SetLanguageAndReload(lang);
    if (titleDescriptions) titleDescriptions->SetLanguage(lang);
    if (manualDownloadInstance) manualDownloadInstance->currentLanguage = lang;
    // What is found is kept for later switches. Inactive objects are skipped, so when nothing is
    // found the next switch searches again.
    if (!necktieLoaderInstance) necktieLoaderInstance = Scene::Find<necktieloader>(Inactive::Skip);
    if (necktieLoaderInstance) necktieLoaderInstance->SetLanguage(lang);
    if (emailSenderInstance) emailSenderInstance->currentLanguage = lang;
    if (favoritesPageInstance) favoritesPageInstance->RefreshAfterLanguageChange();
}

void langswitch::OnLanguageChanged(const QString& lang) const {
    knotInfoLoader->SetLanguageAndReload(lang);
}

}  // namespace tovrel
