#pragma once

#include <QString>

namespace tovrel {

/// A text with a caret and a selection. Positions count UTF-16 units and never split a character.
class TextEditor {
public:
    enum class Step { Character, Word };

    const QString& Text() const { return text_; }
    int Caret() const { return caret_; }
    /// The other end of the selection; the caret when nothing is selected.
    int Anchor() const { return anchor_; }
    bool HasSelection() const { return anchor_ != caret_; }
    QString Selection() const;

    /// Puts the caret at the end.
    void SetText(QString text);
    void MoveTo(int position, bool select = false);
    /// `direction` is -1 or 1.
    void Move(int direction, Step step, bool select);
    void SelectAll();
    /// Replaces the selection with as much of `text` as keeps within `limit` units; 0 is no limit.
    void Insert(const QString& text, int limit);
    /// Deletes the selection or, without one, a step in `direction`.
    void Delete(int direction, Step step);

private:
    int Neighbour(int direction, Step step) const;

    QString text_;
    int caret_ = 0;
    int anchor_ = 0;
};

}  // namespace tovrel
