#pragma once

namespace tovrel {

/// The phases of a start, in order. They run again on every start within one process.
enum class StartupPhase {
    /// Process-wide stores forget the previous run.
    Registration,
    /// The device and preferences are ready; there is no scene yet.
    BeforeScene,
    /// The scene is built and its components are created; the first frame is next.
    AfterScene,
};

/// Registers a static function for a phase. Define one at namespace scope beside the store that it serves:
///
///     const StartupHook resetHook(StartupPhase::Registration, &Store::Reset);
class StartupHook {
public:
    StartupHook(StartupPhase phase, void (*hook)());

    static void Run(StartupPhase phase);
};

}  // namespace tovrel
