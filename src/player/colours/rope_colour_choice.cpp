/*
 * Keeps the user's rope colours and their on/off flag in three preferences, each colour written as
 * hexadecimal text after a "#".
 */
#include "player/colours/rope_colour_choice.h"

#include "engine/io/preferences.h"

namespace tovrel {

RopeColourChoice RopeColourChoice::LoadColourPreferences() {
    // Only a stored 1 counts as on; a different number leaves the rope as it comes.
    RopeColourChoice choice{.customColoursSelected = Preferences::GetInt(CustomColoursKey) == 1};
    choice.selectedColor = Color::Parse(Preferences::GetString(FirstColourKey)).value_or(choice.selectedColor);
    choice.secondColor = Color::Parse(Preferences::GetString(SecondColourKey)).value_or(choice.secondColor);
    return choice;
}

void RopeColourChoice::SaveColourPreferences() const {
    Preferences::SetInt(CustomColoursKey, customColoursSelected ? 1 : 0);
    Preferences::SetString(FirstColourKey, "#" + selectedColor.ToHex());
    Preferences::SetString(SecondColourKey, "#" + secondColor.ToHex());
    Preferences::Save();
}

}  // namespace tovrel
