/*
 * Picks ink, surface and selection colours by theme, and paints ink and surface on the graphics
 * that carry a colour role. The search field takes the same colours from the scene in either
 * theme.
 */
#include "info/rope_types/rope_colors.h"

#include "frame/appearance/theme_change.h"

namespace tovrel {

void RopeTypesColorRole::Paint(Color ink, Color surface) const {
    auto* graphic = Object().Get<Graphic>();
    if (!graphic) return;
    switch (role) {
        case Role::Ink: graphic->color = ink; break;
        case Role::Surface: graphic->color = surface; break;
        case Role::Artwork: graphic->color = Color::White(); break;
    }
}

RopePalette RopePalette::Of(const RopeTypesScene& scene) {
    const theme_change& theme = *scene.theme;
    if (theme.isDarkMode) return {theme.dark_textColor, theme.dark_accentImageColor, scene.oliveSelected};
    return {scene.lightInk, scene.lightSurface, scene.lightSelected};
}

void PaintRopeTypesPage(const RopeTypesScene& scene, const SceneObject& root) {
    const RopePalette palette = RopePalette::Of(scene);
    // Hidden parts are painted too, so they have the right colours when they are shown later.
    for (const auto* role : root.GetAllInChildren<RopeTypesColorRole>(Inactive::Include)) {
        role->Paint(palette.ink, palette.surface);
    }
    // Comes after the roles, so these colours win if the field carries a role itself.
    const InputField& search = *scene.searchField;
    search.Object().Get<Image>()->color = scene.searchFace;
    search.label->color = scene.searchInk;
    if (search.placeholder) search.placeholder->color = scene.searchHint;
}

}  // namespace tovrel
