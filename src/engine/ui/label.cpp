/*
 * Shapes a label's text for a given room, answers the layout's questions about its size and paints
 * it. RequestFor turns the fields and a room into a request, and ShapeFor shapes it or returns the
 * block remembered for that question. Preferred width, preferred height and the shown text each
 * have a memo of their own, so asking for one does not drop another.
 */
#include "engine/ui/label.h"

#include "engine/ui/paint_list.h"
#include "engine/ui/text_block.h"

namespace tovrel {
namespace {

/// A room's length where there is no limit.
constexpr float Unlimited = -1;

// The slack absorbs small differences: in a room 100 wide, a block of 101.5 still fits and one of
// 102 does not.
bool FitsIn(const TextBlock& block, Vec2 room) {
    return !block.IsCramped() && (room.x == Unlimited || block.Width() <= room.x + 1.5F) &&
           (room.y == Unlimited || block.Height() <= room.y + 1);
}

// Searches by halves. From 20 to 40, a miss at 40 leaves 20 to 39 and tries 30 next; rounding up
// keeps the trial above `smallest`, so the range shrinks every time. If all trials fail, the
// smallest size is used untested.
std::shared_ptr<const TextBlock> ShapeLargestFitting(TextRequest request, Vec2 room, int smallest, int largest) {
    // The largest size is tried first, as it usually fits.
    for (int trial = largest; smallest < largest; trial = (smallest + largest + 1) / 2) {
        request.size = trial;
        if (FitsIn(*TextBlock::Shape(request), room)) {
            smallest = trial;
        } else {
            largest = trial - 1;
        }
    }
    request.size = largest;
    return TextBlock::Shape(request);
}

Rect ToLocal(const QRectF& inBlock, Vec2 origin) {
    const auto at = [origin](qreal x, qreal y) { return origin + Vec2{static_cast<float>(x), static_cast<float>(-y)}; };
    return {at(inBlock.left(), inBlock.bottom()), at(inBlock.right(), inBlock.top())};
}

// A collapsed rectangle gives 0, so that a real room is not taken for Unlimited.
Vec2 RoomIn(const Rect& rect) {
    return {std::max(rect.Width(), 0.0F), std::max(rect.Height(), 0.0F)};
}

}  // namespace

TextRequest Label::RequestFor(Vec2 room) const {
    const bool bounded = room.x != Unlimited;
    return {
        .text = text,
        .font = font,
        .fallbacks = FontFallbacks::families,
        .size = RoundToInt(fontSize),
        .italic = italic,
        .richText = richText,
        .wrap = wrap && bounded,
        .lineSpacing = lineSpacing,
        .align = bounded ? align.x : 0,
        .width = std::max(room.x, 0.0F),
        .maxLines = bounded ? maxLines : 0,
        .maxHeight = truncate ? std::max(room.y, 0.0F) : 0,
    };
}

const std::shared_ptr<const TextBlock>& Label::ShapeFor(Vec2 room, Memo& memo) const {
    Fingerprint question;
    Describe(question);
    // `align.y` is left out, as it only moves the finished block in Origin.
    question.Add(room.x, room.y, align.x);
    if (memo.block && memo.question == question.Value()) return memo.block;

    memo.question = question.Value();
    memo.block = bestFit ? ShapeLargestFitting(RequestFor(room), room, RoundToInt(minSize), RoundToInt(maxSize))
                         : TextBlock::Shape(RequestFor(room));
    return memo.block;
}

float Label::PreferredWidth() const {
    return ShapeFor({Unlimited, Unlimited}, unwrapped_)->Width();
}

float Label::PreferredHeight() const {
    return std::ceil(ShapeFor({std::max(Object().Width(), 0.0F), Unlimited}, measured_)->Height());
}

bool Label::Fits() const {
    const Rect rect = Object().LocalRect();
    return text.isEmpty() || FitsIn(Shown(rect), RoomIn(rect));
}

const TextBlock& Label::Shown(const Rect& rect) const {
    return *ShapeFor(RoomIn(rect), shown_);
}

// With 60 to spare and `align.y` at 0.5, the text starts 30 below the top edge.
Vec2 Label::Origin(const Rect& rect) const {
    const float spare = rect.Height() - Shown(rect).Height();
    const Vec2 moved = scroll.value_or(Vec2{});
    return {rect.min.x - moved.x, rect.max.y - spare * (1 - align.y) + moved.y};
}

void Label::Paint(PaintList& list, const Rect& rect) const {
    if (text.isEmpty() && !editing) return;
    // Origin shapes the text through Shown, which fills the `shown_.block` that is added below.
    const Vec2 origin = Origin(rect);
    if (scroll) list.ClipTo(Insets::All(-3).Shrink(rect));
    if (editing) PaintEditing(list, Shown(rect), origin);
    list.AddText(origin, color * tint, shown_.block);
}

void Label::PaintEditing(PaintList& list, const TextBlock& block, Vec2 origin) const {
    const auto [from, to] = std::minmax(editing->anchor, editing->caret);
    for (const QRectF& selected : block.SelectionRects(from, to)) {
        list.AddShape(ToLocal(selected, origin), editing->selectionColor, 0);
    }
    if (editing->caretShown) {
        list.AddShape(ToLocal(block.CaretRect(editing->caret).adjusted(-1.5, 0, 1.5, 0), origin), color, 0);
    }
}

// Best fit and truncation can give way to a smaller height, so only without them is the height a
// minimum.
Demand Label::Measure(int axis) const {
    if (axis == 0) return {0, PreferredWidth()};
    const float height = PreferredHeight();
    return {bestFit || truncate ? 0 : height, height};
}

// Both the memos and the layout's check for changes rest on this: a new field that alters shaping
// must be added here, or old blocks stay in use.
void Label::Describe(Fingerprint& fingerprint) const {
    fingerprint.Add(text, font.family, font.weight, FontFallbacks::families, fontSize, italic, lineSpacing, wrap,
                    truncate, maxLines, richText, bestFit, minSize, maxSize);
}

}  // namespace tovrel
