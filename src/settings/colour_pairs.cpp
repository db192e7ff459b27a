/*
 * Loads and stores the two custom colour pairs and the chosen card as one JSON preference, with a
 * separate flag for colours chosen in the player. Loading takes the first source that can be read:
 * the current key, the legacy key, then the picker's colours or the built-in defaults. Whatever
 * the source, the values are clamped before they are returned.
 */
#include "settings/colour_pairs.h"

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "player/colours/rope_colour_choice.h"

namespace tovrel {
namespace {

constexpr const char* LegacyPrefKey = "RopePicker.Presets.v1";

// An empty result sends Load on to its next source. A record in which either pair is missing or
// null counts as no record at all, and the stored text is not changed here.
std::optional<SavedColourPairs> Read(const QString& key) {
    const QString text = Preferences::GetString(key);
    if (!text.contains("custom1") || !text.contains("custom2")) return std::nullopt;
    try {
        const Json json = ParseJson(text);
        if (JsonMember(json, "custom1").is_null() || JsonMember(json, "custom2").is_null()) return std::nullopt;
        return FromJson<SavedColourPairs>(json);
    } catch (const JsonError&) {
        Log::Warning("Saved rope pairs could not be read; original value retained.");
        return std::nullopt;
    }
}

SavedColourPairs FromPickerColours() {
    SavedColourPairs pairs;
    if (Preferences::GetInt(RopeColourChoice::CustomColoursKey) != 1) return pairs;

    const auto adopt = [](const char* key, ColourVector& colour) {
        // A colour that does not parse leaves that half of the pair at its built-in default.
        if (const auto saved = Color::Parse(Preferences::GetString(key))) colour = ColourVector::HSV(*saved);
    };
    pairs.selected = 1;
    adopt(RopeColourChoice::FirstColourKey, pairs.custom1.first);
    adopt(RopeColourChoice::SecondColourKey, pairs.custom1.second);
    return pairs;
}

void ClampHSV(ColourVector& colour) {
    // Clamping alone would not deal with a NaN, so anything not finite becomes 0 first: 1.4 ends
    // as 1, and NaN as 0.
    for (float* part : {&colour.x, &colour.y, &colour.z}) *part = std::isfinite(*part) ? Clamp01(*part) : 0;
}

}  // namespace

ColourVector ColourVector::HSV(Color colour) {
    const Hsv hsv = colour.ToHsv();
    return {hsv.h, hsv.s, hsv.v};
}

SavedColourPairs SavedColourPairs::Load() {
    std::optional<SavedColourPairs> stored = Read(PrefKey);
    if (!stored) stored = Read(LegacyPrefKey);

    // Colours that this version's player chose are its own, and not a pair of an older version's to be adopted.
    SavedColourPairs pairs = stored ? *stored : PlayerColoursInForce() ? SavedColourPairs() : FromPickerColours();
    pairs.selected = std::clamp(pairs.selected, 0, 2);
    for (ColourPair* pair : {&pairs.custom1, &pairs.custom2}) {
        ClampHSV(pair->first);
        ClampHSV(pair->second);
    }
    // An unreadable value under PrefKey still counts as a key, so a legacy record read in its
    // place is not written over it.
    if (stored && !Preferences::HasKey(PrefKey)) pairs.Persist();
    return pairs;
}

void SavedColourPairs::Persist() const {
    Preferences::SetString(PrefKey, ToJsonText(*this));
    Preferences::Save();
}

bool SavedColourPairs::PlayerColoursInForce() {
    return Preferences::GetInt(PlayerColoursKey) == 1;
}

void SavedColourPairs::SetPlayerColoursInForce(bool on) {
    if (on == PlayerColoursInForce()) return;
    Preferences::SetInt(PlayerColoursKey, on ? 1 : 0);
    Preferences::Save();
}

}  // namespace tovrel
