#pragma once

#include <QString>

namespace tovrel {

/// Turns any language code into one of the app's own. Japanese is "jp" and Filipino is "ph".
class AppLanguages {
public:
    /// The preference that the language switcher writes.
    static constexpr const char* PrefKey = "selected_language";

    /// Trimmed, in lower case, with the usual spellings of Japanese and Simplified Chinese mapped; "en" for none.
    static QString Normalize(const QString& code);
    /// Whether the language has a packaged text edition.
    static bool IsOffered(const QString& code);
    /// The normalised code when it is offered, else "en".
    static QString Resolve(const QString& code);
    /// The preference as it is stored; "en" without one.
    static QString Saved();
};

}  // namespace tovrel
