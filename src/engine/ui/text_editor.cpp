/*
 * Edits a string through two positions, `anchor_` and `caret_`, with the selection lying between
 * them in either order. Moves go through MoveTo, which clamps the caret and brings the anchor
 * along unless selecting. Delete selects what is to go and lets Insert replace it with nothing.
 */
#include "engine/ui/text_editor.h"

#include <algorithm>

#include <QTextBoundaryFinder>

namespace tovrel {

QString TextEditor::Selection() const {
    return text_.mid(std::min(anchor_, caret_), std::abs(caret_ - anchor_));
}

void TextEditor::SetText(QString text) {
    text_ = std::move(text);
    MoveTo(static_cast<int>(text_.size()));
}

void TextEditor::MoveTo(int position, bool select) {
    caret_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    if (!select) anchor_ = caret_;
}

void TextEditor::Move(int direction, Step step, bool select) {
    // Without `select`, a move only collapses the selection to the side it heads for: from 2 to 6,
    // a step left ends at 2.
    if (HasSelection() && !select) return MoveTo(direction < 0 ? std::min(anchor_, caret_) : std::max(anchor_, caret_));
    MoveTo(Neighbour(direction, step), select);
}

void TextEditor::SelectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
}

void TextEditor::Insert(const QString& text, int limit) {
    const int start = std::min(anchor_, caret_);
    text_.remove(start, std::abs(caret_ - anchor_));

    // Counted after the selection is gone: with a limit of 10 and 8 units left, a paste of 5 adds
    // 2.
    qsizetype taken = limit > 0 ? std::clamp<qsizetype>(limit - text_.size(), 0, text.size()) : text.size();
    // Never keeps the first half of a surrogate pair without the second.
    if (taken > 0 && text[taken - 1].isHighSurrogate()) --taken;
    text_.insert(start, text.left(taken));
    MoveTo(start + static_cast<int>(taken));
}

void TextEditor::Delete(int direction, Step step) {
    if (!HasSelection()) MoveTo(Neighbour(direction, step), true);
    Insert({}, 0);
}

int TextEditor::Neighbour(int direction, Step step) const {
    QTextBoundaryFinder finder(step == Step::Word ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme, text_);
    finder.setPosition(caret_);
    // Going back stops at the start of a word and going forward at its end, so spaces are passed
    // over: in "one two", back from 7 gives 4 and forward from 0 gives 3.
    const auto wanted = direction < 0 ? QTextBoundaryFinder::StartOfItem : QTextBoundaryFinder::EndOfItem;
    while ((direction < 0 ? finder.toPreviousBoundary() : finder.toNextBoundary()) >= 0) {
        if (finder.boundaryReasons().testFlag(wanted)) return static_cast<int>(finder.position());
    }
    return direction < 0 ? 0 : static_cast<int>(text_.size());
}

}  // namespace tovrel
