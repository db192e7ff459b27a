#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/appearance/theme_color.h"

namespace tovrel {

/// A simpler theme with a preference of its own, for a scene that lists its graphics one by one.
class DynamicThemeManagerWithLogo : public Component {
public:
    /// 1 is dark; anything else, as on a fresh install, is light.
    static constexpr const char* ThemePrefKey = "isDarkTheme";

    /// On means dark.
    Ref<Toggle> themeToggle;
    std::vector<Ref<Image>> panels, buttons, buttonImages, accentImages, LineImages;
    std::vector<Ref<Label>> texts, buttonTexts, accentTexts;
    Ref<Image> logoImage;
    Sprite darkLogo, lightLogo;
    Ref<SceneObject> firstScrollViewContent, secondScrollViewContent, thirdScrollViewContent;

    ThemeColor backgroundColor{{0.1F, 0.1F, 0.1F}, Color::White()};
    ThemeColor textColor{Color::White(), Color::Black()};
    ThemeColor buttonColor{{0.2F, 0.2F, 0.2F}, {0.8F, 0.8F, 0.8F}};
    ThemeColor buttonTextColor{{0.9F, 0.9F, 0.9F}, Color::Black()};
    ThemeColor buttonImageColor = buttonTextColor;
    ThemeColor accentColor{{0.4F, 0.7F, 1}, {1, 0.5F, 0.1F}};
    ThemeColor lineColor = accentColor;

    /// Takes the toggle's state, if the toggle can be used.
    void ToggleTheme();

private:
    void OnStart() override;
    void ApplyTheme() const;
    void ApplyToContent(const SceneObject& content) const;

    bool isDarkTheme_ = false;
};

}  // namespace tovrel
