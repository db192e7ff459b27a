#pragma once

#include "collections/favorites_page.h"

namespace tovrel {

/// Keeps the controls in the headers of the list page and the favourites page to those that make sense for what the
/// page shows. It goes by the pages' state, so it needs no word of any language.
class searchbar_hide : public Component {
public:
    Ref<load_knotList> knotList;
    /// Downloads the listed knots: offered only for a category or type that has models.
    Ref<SceneObject> btn_download;

    Ref<favorites_page> favoritesPage;
    /// The title, which the page's tabs make needless in its main views, and what stands in its place there.
    Ref<SceneObject> lbl_header;
    Ref<SceneObject> lbl_hint;
    Ref<SceneObject> btn_favSeeAll;
    Ref<SceneObject> btn_sorting;

private:
    void OnUpdate() override;
};

}  // namespace tovrel
