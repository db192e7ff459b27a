#pragma once

#include "engine/ui/ui.h"

namespace tovrel {

/// Shows only the FAQ cards that mention what the user has typed.
class FAQsearch : public Component {
public:
    Ref<InputField> searchInput;
    std::vector<Ref<SceneObject>> faqCards;
    /// Shown while the search hides every card.
    Ref<SceneObject> noResults;

    void OnSearchChanged(const QString& searchText) const;

private:
    void OnStart() override;
};

}  // namespace tovrel
