#pragma once

#include <QString>

namespace tovrel {

/// Orders names as the alphabet of a language does: "Nœud étrangleur" before "Nœud Zeppelin" in French,
/// "Å" after "Z" in Swedish. Letter case does not count, so names that differ only by it compare equal.
class Alphabet {
public:
    /// Negative when `a` comes first, 0 when the alphabet does not tell them apart, positive when `b` comes first.
    static int Compare(const QString& language, QStringView a, QStringView b);
    /// In the language of the interface.
    static int Compare(QStringView a, QStringView b);
};

}  // namespace tovrel
