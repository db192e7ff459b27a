/*
 * Switches a download button between its picture and a fill bar. The first progress report hides
 * the picture and creates the bar; later ones move the fill, until showing a sprite destroys the
 * bar again. The inProgress_ flag tells which of the two is up, so both calls can be repeated
 * every frame.
 */
#include "downloads/row/download_icon.h"

#include "engine/base/log.h"
#include "frame/appearance/theme_change.h"

namespace tovrel {
namespace {

constexpr Color Olive = Color::Bytes(85, 80, 37);

}  // namespace

void DownloadIcon::SetDownloadInProgress(float progress) {
    // The flag is set even when no bar can be made, so a missing button or template is logged once
    // per download and not on every frame.
    if (!std::exchange(inProgress_, true)) CreateProgressBar();
    if (progressBarImage_) progressBarImage_->fillAmount = progress;
    if (parts_.btn3ddlImage) parts_.btn3ddlImage->SetEnabled(false);
}

void DownloadIcon::ShowSprite(const Sprite& sprite) {
    if (std::exchange(inProgress_, false) && progressBarImage_) progressBarImage_->Object().Destroy();
    if (!parts_.btn3ddlImage) return;
    parts_.btn3ddlImage->SetEnabled(true);
    // An unset sprite leaves the present picture in place.
    if (sprite) parts_.btn3ddlImage->sprite = sprite;
    ApplyThemeColor();
}

// Needs btn3ddlImage, which ShowSprite has checked before the call.
void DownloadIcon::ApplyThemeColor() const {
    const bool light = parts_.themeManager && !parts_.themeManager->isDarkMode;
    const bool tinted =
        light && parts_.buttoncolorchange == u"green" && parts_.btn3ddlImage->sprite != parts_.completedSprite;
    parts_.btn3ddlImage->color = tinted ? Olive : Color::White();
}

void DownloadIcon::CreateProgressBar() {
    const Button* parent = barParent_();
    if (!parent) return Log::Error("No button assigned for progress bar parent!");
    if (!parts_.progressBarTemplate) {
        return Log::Error("manua_download.progressBarTemplate is not assigned; download progress is not shown.");
    }
    SceneObject& bar = parts_.progressBarTemplate->Object().Clone(parent->Object());
    bar.name = "ProgressBar";
    bar.SetActive(true);
    progressBarImage_ = bar.Get<Image>();
    progressBarImage_->color = DownloadProgressColor;
}

}  // namespace tovrel
