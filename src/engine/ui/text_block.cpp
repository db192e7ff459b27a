/*
 * Turns a TextRequest into lines with QTextLayout, then answers questions about glyphs, carets and
 * selections from that layout. Shape looks in a cache first; on a miss the constructor prepares
 * the text, breaks it into lines and, if a limit is exceeded, cuts it and breaks it again. Line
 * positions come from the font size and not from the font's own metrics, and the caret methods
 * count on the same arithmetic. The glyph runs are collected only when first asked for.
 */
#include "engine/ui/text_block.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextLayout>

namespace tovrel {
namespace {

// Lines are spaced by the font size alone, so that a word from a fallback font does not push them apart.
constexpr float LineHeightPerSize = 1.25F;
constexpr float BaselineBelowMiddle = 0.364F;
constexpr QChar Ellipsis(0x2026);

using BlockCache = QCache<TextRequest, std::shared_ptr<const TextBlock>>;

BlockCache& RecentBlocks() {
    static BlockCache cache(1500);
    // Shaped text holds fonts, which must go before Qt's font database does.
    [[maybe_unused]] static const bool registered = (qAddPostRoutine([] { cache.clear(); }), true);
    return cache;
}

// A span's own size and bold win over the request's, while italic from either one is enough. The
// family comes first and the fallbacks follow in order. The size is kept at 1 or more because Qt
// rejects a pixel size of 0.
QFont FontFor(const TextRequest& request, const StyledText::Style& style = {}) {
    QFont font(QStringList(request.font.family) + request.fallbacks);
    font.setPixelSize(std::max(1, style.size.value_or(request.size)));
    font.setWeight(static_cast<QFont::Weight>(style.bold ? Font::Bold : request.font.weight));
    font.setItalic(request.italic || style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// Each replacement swaps one character for one, so the spans' positions stay valid. QTextLayout
// starts a new line at a line separator, and a zero-width space takes up no room.
StyledText Prepare(const TextRequest& request) {
    StyledText styled = request.richText ? ParseRichText(request.text) : StyledText{request.text, {}};
    styled.text.replace('\n', QChar::LineSeparator).replace('\r', QChar(0x200B));
    return styled;
}

std::unique_ptr<QTextLayout> MakeLayout(const TextRequest& request, const StyledText& styled) {
    auto layout = std::make_unique<QTextLayout>(styled.text, FontFor(request));
    QTextOption option;
    // ManualWrap breaks only at the line separators that Prepare put in.
    option.setWrapMode(request.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);

    QList<QTextLayout::FormatRange> formats;
    for (const StyledText::Span& span : styled.spans) {
        // A span that only sets a colour needs no font of its own; Runs passes the colour on.
        if (!span.style.bold && !span.style.italic && !span.style.size) continue;
        QTextCharFormat format;
        format.setFont(FontFor(request, span.style));
        formats.push_back({span.start, span.length, format});
    }
    layout->setFormats(formats);
    return layout;
}

/// Japanese and Chinese may break between any two characters; other scripts may not.
bool SplitsWord(const QString& text, int position) {
    // The caller's bounds are checked before either character is read. A line that ends between
    // "kn" and "ot" splits a word; one that ends after a space or a hyphen does not.
    const auto inWord = [&](int index) { return text[index].isLetterOrNumber() && text[index].unicode() < 0x2E80; };
    return position > 0 && position < text.size() && inWord(position - 1) && inWord(position);
}

int EndOf(const QTextLine& line) {
    return line.textStart() + line.textLength();
}

}  // namespace

std::shared_ptr<const TextBlock> TextBlock::Shape(const TextRequest& request) {
    if (const auto* known = RecentBlocks().object(request)) return *known;
    auto block = std::make_shared<const TextBlock>(request);
    // The cost grows with length, so a text of 250 units counts 3 towards the cache's 1500.
    // Whoever holds a block keeps it alive after the cache drops it.
    RecentBlocks().insert(request, new std::shared_ptr(block), 1 + request.text.size() / 100);
    return block;
}

// Two passes at most: the first finds where the text exceeds its limits, the second lays out the
// shortened text. `request_` must be declared before `styled_`, which is made from it.
TextBlock::TextBlock(TextRequest request) : request_(std::move(request)), styled_(Prepare(request_)) {
    if (const std::optional<int> lastLine = BreakLines()) {
        CutAfter(*lastLine);
        BreakLines();
        cramped_ = true;
    }
}

TextBlock::~TextBlock() = default;

std::optional<int> TextBlock::BreakLines() {
    const bool limited = request_.maxLines > 0 || request_.maxHeight > 0;
    std::optional<int> lastLine;
    // Measured afresh, since this may be the second pass and the first one also counted the line
    // that did not fit.
    width_ = height_ = 0;
    layout_ = MakeLayout(request_, styled_);
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        // The half unit of slack keeps a rounding error from wrapping a text that just fits.
        line.setLineWidth(request_.width + 0.5);
        const int index = line.lineNumber();
        const auto size = static_cast<float>(LargestSize(line.textStart(), EndOf(line)));
        const float lineHeight = size * LineHeightPerSize * request_.lineSpacing;
        const auto lineWidth = static_cast<float>(line.naturalTextWidth());
        const bool tooLow = request_.maxHeight > 0 && height_ + lineHeight > request_.maxHeight + 1;
        if (index > 0 && (index == request_.maxLines || tooLow)) lastLine = index - 1;
        if (!lastLine && limited && lineWidth > request_.width + 1) lastLine = index;

        // At size 40 and normal spacing a line is 50 high and its baseline lies 25 + 14.56 = 39.56
        // below its top. QTextLine is placed by its top, hence the ascent taken off below.
        const float baseline = height_ + lineHeight / 2 + size * BaselineBelowMiddle;
        line.setPosition({(request_.width - lineWidth) * request_.align, baseline - line.ascent()});
        width_ = std::max(width_, std::ceil(lineWidth));
        height_ += lineHeight;
        cramped_ = cramped_ || SplitsWord(styled_.text, EndOf(line));
        if (lastLine) break;
    }
    layout_->endLayout();
    return lastLine;
}

// Both ranges exclude their end. A line that no span touches takes the request's size.
int TextBlock::LargestSize(int from, int to) const {
    int largest = 0;
    for (const StyledText::Span& span : styled_.spans) {
        const bool overlaps = span.start < to && span.start + span.length > from;
        if (overlaps) largest = std::max(largest, span.style.size.value_or(request_.size));
    }
    return largest > 0 ? largest : request_.size;
}

void TextBlock::CutAfter(int lineIndex) {
    const QTextLine line = layout_->lineAt(lineIndex);
    // Leaves space for the ellipsis and one unit of slack.
    const qreal room = request_.width - QFontMetricsF(layout_->font()).horizontalAdvance(Ellipsis) - 1;
    int end = EndOf(line);
    // Drops spaces as well, so that the ellipsis follows a visible character. Stepping by cursor
    // positions keeps combined characters whole, and if nothing fits the line is left with the
    // ellipsis alone.
    while (end > line.textStart() && (styled_.text[end - 1].isSpace() || line.cursorToX(end) - line.x() > room)) {
        end = layout_->previousCursorPosition(end);
    }

    styled_.text = styled_.text.left(end) + Ellipsis;
    std::erase_if(styled_.spans, [end](const StyledText::Span& span) { return span.start > end; });
    // Stretches the last span over the ellipsis, which then takes its style: cut at 10, a span
    // that starts at 4 gets length 7 and ends at 11.
    if (!styled_.spans.empty()) styled_.spans.back().length = end + 1 - styled_.spans.back().start;
}

int TextBlock::LineCount() const {
    return layout_->lineCount();
}

// Asks for the glyphs span by span so that each run has one colour. Without spans, -1 asks the
// layout for the whole text.
const std::vector<TextBlock::Run>& TextBlock::Runs() const {
    if (runs_) return *runs_;
    runs_.emplace();
    const auto add = [this](int start, int length, std::optional<Color> color) {
        for (const QGlyphRun& glyphs : layout_->glyphRuns(start, length)) runs_->push_back({glyphs, color});
    };
    if (styled_.spans.empty()) add(-1, -1, std::nullopt);
    for (const StyledText::Span& span : styled_.spans) add(span.start, span.length, span.style.color);
    return *runs_;
}

// Slanted or accented glyphs can reach outside their line, so a size of 40 adds 12 units on every
// side.
QRectF TextBlock::InkBounds() const {
    const qreal overhang = request_.size * 0.3;
    return QRectF((request_.width - width_) * request_.align, 0, width_, height_)
        .adjusted(-overhang, -overhang, overhang, overhang);
}

// Takes all lines as equally high. The rectangle has no width, and a layout without lines gives
// one at the origin.
QRectF TextBlock::CaretRect(int position) const {
    const QTextLine line = layout_->lineForTextPosition(std::clamp<int>(position, 0, styled_.text.size()));
    const qreal lineHeight = height_ / static_cast<float>(std::max(1, LineCount()));
    if (!line.isValid()) return {0, 0, 0, lineHeight};
    return {line.cursorToX(position), line.lineNumber() * lineHeight, 0, lineHeight};
}

// Clips the range to each line and skips lines it does not reach. Each rectangle starts as the
// caret at the range's start and is widened to its end.
std::vector<QRectF> TextBlock::SelectionRects(int from, int to) const {
    std::vector<QRectF> rects;
    for (int index = 0; index < LineCount(); ++index) {
        const QTextLine line = layout_->lineAt(index);
        const int start = std::max(from, line.textStart());
        const int end = std::min(to, EndOf(line));
        if (start >= end) continue;
        rects.push_back(CaretRect(start));
        rects.back().setRight(line.cursorToX(end));
    }
    return rects;
}

int TextBlock::PositionAt(QPointF point) const {
    if (LineCount() == 0) return 0;
    const int index = std::clamp(static_cast<int>(point.y() / height_ * LineCount()), 0, LineCount() - 1);
    return layout_->lineAt(index).xToCursor(point.x());
}

}  // namespace tovrel
