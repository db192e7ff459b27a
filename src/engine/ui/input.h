#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "engine/base/geometry.h"

namespace tovrel {

/// One finger in one frame, in screen pixels. The left mouse button is a finger, and nothing else besides.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;

    bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// What a window or a test feeds in.
namespace raw {

struct Finger {
    Touch::Phase phase;
    Vec2 position;
    int id = 0;
};
/// The mouse moved, whatever buttons are down.
struct Hover {
    Vec2 position;
};
struct SecondaryButton {
    bool down;
};
/// In notches; y is positive away from the user.
struct Wheel {
    Vec2 position;
    Vec2 notches;
};
struct Key {
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    bool down = true;
    bool repeat = false;
};
/// From an input method: the text that it has settled on, and the text still being composed.
struct Composition {
    QString committed;
    QString pending;
};

using Event = std::variant<Finger, Hover, SecondaryButton, Wheel, Key, Composition>;

}  // namespace raw

/// The state of the pointer and keys, fixed for the length of a frame.
class Input {
public:
    /// In the order in which they came down. A lifted finger is listed for one more frame.
    static const std::vector<Touch>& Touches();
    /// The mouse or the first finger, and how far it moved since the previous frame.
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    static bool IsSecondaryHeld();
    static Vec2 Wheel();
    /// Went down in this frame. While a text field is being edited only Escape is reported.
    static bool WasPressed(Qt::Key key);
    static bool IsHeld(Qt::Key key);

    // The window and the engine call these.

    static void Post(raw::Event event);
    /// Takes what was posted, but never so much that a finger comes down and moves or lifts within one frame.
    static void BeginFrame(bool editingText);
    /// This frame's keys and compositions, in order.
    static const std::vector<raw::Event>& Typed();
    /// Cancels every finger and releases every key, as when the window loses focus.
    static void CancelAll();
    static void Reset();
};

}  // namespace tovrel
