/*
 * Recolours the listed graphics, the logo and the contents of three scroll views for a dark or
 * light theme. The saved choice is read at start and shown on the toggle; later the toggle
 * decides, and its state is applied and then saved. `isDarkTheme_` is what every painting step
 * reads, so it must be set before ApplyTheme runs.
 */
#include "frame/appearance/dynamic_theme_manager.h"

#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"

namespace tovrel {

void DynamicThemeManagerWithLogo::OnStart() {
    isDarkTheme_ = Preferences::GetInt(ThemePrefKey) == 1;
    if (themeToggle) themeToggle->SetOn(isDarkTheme_);
    ApplyTheme();
    Log::Info("DynamicThemeManagerWithLogo: loaded isDarkTheme=" + BoolText(isDarkTheme_));
}

void DynamicThemeManagerWithLogo::ToggleTheme() {
    if (!themeToggle || !themeToggle->interactable) return;
    isDarkTheme_ = themeToggle->IsOn();
    ApplyTheme();
    Preferences::SetInt(ThemePrefKey, isDarkTheme_ ? 1 : 0);
}

void DynamicThemeManagerWithLogo::ApplyTheme() const {
    // Empty references are skipped, so the lists may have gaps.
    const auto paint = [this](const auto& graphics, ThemeColor color) {
        for (const auto& graphic : graphics) {
            if (graphic) graphic->color = color.For(isDarkTheme_);
        }
    };
    paint(panels, backgroundColor);
    paint(texts, textColor);
    paint(buttons, buttonColor);
    paint(buttonTexts, buttonTextColor);
    paint(buttonImages, buttonImageColor);
    paint(accentImages, accentColor);
    paint(accentTexts, accentColor);
    paint(LineImages, lineColor);

    if (logoImage) {
        logoImage->sprite = isDarkTheme_ ? darkLogo : lightLogo;
    } else {
        Log::Warning("DynamicThemeManagerWithLogo: no logo image is set.");
    }
    // Runs after the lists are painted, so a label inside these contents ends in the text colour
    // even if it is also listed as an accent.
    for (const SceneObject* content : {firstScrollViewContent, secondScrollViewContent, thirdScrollViewContent}) {
        if (content) ApplyToContent(*content);
    }
}

void DynamicThemeManagerWithLogo::ApplyToContent(const SceneObject& content) const {
    for (const Button* button : content.GetAllInChildren<Button>()) {
        const SceneObject* parent = button->Object().Parent();
        // The search starts at the parent so that a button cannot find itself. Only a button
        // inside another one is painted, and the outer one must lie within `content` too.
        const Button* outer = parent ? parent->GetInParents<Button>() : nullptr;
        auto* image = button->Object().Get<Image>();
        if (image && outer && outer->Object().IsWithin(content)) image->color = buttonColor.For(isDarkTheme_);
    }
    for (Label* label : content.GetAllInChildren<Label>()) label->color = textColor.For(isDarkTheme_);
}

}  // namespace tovrel
