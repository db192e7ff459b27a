#pragma once

#include "engine/base/color.h"

namespace tovrel {

/// The user's two rope colours, and whether they are in use. A new one is the rope as it comes.
struct RopeColourChoice {
    static constexpr const char* CustomColoursKey = "RopePicker.CustomColours";
    static constexpr const char* FirstColourKey = "RopePicker.FirstColour";
    static constexpr const char* SecondColourKey = "RopePicker.SecondColour";

    bool customColoursSelected = false;
    Color selectedColor{1, 0.833F, 0.576F, 1};
    Color secondColor{0.899F, 1, 0.506F, 1};

    /// A colour that is missing or unreadable keeps its default.
    static RopeColourChoice LoadColourPreferences();
    void SaveColourPreferences() const;
};

}  // namespace tovrel
