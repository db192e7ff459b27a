/*
 * Filters the FAQ cards as the reader types: a card stays if one of its labels contains the
 * trimmed text in either case, and a blank query brings them all back.
 */
#include "info/search/faq_search.h"

#include <algorithm>

namespace tovrel {
namespace {

// Inactive labels count too, so a card that an earlier query hid can match again.
bool Mentions(const SceneObject& card, const QString& query) {
    return std::ranges::any_of(card.GetAllInChildren<Label>(Inactive::Include),
                               [&](const Label* label) { return label->text.toLower().contains(query); });
}

}  // namespace

void FAQsearch::OnStart() {
    if (searchInput) searchInput->onValueChanged.Connect(*this, [this](const QString& text) { OnSearchChanged(text); });
}

void FAQsearch::OnSearchChanged(const QString& searchText) const {
    const QString query = searchText.trimmed().toLower();
    bool anyShown = false;
    for (SceneObject* card : faqCards) {
        if (!card) continue;
        card->SetActive(query.isEmpty() || Mentions(*card, query));
        anyShown = anyShown || card->IsActive();
    }
    SetActive(noResults, !anyShown);
}

}  // namespace tovrel
