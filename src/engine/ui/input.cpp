/*
 * Collects posted events in a queue and turns them into one steady picture of the pointer and keys
 * per frame. BeginFrame clears what belonged to the last frame, then feeds the queue to the call
 * operators of the single shared state until one refuses. The refused event and everything behind
 * it wait for the next frame, so the order is kept.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <deque>
#include <set>

namespace tovrel {
namespace {

/// Each call operator takes one event into the frame, or returns false to leave it for the next.
struct InputState {
    std::deque<raw::Event> queue;
    std::vector<Touch> touches;
    std::vector<raw::Event> typed;
    // Lasts across frames until the key comes up, whereas `pressed` is emptied at the start of
    // each frame.
    std::set<int> held;
    std::set<int> pressed;
    Vec2 pointer;
    Vec2 pointerDelta;
    Vec2 wheel;
    bool secondary = false;
    bool editingText = false;

    void ForgetLastFrame() {
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        // Fingers that are still down stay listed without movement, as a resting finger posts no
        // events.
        for (Touch& touch : touches) touch = {touch.id, Touch::Phase::Stationary, touch.position, {}};
        typed.clear();
        pressed.clear();
        pointerDelta = wheel = {};
    }

    bool operator()(const raw::Finger& finger) {
        const auto touch = std::ranges::find(touches, finger.id, &Touch::id);
        if (touch == touches.end()) {
            // A move or lift of a finger that is not listed is swallowed; only a press starts a
            // touch.
            if (finger.phase != Touch::Phase::Began) return true;
            touches.push_back({finger.id, finger.phase, finger.position, {}});
            if (touches.size() == 1) {
                pointer = finger.position;
                pointerDelta = {};
            }
            return true;
        }
        // A press and a lift posted together thus show up as Began in one frame and Ended in the
        // next, and nobody misses the press.
        if (touch->phase == Touch::Phase::Began || touch->IsOver()) return false;

        // Several moves in a frame add up: 3 and then 4 pixels give a delta of 7.
        touch->delta += finger.position - touch->position;
        touch->position = finger.position;
        touch->phase = finger.phase == Touch::Phase::Began ? Touch::Phase::Moved : finger.phase;
        if (touch == touches.begin()) (*this)(raw::Hover{finger.position});
        return true;
    }

    bool operator()(const raw::Hover& hover) {
        pointerDelta += hover.position - std::exchange(pointer, hover.position);
        return true;
    }

    bool operator()(const raw::SecondaryButton& button) {
        secondary = button.down;
        return true;
    }

    bool operator()(const raw::Wheel& turn) {
        pointer = turn.position;
        wheel += turn.notches;
        return true;
    }

    bool operator()(const raw::Key& key) {
        if (!key.down) {
            held.erase(key.key);
            return true;
        }
        // While text is edited, new presses other than Escape go only to `typed`, so typing a
        // letter does not set off a game key. Repeats never count as presses.
        if (!key.repeat && (!editingText || key.key == Qt::Key_Escape)) {
            // A second press of the same key within a frame has to wait, or the two would merge
            // into one.
            if (!pressed.insert(key.key).second) return false;
            held.insert(key.key);
        }
        typed.emplace_back(key);
        return true;
    }

    bool operator()(const raw::Composition& composition) {
        typed.emplace_back(composition);
        return true;
    }
};

InputState state;

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return state.touches;
}

Vec2 Input::PointerPosition() {
    return state.pointer;
}

Vec2 Input::PointerDelta() {
    return state.pointerDelta;
}

bool Input::IsSecondaryHeld() {
    return state.secondary;
}

Vec2 Input::Wheel() {
    return state.wheel;
}

bool Input::WasPressed(Qt::Key key) {
    return state.pressed.contains(key);
}

bool Input::IsHeld(Qt::Key key) {
    return state.held.contains(key);
}

void Input::Post(raw::Event event) {
    state.queue.push_back(std::move(event));
}

void Input::BeginFrame(bool editingText) {
    state.ForgetLastFrame();
    // Must be set before the queue is read, as the key operator depends on it.
    state.editingText = editingText;
    while (!state.queue.empty() && std::visit(state, state.queue.front())) state.queue.pop_front();
}

const std::vector<raw::Event>& Input::Typed() {
    return state.typed;
}

void Input::CancelAll() {
    // The cancellations go through the queue and reach the touches in a later BeginFrame, while
    // the held keys are cleared at once.
    for (const Touch& touch : state.touches) Post(raw::Finger{Touch::Phase::Cancelled, touch.position, touch.id});
    state.held.clear();
    state.secondary = false;
}

void Input::Reset() {
    state = {};
}

}  // namespace tovrel
