/*
 * Drives an Engine frame by frame and feeds it input events. Gestures such as Tap, Drag and Type
 * break down into raw events that go through Post, which runs a frame after each one, so the scene
 * sees them one at a time. The last point of each finger is kept between calls, which lets Release
 * and SlideTo start from where Press or MoveTo left it.
 */
#include "support/stage.h"

#include <stdexcept>
#include <thread>

#include "engine/io/http.h"
#include "engine/platform/device.h"
#include "engine/ui/scroll_view.h"

namespace tovrel {
namespace {

/// Gives requests on the loopback a fair chance of ending within a frame, without waiting for one that stalls.
void WaitBrieflyForRequests() {
    // At most 100 sleeps of 200 microseconds, so a stalled request costs a frame about 20 ms or a
    // little more.
    for (int i = 0; i < 100 && HttpRequest::InFlight() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

int FramesIn(double seconds) {
    // The small subtraction keeps rounding errors from adding a frame: 0.3 s gives 9 frames even
    // if the quotient lands just above 9. A part of a frame counts as a whole one, so 0.35 s gives
    // 11, and 0 s still gives 1.
    return std::max(1, static_cast<int>(std::ceil(seconds / Stage::FrameSeconds - 1e-6)));
}

}  // namespace

Stage::Stage(Engine::SceneBuilder build, QSize screenSize) : build_(std::move(build)), screenSize_(screenSize) {
    Launch();
}

void Stage::Launch() {
    engine_ = std::make_unique<Engine>(screenSize_, build_);
    engine_->paintEveryFrame = false;
}

void Stage::Restart(const std::function<void()>& whileClosed) {
    // The old engine must be gone before whileClosed changes files, and the device is installed
    // again after that, so the new run starts with the preferences as they then are on the disk.
    engine_.reset();
    if (whileClosed) whileClosed();
    Device::Install(Device::Current());
    Launch();
}

void Stage::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        WaitForAllTasks();
        WaitBrieflyForRequests();
        engine_->Step(FrameSeconds);
    }
}

void Stage::Advance(double seconds) {
    Frames(FramesIn(seconds));
}

bool Stage::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last; 10 seconds allow
    // 300 frames.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Frames();
    }
    return true;
}

Color Stage::ColorAt(Vec2 point) {
    const QImage& frame = Screenshot();
    // Image rows count from the top but points from the bottom: at a height of 2400, y = 0 reads
    // row 2399.
    const QRgb pixel = frame.pixel(static_cast<int>(point.x), frame.height() - 1 - static_cast<int>(point.y));
    return Color::Bytes(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void Stage::Post(raw::Event event) {
    Input::Post(std::move(event));
    Frames();
}

void Stage::Press(Vec2 point, int finger) {
    Post(raw::Finger{Touch::Phase::Began, fingers_[finger] = point, finger});
}

void Stage::MoveTo(Vec2 point, int finger) {
    Post(raw::Finger{Touch::Phase::Moved, fingers_[finger] = point, finger});
}

void Stage::Release(int finger) {
    Post(raw::Finger{Touch::Phase::Ended, fingers_[finger], finger});
}

void Stage::Tap(Vec2 point) {
    Press(point);
    Release();
    Frames();
}

void Stage::Tap(const SceneObject& object) {
    const Vec2 middle = object.ScreenRect().Center();
    const SceneObject* hit = EventRouter::HitTest(middle);
    // The hit may be a part of the object, such as a label on a button, or something that contains
    // it; anything else would take the tap away.
    if (!object.IsActiveInHierarchy() || !hit || !(hit->IsWithin(object) || object.IsWithin(*hit))) {
        const QString found = hit ? hit->Path() : "nothing";
        throw std::runtime_error(QString("A tap on %1 would reach %2").arg(object.Path(), found).toStdString());
    }
    Tap(middle);
}

void Stage::Tap(const QString& path) {
    ScrollIntoView(At(path));
    // Looked up again, since scrolling may have run frames in which the scene changed.
    Tap(At(path));
}

void Stage::SlideTo(Vec2 point, double seconds, int finger) {
    // Copied before the loop because MoveTo overwrites the stored point. With the default 0.3 s
    // the finger takes 9 steps of a ninth each, and the last lands on the target.
    const Vec2 from = fingers_[finger];
    const int steps = FramesIn(seconds);
    for (int i = 1; i <= steps; ++i) {
        MoveTo(Lerp(from, point, static_cast<float>(i) / static_cast<float>(steps)), finger);
    }
}

void Stage::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    SlideTo(to, seconds);
    Release();
}

void Stage::Wheel(Vec2 point, float notches) {
    Post(raw::Wheel{point, {0, notches}});
}

void Stage::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Post(raw::Key{key, modifiers});
    Post(raw::Key{.key = key, .down = false});
}

void Stage::Type(const QString& text) {
    // Splitting by code point keeps a character outside the basic plane, which QString stores as
    // two units, in one event.
    for (const char32_t character : text.toUcs4()) Post(raw::Key{.text = QString::fromUcs4(&character, 1)});
}

void Stage::ScrollIntoView(const SceneObject& object) {
    // Works from the innermost scroll view outwards, so that nested views each get their turn; a
    // view whose content does not hold the object, as with its scroll bar, is passed over.
    for (const SceneObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (!view || !view->content || !object.IsWithin(*view->content)) continue;
        const Rect window = view->Viewport().LocalRect();
        const Vec2 middle = object.RectIn(view->Viewport()).Center();
        const int axis = view->vertical ? 1 : 0;
        if (middle[axis] > window.min[axis] && middle[axis] < window.max[axis]) continue;

        // Centres the object: in a window from 0 to 1000, a middle at 1300 shifts the content by
        // -800. The clamping below then pulls the content back if that went past either end.
        view->content->box.position[axis] += window.Center()[axis] - middle[axis];
        if (view->vertical) view->SetVerticalPosition(Clamp01(view->VerticalPosition()));
        if (view->horizontal) view->SetHorizontalPosition(Clamp01(view->HorizontalPosition()));
        // Lets the scene take in the new position before the next view outwards is measured.
        Frames();
    }
}

SceneObject& Stage::At(const QString& path) {
    SceneObject* found = Scene::Root().Find(path);
    if (!found) throw std::runtime_error("There is no object at " + path.toStdString());
    return *found;
}

}  // namespace tovrel
