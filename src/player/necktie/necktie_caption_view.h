#pragma once

#include <optional>

#include "engine/ui/label.h"

namespace tovrel {

/// Dresses the caption label and keeps the picture clear of it. The bow tie's captions are the longest, so they have
/// rules of their own.
class NecktieCaptionView {
public:
    /// Remembers how the scene has set the label up.
    explicit NecktieCaptionView(Label& stepLabel);

    void Show(const QString& text, bool bowTie, const QString& captionLanguage);
    /// Lifts `picture` from where it stands until it ends above the caption.
    void KeepClear(SceneObject& picture) const;

private:
    Ref<Label> stepLabel_;
    Font originalStepFont_;
    float originalStepLineSpacing_;
    bool originalStepBestFit_;
};

}  // namespace tovrel
