#pragma once

#include "engine/base/color.h"
#include "engine/io/json_record.h"

namespace tovrel {

/// Hue, saturation and value under the names that they are stored by.
struct ColourVector {
    float x = 0;
    float y = 0;
    float z = 0;
    TOVREL_JSON_FIELDS(x, y, z)

    static ColourVector HSV(Color colour);
    Color ToColor() const { return Color::FromHsv({x, y, z}); }
    friend bool operator==(const ColourVector&, const ColourVector&) = default;
};

/// The two colours of a rope.
struct ColourPair {
    ColourVector first;
    ColourVector second;
    TOVREL_JSON_FIELDS(first, second)

    friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

/// The user's two pairs, and which card is chosen.
struct SavedColourPairs {
    static constexpr const char* PrefKey = "Tovrel.Settings.ColourPairs.v1";

    /// 0 for the rope's own colours, 1 or 2 for a custom pair.
    int selected = 0;
    ColourPair custom1{{0.61F, 0.77F, 0.82F}, {0.1F, 0.22F, 0.9F}};
    ColourPair custom2{{0.76F, 0.65F, 0.85F}, {0.06F, 0.83F, 0.95F}};
    TOVREL_JSON_FIELDS(selected, custom1, custom2)

    /// Set while the rope wears colours that were chosen in the player and that no card holds. Kept apart from the
    /// pairs, which such a choice never changes.
    static constexpr const char* PlayerColoursKey = "Tovrel.Settings.PlayerColours";

    /// From its own preference, else from that of an older version, which it then copies, else from the colours that
    /// an older version's player saved. Every value is brought into range.
    static SavedColourPairs Load();
    void Persist() const;

    static bool PlayerColoursInForce();
    static void SetPlayerColoursInForce(bool on);

    ColourPair& Custom(int set) { return set == 1 ? custom1 : custom2; }
    friend bool operator==(const SavedColourPairs&, const SavedColourPairs&) = default;
};

}  // namespace tovrel
