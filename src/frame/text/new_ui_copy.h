#pragma once

#include <QString>

namespace tovrel {

/// The packaged page-and-key texts of all languages, English included.
class NewUICopy {
public:
    /// `fallback` for a text that is missing or blank.
    static QString Get(const QString& language, const QString& page, const QString& key, const QString& fallback);
    static void ResetStatics();
};

}  // namespace tovrel
