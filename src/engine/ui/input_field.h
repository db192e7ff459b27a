#pragma once

#include "engine/ui/control.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/text_editor.h"

namespace tovrel {

/// An editable text, shown in `label`, which the field scrolls to keep the caret in view.
class InputField : public Control, public ClickHandler, public DragHandler {
public:
    Ref<Label> label;
    /// Enabled while the field is empty.
    Ref<Graphic> placeholder;
    /// Return starts a new line instead of submitting, and lines wrap.
    bool multiLine = false;
    /// The most UTF-16 units that the user can enter; 0 is no limit.
    int characterLimit = 0;
    Color selectionColor{0.79F, 0.72F, 0.22F, 0.45F};

    Signal<const QString&> onValueChanged;
    /// Return was pressed in a single-line field; `onEndEdit` follows.
    Signal<const QString&> onSubmit;
    /// The field gave up the keyboard.
    Signal<const QString&> onEndEdit;

    const QString& Text() const { return editor_.Text(); }
    /// Raises `onValueChanged` if that changes it.
    void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text);

    int Caret() const { return editor_.Caret(); }
    /// Clamped to the text.
    void SetCaret(int position) { editor_.MoveTo(position); }

    bool IsFocused() const { return focused_; }
    void Focus();
    void Unfocus();
    /// For placing an input method's window.
    Rect CaretScreenRect() const;

    void OnKey(const raw::Key& key);
    void OnComposition(const raw::Composition& composition);
    void OnClick(PointerEvent& event) override;
    bool DeclinesDrag(int axis) const override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    bool RunShortcut(int key);
    bool RunEditingKey(const raw::Key& key);
    void Insert(QString text);
    int PositionAt(Vec2 screenPoint) const;
    /// `offset` is in canvas units across and in lines down.
    void MoveOnScreen(QPointF offset, bool select);
    void AfterEdit(const QString& before);
    void Show();
    void ScrollToCaret();

    TextEditor editor_;
    QString composing_;
    double lastEditTime_ = 0;
    bool focused_ = false;
};

}  // namespace tovrel
