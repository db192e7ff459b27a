#pragma once

#include "info/rope_types/rope_types_scene.h"

namespace tovrel {

/// Says which colour of the page's palette the graphic beside it takes.
class RopeTypesColorRole : public Component {
public:
    enum class Role { Ink, Surface, Artwork };

    explicit RopeTypesColorRole(Role itsRole) : role(itsRole) {}

    Role role;

    /// Artwork stays white, so that its own colours show.
    void Paint(Color ink, Color surface) const;
};

/// The page's colours in the current theme.
struct RopePalette {
    Color ink;
    Color surface;
    Color selected;

    static RopePalette Of(const RopeTypesScene& scene);
};

/// Paints every colour role below `root`, and the search field.
void PaintRopeTypesPage(const RopeTypesScene& scene, const SceneObject& root);

}  // namespace tovrel
