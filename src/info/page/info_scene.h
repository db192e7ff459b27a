#pragma once

#include <functional>

#include "engine/ui/ui.h"

namespace tovrel {

class load_knotList;
class theme_change;

/// What the information page is built from. A section whose template is missing is left out.
struct KnotInfoTemplates {
    /// Each of these has one label.
    Ref<SceneObject> knotDescriptionPrefab, notableFeaturePrefab, useCasePrefab;
    /// Each of these has a label named "content".
    Ref<SceneObject> otherNamePrefab, typePrefab, categoryPrefab, safetyAndSecurityPrefab;
    Ref<SceneObject> buttonSectionPrefab;
    Ref<SceneObject> HorizontalLinePrefab;
    /// Holds "cardprefab1" to "cardprefab4".
    Ref<SceneObject> variationCardPrefab;
    /// Its first child is the blog button, its second the video button.
    Ref<SceneObject> buttonlinkPrefab;
    Ref<SceneObject> similarKnotPrefab;
    /// Carries a PersonalNotesView.
    Ref<SceneObject> personalNotesTemplate;
    /// Carries a KnotNoteSharePrompt.
    Ref<SceneObject> noteShareTemplate;
};

/// What the scene gives the information page.
struct KnotInfoScene : KnotInfoTemplates {
    // There is no page without these five; all else is optional.
    Ref<SceneObject> contentParent, useCaseContainer, similarKnotContainer;
    Ref<Label> KnotName, abokText;

    Ref<Label> knotDescriptionText;
    /// Holds the id of the knot that the player shows.
    Ref<Label> knotIdText;
    Ref<SceneObject> loadingPanel;
    /// Made on first need if it is not set.
    Ref<Label> loadStatusText;
    /// Hidden whenever a load ends.
    Ref<SceneObject> similarKnotContainerPanel;

    // The "outside" buttons are the player's.
    Ref<Button> favoriteButton, outsidefavoriteButton, myListButton, outsidemyListButton;
    Ref<Graphic> favoriteButtonImage, outsidefavoriteButtonImage, myListButtonImage, outsidemyListButtonImage;
    Ref<Button> clearCacheButton, forceRefreshButton, englishButton, spanishButton, frenchButton;

    Ref<load_knotList> knotListManager;
    Ref<theme_change> themeChanger;
    /// The language switcher's language. Without an answer from it, the saved language counts.
    std::function<QString()> switcherLanguage;

    /// Loads the knot of `knotIdText` when the page is enabled.
    bool enableAutoLoad = true;
    /// Saved information of this age is fetched again; 0 keeps it for ever.
    float autoRefreshHours = 3;
    bool enablePrefetching = true;
    /// In seconds.
    float prefetchDelay = 2;

    bool HasPageReferences() const {
        return contentParent && useCaseContainer && similarKnotContainer && KnotName && abokText;
    }
};

}  // namespace tovrel
