/*
 * Holds the knot, record and language that the page currently stands for, and swaps its content.
 * Buttons lead to the loader or to the collection buttons. The loader calls back in two steps:
 * ClearPreviousKnotInfo as soon as another knot or language is wanted, then PopulateFromJson once
 * a text is found. Both remove the old content first and set the current id, on which the buttons
 * and the loader's checks depend.
 */
#include "info/page/load_knotinfo.h"

#include "catalogue/load_knot_list.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "frame/text/app_languages.h"
#include "info/notes/information_sections.h"
#include "info/page/page_builder.h"

namespace tovrel {
namespace {

constexpr double RecolourDelaySeconds = 0.5;

/// Says in the log why there is none.
std::shared_ptr<const KnotInfoData> ParseRecord(const QString& json) {
    if (IsBlank(json)) {
        Log::Error("[Knot Info] Empty knot info JSON.");
        return nullptr;
    }
    try {
        auto record = std::make_shared<KnotInfoData>(FromJsonText<KnotInfoData>(json));
        // A record without an id is refused, because the id is what the page and the loader go by.
        if (!record->id.isEmpty()) return record;
        Log::Error("[Knot Info] Failed to parse knot info JSON.");
    } catch (const JsonError& error) {
        Log::Error("[Knot Info] Failed to parse knot info JSON: " + ErrorText(error));
    }
    return nullptr;
}

}  // namespace

void load_knotinfo::BindButtons() {
    const auto bind = [this](Button* button, std::function<void()> action) {
        if (button) button->onClick.Connect(*this, std::move(action));
    };
    bind(clearCacheButton, [this] { ClearAllCache(); });
    bind(forceRefreshButton, [this] { ForceRefreshCurrentKnot(); });
    bind(englishButton, [this] { SetLanguageAndReload("en"); });
    bind(spanishButton, [this] { SetLanguageAndReload("es"); });
    bind(frenchButton, [this] { SetLanguageAndReload("fr"); });
    for (Button* heart : {favoriteButton, outsidefavoriteButton}) bind(heart, [this] { buttons_.ToggleFavorite(); });
    for (Button* list : {myListButton, outsidemyListButton}) bind(list, [this] { buttons_.AddToList(); });
    // Any change to the lists recolours the buttons, so the actions above need not do it.
    if (knotListManager) knotListManager->lists.Changed.Connect(*this, [this] { buttons_.Recolour(); });
}

void load_knotinfo::RefreshAfterMediaLoad() {
    // Compares with the saved language rather than the page's own, so a language changed elsewhere
    // leads to a reload.
    const QString language = ToLowerInvariant(AppLanguages::Saved());
    if (knotIdText && loader_.HasLoaded(knotIdText->text, language)) return UpdateFavoriteAndListButtonColors();
    reloadknotinfo();
}

void load_knotinfo::ForceRefreshCurrentKnot() {
    if (currentKnotId.isEmpty()) return Log::Warning("[Knot Info] No current knot selected to force-refresh.");
    loader_.ForceRefresh(currentKnotId);
}

void load_knotinfo::SetLanguage(const QString& language) {
    // Lower case makes "ES" and "es" the same language wherever languages are compared.
    currentLanguage = language.isEmpty() ? QString("en") : ToLowerInvariant(language);
}

void load_knotinfo::SetLanguageAndReload(const QString& language) {
    SetLanguage(language);
    loader_.StartKnotInfoLoad(currentKnotId);
}

const QString& load_knotinfo::SyncCurrentLanguageFromSwitcher() {
    const QString switched = switcherLanguage ? switcherLanguage() : QString();
    // The page's own language is the last resort: with no switcher and nothing saved, "fr" stays
    // "fr".
    SetLanguage(switched.isEmpty() ? Preferences::GetString(AppLanguages::PrefKey, currentLanguage) : switched);
    return currentLanguage;
}

bool load_knotinfo::PopulateFromJson(const QString& json) {
    // Parsing and the reference check come before anything is removed, so a failure leaves the
    // page as it was.
    const auto record = ParseRecord(json);
    if (!record) return false;
    if (!HasPageReferences()) {
        Log::Error("[Knot Info] Cannot populate knot '" + record->id +
                   "' because the active knot-info UI is missing required references.");
        return false;
    }
    RemoveContent();
    currentKnotId = record->id;
    currentKnotData = record;
    BuildKnotInfoPage(*this, record);
    UpdateFavoriteAndListButtonColors();
    UpdateFavoriteButtonwothdelay();
    return true;
}

void load_knotinfo::ClearPreviousKnotInfo(const QString& knotId) {
    RemoveContent();
    currentKnotId = knotId;
    // With no record the loader no longer counts the knot as shown, so a load that finds nothing
    // ends as Unavailable.
    currentKnotData = nullptr;
    for (Label* label : {knotDescriptionText, abokText}) {
        if (label) label->text.clear();
    }
    // The catalogue may know the name already, so it can stand on the page before the record
    // arrives.
    const KnotData* known = knotListManager ? knotListManager->GetCurrentKnotById(knotId) : nullptr;
    if (KnotName) KnotName->text = known ? known->name : QString();
    if (auto* scroll = contentParent ? contentParent->GetInParents<ScrollView>() : nullptr) {
        // Stopped first, so that leftover scrolling does not move the position set next.
        scroll->StopMovement();
        scroll->SetVerticalPosition(1);
    }
    UpdateFavoriteAndListButtonColors();
}

void load_knotinfo::RemoveContent() {
    // Must come before the children are destroyed, while the sections can still reach their
    // blocks.
    if (auto* sections = Object().Get<KnotInformationSections>()) sections->PrepareForContentChange();
    for (SceneObject* container : {contentParent, useCaseContainer, similarKnotContainer}) {
        if (container) container->DestroyChildren();
    }
}

void load_knotinfo::UpdateFavoriteButtonwothdelay() {
    Start(RecolourSoon());
}

Routine load_knotinfo::RecolourSoon() {
    co_await Seconds(RecolourDelaySeconds);
    // Uses whichever knot is current after the wait, so a switch in the meantime gets the new
    // knot's colours.
    UpdateFavoriteAndListButtonColors();
}

}  // namespace tovrel
