#pragma once

#include "app/collections/collection_pages.h"
#include "collections/favorites_page.h"

namespace tovrel {

constexpr Vec2 SmallCardSize{288, 372};

/// What a small card calls its parts.
struct SmallCardNames {
    const char* card;
    const char* title;
    const char* picture;
    const char* id;
};

/// A picture over a name; a tap opens the knot, and counts as a tap on its row.
SceneObject& AddSmallCard(SceneObject& parent, const SmallCardNames& names, ThemeColor ground, load_knotList& knotList,
                          const PlayerPage& player);

favorites_page& BuildFavoritesPage(const Shell& shell, const CataloguePages& catalogue);
void BuildListsPanel(const Shell& shell, favorites_page& page, const PlayerPage& player);
SceneObject& BuildListCardTemplate(load_knotList& knotList, const PlayerPage& player);
void BuildRecentStrip(const Shell& shell, load_knotList& knotList, const PlayerPage& player);

}  // namespace tovrel
