#include "engine/engine.h"

#include "engine/io/preferences.h"
#include "engine/scene/startup.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "engine/ui/screen.h"

namespace tovrel {

Engine::Engine(QSize screenSize, const SceneBuilder& build) : painter_(std::make_unique<Painter>()) {
    Time::Reset();
    Input::Reset();
    FontFallbacks::families = QStringList{FontFallbacks::Japanese, FontFallbacks::Chinese};
    Screen::SetResolution(screenSize.width(), screenSize.height());

    StartupHook::Run(StartupPhase::Registration);
    StartupHook::Run(StartupPhase::BeforeScene);
    scene_ = std::make_unique<Scene>();
    build();
    UpdateLayout();
    Screen::capture_ = [this] { return Frame(); };
    scene_->Begin();
    StartupHook::Run(StartupPhase::AfterScene);
}

Engine::~Engine() {
    Screen::capture_ = nullptr;
    scene_.reset();
    WaitForAllTasks();
    Preferences::Save();
}

QRegion Engine::Step(double seconds) {
    Time::Advance(seconds);
    Input::BeginFrame(EventRouter::FocusedField() != nullptr);
    router_.Dispatch();
    scene_->Update();
    UpdateLayout();
    scene_->LateUpdate();
    scene_->Sweep();
    UpdateLayout();
    QRegion changed = paintEveryFrame ? painter_->Update(Screen::size_) : QRegion();
    scene_->EndFrame();
    return changed;
}

const QImage& Engine::Frame() {
    if (!paintEveryFrame) painter_->Update(Screen::size_);
    return painter_->Frame();
}

void Engine::SetFocused(bool focused) {
    if (!focused) Input::CancelAll();
    scene_->NotifyFocus(focused);
}

void Engine::SetPaused(bool paused) {
    scene_->NotifyPause(paused);
}

}  // namespace tovrel
