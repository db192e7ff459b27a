/*
 * Switches the list page between its loading panel, its status line and its message for a search
 * without results. Prepare comes first, as it provides the labels and the theme;
 * SetCatalogueLoadState then records the state, which SetNoSearchResultsVisible consults before
 * showing its own message.
 */
#include "catalogue/page/list_status.h"

#include "engine/ui/builders.h"
#include "frame/appearance/theme_change.h"
#include "frame/text/locale_text.h"

namespace tovrel {

const char* StatusKeyOf(KnotLoadState state) {
    switch (state) {
        case KnotLoadState::Loading: return "catalogueLoading";
        case KnotLoadState::Empty: return "empty";
        case KnotLoadState::Unavailable: return "catalogueUnavailable";
        default: return nullptr;
    }
}

void ListStatus::Prepare(SceneObject* parent, const Label* model, KnotLoadStatus::LanguageSource language,
                         theme_change* theme, KnotLoadStatus::Action retry) {
    theme_ = theme;
    EnsureNoSearchResultsText(parent);
    // A status line that already exists is bound again, so calling Prepare twice does not make a
    // second one.
    if (loadStatusText) {
        KnotLoadStatus::Bind(*loadStatusText, std::move(language), theme, std::move(retry));
    } else {
        loadStatusText = KnotLoadStatus::Create(model, parent, std::move(language), theme, std::move(retry));
    }
}

void ListStatus::EnsureNoSearchResultsText(SceneObject* parent) {
    if (noSearchResultsText || !parent) return;
    noSearchResultsText = AddLabel(*parent, "txt-no-search-results", {}, 56, Color::Black());
    noSearchResultsText->align = Align::Center;
    SetNoSearchResultsVisible(false);
}

void ListStatus::SetCatalogueLoadState(KnotLoadState state) {
    // Stored before anything else, because SetNoSearchResultsVisible below reads it.
    loadState_ = state;
    KnotLoadStatus::SetLoading(loadingPanel, state == KnotLoadState::Loading);
    if (const char* key = StatusKeyOf(state)) {
        SetNoSearchResultsVisible(false);
        KnotLoadStatus::Show(loadStatusText, key, state == KnotLoadState::Unavailable);
    } else if (loadStatusText) {
        // The rows speak for themselves now; the message for an empty search is left to whoever
        // ran the search.
        loadStatusText->Object().SetActive(false);
    }
}

void ListStatus::SetNoSearchResultsVisible(bool visible) {
    if (!noSearchResultsText) return;
    // Translated at each call, so a new language shows the next time this runs.
    noSearchResultsText->text = LocaleText::Display(noSearchResultsMessage);
    ApplyNoSearchResultsTheme();
    // Unavailable overrides the request: without a catalogue, an empty search says nothing about
    // the knots.
    noSearchResultsText->Object().SetActive(visible && loadState_ != KnotLoadState::Unavailable);
}

void ListStatus::ApplyNoSearchResultsTheme() {
    if (noSearchResultsText && theme_) noSearchResultsText->color = theme_->TextColor();
}

}  // namespace tovrel
