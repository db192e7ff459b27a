/*
 * Holds the English wording of the settings page as one constant table from key to text.
 */
#include "settings/page/settings_copy.h"

namespace tovrel {

// The keys are shared with other code: help topics name their bodies here, and a label whose copy
// key is not in the table is reported by SettingsReferences::MissingConfiguration. Renaming a key
// therefore means changing its users too. Neighbouring string literals join into one text, so the
// comma between entries matters and the breaks between paragraphs have to be written out. The
// table is filled during static initialisation, so initialisers of globals in other source files
// cannot count on it.
const QHash<QString, QString> SettingsCopy::English{
    {"HelpLoop",
     "When playback reaches the final step, it pauses briefly, then starts again.\n\n"
     "Turn on Animation Loop to watch the tying sequence repeat while you tie along hands-free."},
    {"HelpSwipe",
     "Choose how far a sideways swipe moves through the tying steps.\n\n"
     "<b>Towards More:</b> One swipe moves farther through the animation.\n\n"
     "<b>Towards Less:</b> One swipe moves a shorter distance for finer control.\n\n"
     "Open Try it to swipe left and right and feel the difference."},
    {"HelpRotation",
     "Choose how far the 3D knot turns when you drag it.\n\n"
     "<b>Towards More:</b> The same drag turns the knot farther.\n\n"
     "<b>Towards Less:</b> The same drag turns the knot less for finer control.\n\n"
     "Open Try it to turn the knot and feel the difference."},
    {"HelpRopeColours",
     "Custom rope colours apply only to knots downloaded in 3D.\n\n"
     "Standard step-by-step animations keep their original rope colours. These ready-made animations use less space on your device."},
    {"TryIt", "Try it"},
    {"GotIt", "Got it"},
    {"SwipeControl", "Swipe control"},
    {"RotationControl", "Rotation control"},
    {"ResetPreview", "Reset preview"},
    {"BackToSettings", "Back to settings"},
    {"PreviewSwipeCue", "Swipe left and right"},
    {"PreviewRotateCue", "Drag to turn the knot"},
    {"RopeColoursTitle", "Rope Colours"},
    {"HeaderFontSize", "Text Size"},
    {"DefaultRopes", "Default"},
    {"Custom1", "Custom 1"},
    {"Custom2", "Custom 2"},
    {"Colour1", "Colour 1"},
    {"Colour2", "Colour 2"},
    {"Hue", "Hue"},
    {"Saturation", "Saturation"},
    {"Brightness", "Brightness"},
    {"Cancel", "Cancel"},
    {"Done", "Done"},
    {"TextStandard", "Standard"},
    {"TextLarge", "Large"},
    {"TextExtraLarge", "Extra Large"},
};

}  // namespace tovrel
