#pragma once

#include <functional>

#include "downloads/row/row_parts.h"

namespace tovrel {

/// The colour of every bar and ring that fills while models arrive.
constexpr Color DownloadProgressColor = Color::Bytes(255, 235, 4);

/// What a download button shows: the arrow, a fill bar, or the sign of an installed model. Cheap to call every frame.
class DownloadIcon {
public:
    /// `barParent` gives the button over which the fill bar lies.
    DownloadIcon(const DownloadRowParts& parts, std::function<Button*()> barParent)
        : parts_(parts), barParent_(std::move(barParent)) {}

    void SetDownloadInProgress(float progress);
    void SetDownloadComplete() { ShowSprite(parts_.completedSprite); }
    void ResetDownloadUI() { ShowSprite(parts_.defaultSprite); }

private:
    void ShowSprite(const Sprite& sprite);
    void ApplyThemeColor() const;
    void CreateProgressBar();

    const DownloadRowParts& parts_;
    std::function<Button*()> barParent_;
    Ref<Image> progressBarImage_;
    bool inProgress_ = false;
};

}  // namespace tovrel
