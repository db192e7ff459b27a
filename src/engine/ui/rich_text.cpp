/*
 * Splits marked-up text into plain text and styled spans, cutting a span at each tag and giving it
 * the combined style of the tags open at that point.
 */
#include "engine/ui/rich_text.h"

#include <QRegularExpression>

namespace tovrel {
namespace {

struct OpenTag {
    QString name;
    QString value;
};

// Later tags override earlier ones of the same name, so size 20 around size 30 gives 30. A size
// that is not a positive number leaves the outer one in force.
StyledText::Style StyleOf(const std::vector<OpenTag>& open) {
    StyledText::Style style;
    for (const auto& [name, value] : open) {
        if (name == "b") style.bold = true;
        if (name == "i") style.italic = true;
        if (name == "color") style.color = Color::Parse(value);
        if (name == "size" && value.toInt() > 0) style.size = std::min(value.toInt(), 300);
    }
    return style;
}

}  // namespace

StyledText ParseRichText(const QString& markup) {
    static const QRegularExpression tag(R"re(<(/?)(b|i|color|size)(?:="?([^<>"]*)"?)?>)re");
    StyledText styled;
    std::vector<OpenTag> open;
    qsizetype done = 0;
    const auto takeUpTo = [&](qsizetype end) {
        if (end == done) return;
        styled.spans.push_back({static_cast<int>(styled.text.size()), static_cast<int>(end - done), StyleOf(open)});
        styled.text += markup.mid(done, end - done);
    };

    for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
        takeUpTo(match.capturedStart());
        done = match.capturedEnd();
        if (match.capturedLength(1) == 0) {
            open.push_back({match.captured(2), match.captured(3)});
            continue;
        }
        // Closes the nearest open tag of that name, even if others were opened after it; with none
        // open, the closing tag just vanishes.
        const auto last =
            std::find_if(open.rbegin(), open.rend(), [&](auto& t) { return t.name == match.captured(2); });
        if (last != open.rend()) open.erase(last.base() - 1);
    }
    takeUpTo(markup.size());
    return styled;
}

}  // namespace tovrel
