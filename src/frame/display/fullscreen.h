#pragma once

#include "engine/ui/control.h"

namespace tovrel {

/// Binds the fullscreen toggle to its preference.
class setfullscreen : public Component {
public:
    /// 1, as on a fresh install, hides the system bars.
    static constexpr const char* FullscreenPrefKey = "FullscreenMode";

    Ref<Toggle> fullscreenToggle;

    void OnFullscreenToggleChanged(bool fullscreen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Toggle> boundToggle_;
};

/// Applies the saved fullscreen setting at start, when it changes, and whenever the app comes back.
class FullscreenRuntimeController : public Component {
public:
    static void ResetState();
    static void Initialize() { ApplySavedSetting(); }
    /// Starts an attempt on the next frame, in place of one that is running.
    static void ApplySavedSetting();
    /// One try; false while the window is not ready.
    static bool Apply(bool fullscreen);

private:
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    static inline Ref<FullscreenRuntimeController> instance_;
    RoutineHandle pendingApply_;
};

}  // namespace tovrel
