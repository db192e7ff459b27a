#pragma once

#include <optional>

#include "engine/base/color.h"
#include "model/knot_data.h"

namespace tovrel {

class load_knotinfo;

/// The hearts and add-to-list buttons of the knot on show. They work from the catalogue's record of the knot, so they
/// need not wait for its information, which may never come while the device is offline.
class CollectionButtons {
public:
    static constexpr Color FavoriteColor{1, 0, 0, 1};
    static constexpr Color ListedColor = Color::Hex(0x96872A);
    static constexpr Color LightIdleColor = Color::Hex(0x555025);

    explicit CollectionButtons(load_knotinfo& page) : page_(page) {}

    void ToggleFavorite();
    void AddToList() const;
    void Recolour() const;

private:
    /// The catalogue's record, else one made from the page's, else the one kept among the favourites.
    std::optional<KnotData> ShownKnot() const;

    load_knotinfo& page_;
};

}  // namespace tovrel
