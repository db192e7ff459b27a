/*
 * Lets the user edit text with keys, pointer and input method. The editor holds the settled text,
 * caret and selection, `composing_` holds text that an input method has not settled yet, and the
 * label is only a view that Show fills from both. Edits by the user end in AfterEdit, which
 * restarts the caret's blinking, refreshes the label and raises `onValueChanged` if the text
 * differs from before. Focus goes through the EventRouter, so that one field at a time receives
 * the typing.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "engine/ui/event_router.h"
#include "engine/ui/text_block.h"

namespace tovrel {
namespace {

// An offset larger than any text is expected to be, so that a move by it ends at the edge of the
// line or text.
constexpr qreal FarAway = 1e5;

/// Moves `scroll` just enough for `low`..`high` of a content to be inside a window.
float Reveal(float scroll, qreal low, qreal high, float window, float content) {
    // With a window of 100, a caret from 118 to 120 moves a scroll of 0 to 20, while a caret at 5
    // moves a scroll of 20 back to 5. If the range is larger than the window, its low end wins.
    const qreal revealing = std::min(std::max<qreal>(scroll, high - window), low);
    return std::clamp(static_cast<float>(revealing), 0.0F, std::max(0.0F, content - window));
}

}  // namespace

void InputField::SetText(const QString& text) {
    if (text == Text()) return;
    SetTextWithoutNotify(text);
    // A copy goes out, so a handler that sets the text again does not change the argument it was
    // given.
    onValueChanged.Emit(QString(Text()));
}

void InputField::SetTextWithoutNotify(const QString& text) {
    if (text != Text()) editor_.SetText(text);
    Show();
}

void InputField::Focus() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Ends the editing of another field, including its `onEndEdit`, before this one takes the
    // focus.
    EventRouter::Select(&Object());
    focused_ = true;
    AfterEdit(Text());
}

void InputField::Unfocus() {
    // Makes repeated calls harmless: OnLateUpdate calls this every frame while the field is not
    // interactable, yet `onEndEdit` is raised once per focus.
    if (!std::exchange(focused_, false)) return;
    composing_.clear();
    Show();
    onEndEdit.Emit(QString(Text()));
}

Rect InputField::CaretScreenRect() const {
    const Rect rect = label->Object().LocalRect();
    const QRectF caret = label->Shown(rect).CaretRect(editor_.Caret());
    // The text block measures y downwards and the object upwards, hence the minus: with the origin
    // at 100, a caret top of 20 lies at 80.
    const Vec2 top = label->Origin(rect) + Vec2{static_cast<float>(caret.x()), static_cast<float>(-caret.top())};
    return {label->Object().ToScreen(top - Vec2{0, static_cast<float>(caret.height())}), label->Object().ToScreen(top)};
}

void InputField::OnKey(const raw::Key& key) {
    const QString before = Text();
    const bool isReturn = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
    // Ends the editing but keeps the text as it stands; nothing is restored.
    if (key.key == Qt::Key_Escape) return Unfocus();
    if (isReturn && !multiLine) {
        // Raised while the field is still focused, so `onSubmit` comes before `onEndEdit`.
        onSubmit.Emit(before);
        return Unfocus();
    }

    // Shortcuts need Control alone. A combination that is none of them, such as Control with an
    // arrow, goes on to the editing keys.
    const bool handled = (key.modifiers == Qt::ControlModifier && RunShortcut(key.key)) || RunEditingKey(key);
    if (isReturn) {
        // Inserted by hand, because Qt reports Return as a carriage return, which Insert strips.
        Insert("\n");
    } else if (!handled && !key.text.isEmpty() && key.text.front().category() != QChar::Other_Control) {
        // Control characters do not get here, so Tab or an unhandled Control combination types
        // nothing.
        Insert(key.text);
    }
    AfterEdit(before);
}

bool InputField::RunShortcut(int key) {
    if (key == Qt::Key_A) {
        editor_.SelectAll();
    } else if (key == Qt::Key_V) {
        Insert(Device::Current().Clipboard());
    } else if (key == Qt::Key_C || key == Qt::Key_X) {
        // Without a selection the clipboard keeps what it had.
        if (editor_.HasSelection()) Device::Current().SetClipboard(editor_.Selection());
        if (key == Qt::Key_X) Insert({});
    } else {
        return false;
    }
    return true;
}

bool InputField::RunEditingKey(const raw::Key& key) {
    const bool select = key.modifiers.testFlag(Qt::ShiftModifier);
    const bool control = key.modifiers.testFlag(Qt::ControlModifier);
    const auto step = control ? TextEditor::Step::Word : TextEditor::Step::Character;
    // With Control, Home and End also travel vertically and so reach the start and end of the
    // whole text.
    const qreal lines = control ? FarAway : 0;
    switch (key.key) {
        case Qt::Key_Left: editor_.Move(-1, step, select); return true;
        case Qt::Key_Right: editor_.Move(1, step, select); return true;
        case Qt::Key_Up: MoveOnScreen({0, -1}, select); return true;
        case Qt::Key_Down: MoveOnScreen({0, 1}, select); return true;
        case Qt::Key_Home: MoveOnScreen({-FarAway, -lines}, select); return true;
        case Qt::Key_End: MoveOnScreen({FarAway, lines}, select); return true;
        case Qt::Key_Backspace: editor_.Delete(-1, step); return true;
        case Qt::Key_Delete: editor_.Delete(1, step); return true;
        default: return false;
    }
}

void InputField::OnComposition(const raw::Composition& composition) {
    const QString before = Text();
    // Inserting even an empty string replaces the selection. That is wanted when a composition
    // starts, but an entirely empty event must leave the selection alone.
    if (!composition.committed.isEmpty() || !composition.pending.isEmpty()) Insert(composition.committed);
    // Kept out of the editor, so Text() and `onValueChanged` never include unsettled text.
    composing_ = composition.pending;
    AfterEdit(before);
}

void InputField::Insert(QString text) {
    text.remove('\r');
    // A pasted "a\r\nb" becomes "a b" in a single-line field.
    if (!multiLine) text.replace('\n', ' ').replace('\t', ' ');
    editor_.Insert(text, characterLimit);
}

void InputField::OnClick(PointerEvent& event) {
    // A drag that ends on the field also arrives as a click, and moving the caret here would lose
    // the selection just made.
    if (event.dragging) return;
    editor_.MoveTo(PositionAt(event.position), Input::IsHeld(Qt::Key_Shift));
    Focus();
}

bool InputField::DeclinesDrag(int axis) const {
    // An unfocused field leaves drags to whatever is above it, such as a scrolling list, and a
    // focused single-line one leaves the vertical drags.
    return !focused_ || (axis == 1 && !multiLine);
}

void InputField::OnBeginDrag(PointerEvent& event) {
    // Starts at the press, not at the current position, as the pointer has already travelled the
    // drag threshold.
    editor_.MoveTo(PositionAt(event.pressPosition));
    Focus();
}

void InputField::OnDrag(PointerEvent& event) {
    editor_.MoveTo(PositionAt(event.position), true);
    AfterEdit(Text());
}

int InputField::PositionAt(Vec2 screenPoint) const {
    const Rect rect = label->Object().LocalRect();
    const Vec2 point = label->Object().FromScreen(screenPoint) - label->Origin(rect);
    return label->Shown(rect).PositionAt({point.x, -point.y});
}

void InputField::MoveOnScreen(QPointF offset, bool select) {
    const TextBlock& block = label->Shown(label->Object().LocalRect());
    const QRectF caret = block.CaretRect(editor_.Caret());
    // One line down from a caret 20 high centred at y 30 is y 50, the middle of the next line if
    // the lines are equally high.
    editor_.MoveTo(block.PositionAt(caret.center() + QPointF(offset.x(), offset.y() * caret.height())), select);
}

void InputField::AfterEdit(const QString& before) {
    lastEditTime_ = Time::Real();
    Show();
    if (Text() != before) onValueChanged.Emit(QString(Text()));
}

void InputField::OnEnable() {
    Control::OnEnable();
    Show();
}

void InputField::OnLateUpdate() {
    Control::OnLateUpdate();
    if (!IsInteractable()) Unfocus();
    Show();
    // Must follow Show, which fills the label's `scroll` and `editing` that ScrollToCaret reads
    // unchecked.
    if (label && focused_) ScrollToCaret();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(Text().isEmpty() && composing_.isEmpty());
    if (!label) return;

    label->text = composing_.isEmpty() ? Text() : QString(Text()).insert(editor_.Caret(), composing_);
    label->wrap = multiLine;
    label->richText = false;
    // A focused field keeps its scroll between frames; losing the focus returns the text to its
    // start.
    if (!focused_ || !label->scroll) label->scroll = Vec2{};
    label->editing.reset();
    if (!focused_) return;

    // The text being composed is shown as a selection.
    const int caret = editor_.Caret() + static_cast<int>(composing_.size());
    // The caret shows for the first 0.6 of each 1.1 since the last edit: at 0.8 it is hidden, at
    // 1.3 visible again.
    const bool blinkedOn = std::fmod(Time::Real() - lastEditTime_, 1.1) < 0.6;
    label->editing = Label::Editing{editor_.Anchor(), caret, blinkedOn, selectionColor};
}

void InputField::ScrollToCaret() {
    const Rect rect = label->Object().LocalRect();
    const TextBlock& block = label->Shown(rect);
    // Takes the label's caret, not the editor's, so that the end of the text being composed stays
    // in view.
    const QRectF caret = block.CaretRect(label->editing->caret);
    Vec2& scroll = *label->scroll;
    scroll.x = multiLine ? 0 : Reveal(scroll.x, caret.left(), caret.right(), rect.Width(), block.Width());
    scroll.y = multiLine ? Reveal(scroll.y, caret.top(), caret.bottom(), rect.Height(), block.Height()) : 0;
}

}  // namespace tovrel
