#pragma once

#include "settings/page/settings_theme.h"

namespace tovrel {

/// The help pop-up and the try-it pop-up, of which at most one is up.
class SettingsPopups {
public:
    SettingsPopups(const SettingsReferences& page, const SettingsTexts& texts, const SettingsTheme& theme)
        : page_(page), texts_(texts), theme_(theme) {}

    /// "loop", "swipe" or "rotation"; any other key is the help on rope colours.
    void ShowHelp(const QString& key);
    void HideHelp() const { SetActive(page_.helpPopup, false); }
    bool IsHelpShown() const { return page_.helpPopup->IsActive(); }
    const QString& ActiveHelp() const { return activeHelp_; }

    void ShowTryIt(bool rotate) const;
    void HideTryIt() const { SetActive(page_.tryModal, false); }
    bool IsTryItShown() const { return page_.tryModal->IsActive(); }
    void SetTryMode(bool rotate) const;

    /// Keeps the one that is up translated, in step with the real sliders, and fitted to the page.
    void Refresh() const;

private:
    void RefreshHelp() const;
    void FitHelp() const;
    void SyncDemoSliders() const;
    void FitTryIt() const;
    void CentreInViewport(SceneObject& panel, Vec2 size) const;

    const SettingsReferences& page_;
    const SettingsTexts& texts_;
    const SettingsTheme& theme_;
    QString activeHelp_;
};

}  // namespace tovrel
