#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace tovrel {

/// What the viewer shows while a knot loads. Each part is optional.
struct LoadingPage {
    Ref<SceneObject> loadingScreen;
    Ref<Slider> loadingProgressBar;
    Ref<Label> loadingProgressText;
    Ref<Button> cancelLoadingButton;

    /// Shown, it starts with an empty bar.
    void ShowLoadingPage(bool show) const;
    /// Each takes the progress, 0..1, of its own stage.
    void ShowBundleProgress(float progress) const;
    void ShowTemplateProgress(float progress) const;
    void ShowLoadingText(const QString& english) const;
};

}  // namespace tovrel
