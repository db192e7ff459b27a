/*
 * Collects start-up hooks in a function-local static, built on first use, so that hooks in other
 * source files can register during static initialisation in any order.
 */
#include "engine/scene/startup.h"

#include <map>

#include "engine/scene/guard.h"

namespace tovrel {
namespace {

std::multimap<StartupPhase, void (*)()>& Hooks() {
    static std::multimap<StartupPhase, void (*)()> hooks;
    return hooks;
}

}  // namespace

StartupHook::StartupHook(StartupPhase phase, void (*hook)()) {
    Hooks().emplace(phase, hook);
}

void StartupHook::Run(StartupPhase phase) {
    for (const auto& [hookPhase, hook] : Hooks()) {
        if (hookPhase == phase) Guarded(hook);
    }
}

}  // namespace tovrel
