/*
 * Turns a component's flags and its object's activity into lifecycle calls. SetEnabled and Retire
 * change a flag, then leave it to Synchronise to compare the wanted state with the calls made so
 * far and make the missing ones. Routines run in the scene's scheduler, while routines_ keeps
 * handles so that deactivation can stop them. Destroy only queues the component; the scene retires
 * it later.
 */
#include "engine/scene/component.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/base/log.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene.h"

namespace tovrel {
namespace {

std::size_t classCount = 0;

QString PlainName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return QString(name.get()).section("::", -1);
}

}  // namespace

detail::ComponentClass::ComponentClass(const std::type_info& type,
                                       std::unique_ptr<Component> (*copier)(const Component&))
    : index(classCount++), name(PlainName(type)), copy(copier) {}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) Synchronise();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !retired_ && object_->IsActiveInHierarchy();
}

void Component::Destroy() {
    Scene::Current().doomedComponents_.emplace_back(this);
}

RoutineHandle Component::Start(Routine routine) {
    if (retired_ || !object_->IsActiveInHierarchy()) {
        Log::Warning(QString("%1 cannot start a routine on the inactive '%2'").arg(ClassName(), object_->name));
        return {};
    }
    std::erase_if(routines_, [](const RoutineHandle& handle) { return handle.IsDone(); });
    return Scene::Current().scheduler_.Start(std::move(routine), routines_);
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    const RoutineHandle started = Start(std::move(routine));
    // The first step may itself have restarted the handle; the routine that it chose is the newer one.
    if (handle.IsRunning()) return started.Stop();
    handle = started;
}

void Component::StopAllRoutines() {
    // The list is emptied first, since stopping destroys frames, whose clean-up may start or stop
    // routines here.
    for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Component::Synchronise() {
    Scene& scene = Scene::Current();
    if (!scene.IsRunning()) return;

    if (!created_ && !retired_ && object_->IsActiveInHierarchy()) {
        // Set before the call, so that a SetEnabled inside OnCreate cannot run it again.
        created_ = true;
        Guarded([this] { OnCreate(); });
    }
    if (live_ != IsActiveAndEnabled()) {
        live_ = !live_;
        // listed_ outlives a disable until the next Scene::Update, so toggling within a frame adds
        // no second entry.
        if (live_ && !std::exchange(listed_, true)) scene.live_.emplace_back(this);
        Guarded([this] { live_ ? OnEnable() : OnDisable(); });
    }
    if (retired_ || !object_->IsActiveInHierarchy()) StopAllRoutines();
}

void Component::Retire() {
    if (std::exchange(retired_, true)) return;
    // With retired_ set this can only wind down: OnDisable if live, then the routines stop, all
    // before OnDestroy.
    Synchronise();
    if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace tovrel
