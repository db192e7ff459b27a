/*
 * Drives the progress bar, the message and the total size. Both texts are kept as phrases, not
 * finished strings, so FollowLanguage can write them again in a new language. The two texts may
 * share one label, in which case the message has priority.
 */
#include "downloads/panel/panel_display.h"

#include "downloads/panel/download_window.h"

namespace tovrel {
namespace {

void Show(const Component* widget, bool shown) {
    if (widget) widget->Object().SetActive(shown);
}

}  // namespace

void PanelDisplay::ShowProgress(qsizetype done, qsizetype total, Phrase message) {
    Show(parts_.downloadAllProgressBar, true);
    // A total of 0 gives 0 instead of a division by zero; 3 of 12 gives 0.25.
    if (parts_.downloadAllProgressBar) parts_.downloadAllProgressBar->SetValue(total > 0 ? float(done) / total : 0);
    ShowMessage(std::move(message));
}

void PanelDisplay::ShowMessage(Phrase message) {
    message_ = std::move(message);
    Write(parts_.downloadAllProgressText, message_);
    Show(parts_.downloadAllProgressText, true);
}

void PanelDisplay::HideBar() const {
    if (parts_.downloadAllProgressBar) parts_.downloadAllProgressBar->SetValue(0);
    Show(parts_.downloadAllProgressBar, false);
}

void PanelDisplay::HideMessage() {
    message_ = nullptr;
    Show(parts_.downloadAllProgressText, false);
}

void PanelDisplay::SetTotalSizeText(Phrase text) {
    const bool sharesTheLabel = parts_.totalSizeLabel == parts_.downloadAllProgressText;
    // Returns before storing, so a size refused here is dropped and not shown later.
    if (sharesTheLabel && (parts_.isDownloadAllRunning || DownloadWindow(parts_).IsOpen())) return;
    totalSize_ = std::move(text);
    Write(parts_.totalSizeLabel, totalSize_);
}

void PanelDisplay::FollowLanguage() {
    // The exchange stores the new language and yields the old one, so the lines are rewritten once
    // per change.
    if (std::exchange(language_, parts_.currentLanguage) == parts_.currentLanguage) return;
    Write(parts_.totalSizeLabel, totalSize_);
    Write(parts_.downloadAllProgressText, message_);
}

void PanelDisplay::Write(Label* label, const Phrase& phrase) const {
    // Calling an empty phrase would throw; the label keeps its text instead.
    if (label && phrase) label->text = phrase(parts_.Language());
}

}  // namespace tovrel
