#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QGlyphRun>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"

class QTextLayout;

namespace tovrel {

/// All that decides how a text is shaped and broken into lines.
struct TextRequest {
    QString text;
    Font font;
    QStringList fallbacks;
    int size = 36;
    bool italic = false;
    bool richText = false;
    bool wrap = true;
    float lineSpacing = 1;
    /// 0 left, 0.5 centred, 1 right.
    float align = 0;
    float width = 0;
    /// Lines beyond either limit are dropped, and the last one kept ends in an ellipsis. 0 is no limit.
    int maxLines = 0;
    float maxHeight = 0;

    friend bool operator==(const TextRequest&, const TextRequest&) = default;
    friend std::size_t qHash(const TextRequest& request, std::size_t seed) {
        return qHashMulti(seed, request.text, request.size, request.width);
    }
};

/// A shaped text. Its coordinates are canvas units from its top left corner, with y down.
class TextBlock {
public:
    struct Run {
        QGlyphRun glyphs;
        /// Set by a colour tag.
        std::optional<Color> color;
    };

    /// Shapes the text, or finds it among those shaped lately.
    static std::shared_ptr<const TextBlock> Shape(const TextRequest& request);

    explicit TextBlock(TextRequest request);
    ~TextBlock();

    const TextRequest& Request() const { return request_; }
    /// The longest line, and all lines.
    float Width() const { return width_; }
    float Height() const { return height_; }
    int LineCount() const;
    /// Whether lines were dropped or a word had to be broken.
    bool IsCramped() const { return cramped_; }
    const std::vector<Run>& Runs() const;
    /// All that Runs can touch.
    QRectF InkBounds() const;

    // For editing plain text; positions count UTF-16 units.

    QRectF CaretRect(int position) const;
    std::vector<QRectF> SelectionRects(int from, int to) const;
    int PositionAt(QPointF point) const;

private:
    /// Returns the last line that may be kept if the text breaks the request's limits.
    std::optional<int> BreakLines();
    int LargestSize(int from, int to) const;
    void CutAfter(int lineIndex);

    TextRequest request_;
    StyledText styled_;
    std::unique_ptr<QTextLayout> layout_;
    mutable std::optional<std::vector<Run>> runs_;
    float width_ = 0;
    float height_ = 0;
    bool cramped_ = false;
};

}  // namespace tovrel
