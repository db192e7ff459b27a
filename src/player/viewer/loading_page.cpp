/*
 * Puts the state of a load on the page's bar and label, with set phrases passed through
 * LocaleText.
 */
#include "player/viewer/loading_page.h"

#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

void ShowProgress(const LoadingPage& page, const QString& prefix, float progress) {
    if (page.loadingProgressBar) page.loadingProgressBar->SetValue(progress);
    if (page.loadingProgressText)
        page.loadingProgressText->text = prefix + QString::number(RoundToInt(progress * 100)) + "%";
}

}  // namespace

// Resets the bar and text and hides the cancel button whether showing or hiding, so callers set
// their own text and button afterwards.
void LoadingPage::ShowLoadingPage(bool show) const {
    if (loadingProgressBar) loadingProgressBar->SetValue(0);
    ShowLoadingText("Loading... ");
    SetActive(loadingScreen, show);
    if (cancelLoadingButton) cancelLoadingButton->Object().SetActive(false);
}

void LoadingPage::ShowBundleProgress(float progress) const {
    ShowProgress(*this, {}, progress);
}

void LoadingPage::ShowTemplateProgress(float progress) const {
    // This stage fills the last fifth of the bar: 0.5 becomes 0.9, shown as 90%.
    ShowProgress(*this, LocaleText::Display("Loading... "), progress * 0.2F + 0.8F);
}

void LoadingPage::ShowLoadingText(const QString& english) const {
    if (loadingProgressText) loadingProgressText->text = LocaleText::Display(english);
}

}  // namespace tovrel
