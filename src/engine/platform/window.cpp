/*
 * Drives the engine from a Qt timer and turns window events into the engine's input. Each tick
 * steps the engine, paints the pixels that changed, then brings the window size, input method and
 * timer interval into line with what the step left behind. Sizes and positions cross between Qt's
 * logical coordinates, measured from the top, and the engine's pixels, measured from the bottom.
 * DisplayProblem belongs before the Qt application is made, DefaultWindowSize and RunInWindow
 * after it.
 */
#include "engine/platform/window.h"

#include <cstdio>
#include <cstdlib>

#include <QBackingStore>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "engine/platform/device.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"

namespace tovrel {
namespace {

/// Feeds the engine with the desktop's events and shows its frames.
class Window final : public QWindow {
public:
    // Takes its first size from Screen, so the resolution has to be set before the window is made.
    // The clock starts before the timer, so that the first tick has a time to measure from.
    explicit Window(Engine& engine) : engine_(engine), store_(this) {
        FollowScreen();
        clock_.start();
        ScheduleFrames();
    }

private:
    void timerEvent(QTimerEvent* /*event*/) override {
        const qint64 now = clock_.nsecsElapsed();
        // The exchange yields the previous stamp while storing the new one: 48,000,000 ns after
        // 32,000,000 ns gives a step of 0.016 seconds.
        const QRegion changed = engine_.Step(static_cast<double>(now - std::exchange(lastFrame_, now)) / 1e9);
        Present(changed);
        FollowScreen();
        FollowTextField();
        ScheduleFrames();
        // Checked last, so the frame in which the app asked to quit is still shown.
        if (Device::Current().QuitRequested()) QGuiApplication::quit();
    }

    // The system may have lost any part of the picture, so the whole last frame is painted again,
    // without stepping the engine.
    void exposeEvent(QExposeEvent* /*event*/) override { Present(engine_.Frame().rect()); }

    void resizeEvent(QResizeEvent* /*event*/) override {
        // Recorded here so that FollowScreen finds the size it wants already in place and does not
        // answer the user's resize with another.
        pixelSize_ = size() * devicePixelRatio();
        Screen::SetResolution(pixelSize_.width(), pixelSize_.height());
    }

    void mousePressEvent(QMouseEvent* event) override { PostButton(*event, Touch::Phase::Began); }
    void mouseReleaseEvent(QMouseEvent* event) override { PostButton(*event, Touch::Phase::Ended); }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons().testFlag(Qt::LeftButton)) {
            Input::Post(raw::Finger{Touch::Phase::Moved, ToScreen(event->position())});
        } else {
            // Without the left button there is no finger, so the move is a hover, even while
            // another button is held.
            Input::Post(raw::Hover{ToScreen(event->position())});
        }
    }

    void wheelEvent(QWheelEvent* event) override {
        // One notch of an ordinary wheel is a delta of 120 and gives 1; finer wheels give
        // fractions, such as 0.5 for 60.
        const QPointF notches = QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
        Input::Post(raw::Wheel{ToScreen(event->position()),
                               {static_cast<float>(notches.x()), static_cast<float>(notches.y())}});
    }

    void keyPressEvent(QKeyEvent* event) override { PostKey(*event, true); }
    void keyReleaseEvent(QKeyEvent* event) override {
        // Some systems send a release with every automatic repeat. Passing those on would make a
        // held key look as if it were let go.
        if (!event->isAutoRepeat()) PostKey(*event, false);
    }
    void focusInEvent(QFocusEvent* /*event*/) override { engine_.SetFocused(true); }
    void focusOutEvent(QFocusEvent* /*event*/) override { engine_.SetFocused(false); }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::InputMethodQuery) {
            Answer(*static_cast<QInputMethodQueryEvent*>(event));
        } else if (event->type() == QEvent::InputMethod) {
            const auto& composed = *static_cast<QInputMethodEvent*>(event);
            Input::Post(raw::Composition{composed.commitString(), composed.preeditString()});
        } else if (event->type() == QEvent::WindowStateChange) {
            const bool paused = windowStates().testFlag(Qt::WindowMinimized);
            // Other state changes, such as maximising, leave the flag as it was, so the engine
            // hears only of real changes.
            if (paused != std::exchange(paused_, paused)) engine_.SetPaused(paused);
        }
        return QWindow::event(event);
    }

    // Scales to pixels and turns the vertical axis over. In a window 2400 pixels high at ratio 2,
    // a y of 100 becomes 200 from the top and so 2200 from the bottom.
    Vec2 ToScreen(QPointF inWindow) const {
        const QPointF pixel = inWindow * devicePixelRatio();
        return {static_cast<float>(pixel.x()), static_cast<float>(pixelSize_.height() - pixel.y())};
    }

    void PostButton(const QMouseEvent& event, Touch::Phase phase) const {
        // button() is the button that caused the event, so others held at the same time do not
        // matter.
        if (event.button() == Qt::LeftButton) Input::Post(raw::Finger{phase, ToScreen(event.position())});
        if (event.button() == Qt::RightButton) Input::Post(raw::SecondaryButton{phase == Touch::Phase::Began});
    }

    static void PostKey(const QKeyEvent& event, bool down) {
        Input::Post(raw::Key{event.key(), event.modifiers(), event.text(), down, event.isAutoRepeat()});
    }

    void Answer(QInputMethodQueryEvent& query) const {
        const InputField* field = EventRouter::FocusedField();
        query.setValue(Qt::ImEnabled, field != nullptr);
        if (!field) return;
        const Rect caret = field->CaretScreenRect();
        const qreal ratio = devicePixelRatio();
        // The reverse of ToScreen: a caret whose upper edge is at 2200 of 2400 pixels lies, at
        // ratio 2, 100 below the window's top.
        const QPointF top = QPointF(caret.min.x, static_cast<float>(pixelSize_.height()) - caret.max.y) / ratio;
        query.setValue(Qt::ImCursorRectangle, QRectF(top, QSizeF(1, caret.Height() / ratio)));
    }

    // The input method does not watch the caret itself. The update makes it query the window
    // again, which ends in Answer; comparing with the last caret avoids doing so each frame.
    void FollowTextField() {
        const InputField* field = EventRouter::FocusedField();
        const Rect caret = field ? field->CaretScreenRect() : Rect{};
        if (caret == std::exchange(caret_, caret)) return;
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
    }

    void FollowScreen() {
        const QSize wanted(Screen::Width(), Screen::Height());
        // pixelSize_ starts out invalid, so the call from the constructor sets the size. Later
        // calls resize only when Screen has been given another resolution.
        if (wanted != std::exchange(pixelSize_, wanted)) resize(wanted / devicePixelRatio());
    }

    void ScheduleFrames() {
        // Whole milliseconds: 60 frames a second give 16. The clamp keeps a rate of 0 or less from
        // dividing by zero or going negative; it gives 1000.
        const int interval = 1000 / std::clamp(Screen::targetFrameRate, 1, 240);
        // Starting the timer begins its wait anew, so it is left alone while the interval stays
        // the same.
        if (interval != std::exchange(interval_, interval)) timer_.start(interval, Qt::PreciseTimer, this);
    }

    void Present(const QRegion& pixels) {
        if (!isExposed() || pixels.isEmpty()) return;
        const qreal ratio = devicePixelRatio();
        QRegion area = QTransform::fromScale(1 / ratio, 1 / ratio).map(pixels);
        // A resized store cannot be relied on for its old picture, and at a fractional ratio
        // scaled edges may fall between window coordinates; both call for painting everything.
        // This has to be decided before the resize makes the two sizes equal.
        if (store_.size() != size() || ratio != std::floor(ratio)) area = QRect({}, size());
        if (store_.size() != size()) store_.resize(size());

        store_.beginPaint(area);
        QPainter painter(store_.paintDevice());
        painter.setClipRegion(area);
        // Drawn at its size divided by the ratio, so that one frame pixel lands on one pixel of
        // the display.
        painter.drawImage(QRectF({}, QSizeF(engine_.Frame().size()) / ratio), engine_.Frame());
        // The painter has to let go of the store's device before endPaint.
        painter.end();
        store_.endPaint();
        store_.flush(area);
    }

    Engine& engine_;
    QBackingStore store_;
    QBasicTimer timer_;
    QElapsedTimer clock_;
    QSize pixelSize_;
    Rect caret_;
    qint64 lastFrame_ = 0;
    int interval_ = 0;
    bool paused_ = false;
};

}  // namespace

std::optional<QString> DisplayProblem() {
    // A display that is named but cannot be reached shows only when Qt tries it. Qt then reports and aborts, so its
    // report is turned into one line and a plain exit.
    static QtMessageHandler qtHandler = nullptr;
    qtHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Once the application or its screen exists, messages go on to the earlier handler. Before
        // that, all but a fatal one are dropped.
        if (QGuiApplication::primaryScreen() != nullptr || !QCoreApplication::startingUp()) {
            qtHandler(type, context, message);
        } else if (type == QtFatalMsg) {
            std::fputs("tovrel: cannot open the display\n", stderr);
            std::_Exit(EXIT_FAILURE);
        }
    });

    // One variable that is set is enough. QT_QPA_PLATFORM counts because it can choose a Qt
    // platform that needs no display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) return std::nullopt;
    }
    return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

QSize DefaultWindowSize() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QSize phone(1080, 2400);
    // Works in pixels and never exceeds the phone's own size. An available 1920 by 1040 at ratio 1
    // shrinks to 1766 by 957, is bounded to 1080 by 957, and the phone's shape fitted into that is
    // 430 by 957.
    return phone.scaled((screen.availableSize() * screen.devicePixelRatio() * 0.92).boundedTo(phone),
                        Qt::KeepAspectRatio);
}

void RunInWindow(Engine& engine, const QString& title) {
    // Lives on this stack and holds the engine by reference, so the engine has to last until exec
    // returns.
    Window window(engine);
    window.setTitle(title);
    window.show();
    QGuiApplication::exec();
}

}  // namespace tovrel
