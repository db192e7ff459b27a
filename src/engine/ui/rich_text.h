#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "engine/base/color.h"

namespace tovrel {

/// A text without its tags, in stretches of one style.
struct StyledText {
    struct Style {
        bool bold = false;
        bool italic = false;
        std::optional<Color> color;
        std::optional<int> size;
    };
    struct Span {
        int start = 0;
        int length = 0;
        Style style;
    };

    QString text;
    /// In order, covering all of the text.
    std::vector<Span> spans;
};

/// Reads the tags b, i, color and size. Anything else that looks like a tag is text.
StyledText ParseRichText(const QString& markup);

}  // namespace tovrel
