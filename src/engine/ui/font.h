#pragma once

#include <QStringList>

namespace tovrel {

struct Font {
    static constexpr int Regular = 400, Medium = 500, SemiBold = 600, Bold = 700;

    QString family = QStringLiteral("Inter");
    int weight = Regular;

    friend bool operator==(const Font&, const Font&) = default;
};

/// The families tried, in order, for characters that a label's own font lacks. Labels follow a change by themselves.
class FontFallbacks {
public:
    static inline const QString Japanese = QStringLiteral("Noto Sans CJK JP");
    static inline const QString Chinese = QStringLiteral("Noto Sans CJK SC");

    static inline QStringList families{Japanese, Chinese};
};

}  // namespace tovrel
