#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace tovrel {

/// Owns the choice between the dark and the light theme, and recolours the scene for it.
class theme_change : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    struct SpriteSwap {
        Ref<Image> image;
        Sprite lightSprite;
        Sprite darkSprite;
    };

    struct SpriteSwapGroup {
        std::vector<Ref<Image>> images;
        Sprite lightSprite;
        Sprite darkSprite;
    };

    struct Scrollbar {
        Ref<Image> track;
        Ref<Image> handle;
    };

    static constexpr const char* ThemePrefKey = "theme_mode";

    /// Dark until the first frame, then the saved choice.
    bool isDarkMode = true;
    /// Raised after the recolouring, for the pages whose buttons show a state (favourite, chosen sort) by colour.
    Signal<> RefreshButtonColors;
    /// Raised last, after every application.
    Signal<> ThemeApplied;

    /// On means light.
    Ref<Toggle> themeToggle;

    // Every label, rich label or image at or under these objects takes the colour of that name.
    Objects TextObjects, TMPTextObjects, ImageObjects;
    Objects AccentTextObjects, AccentTMPTextObjects, AccentImageObjects;
    Objects PanelObjects;
    Objects TerminologyTextObjects, TerminologyTMPTextObjects, TerminologyImageObjects;
    /// Containers filled at run time: labels take the text colour, and the sprites of the groups are swapped.
    Objects DynamicRoots;
    std::vector<Scrollbar> ThemedScrollbars;
    std::vector<SpriteSwap> SpriteSwapImages;
    SpriteSwapGroup categoryButtons, knotButtons, extraButtons, extraButtons2;

    Color light_textColor{0, 0, 0}, dark_textColor{1, 1, 1};
    Color light_imageColor{1, 1, 1}, dark_imageColor{0.15F, 0.15F, 0.15F};
    Color light_accentTextColor{0.2F, 0.4F, 0.8F}, dark_accentTextColor{1, 0.7F, 0.2F};
    Color light_accentImageColor{0.8F, 0.8F, 1}, dark_accentImageColor{0.3F, 0.3F, 0.1F};
    Color light_panelColor{0.95F, 0.95F, 0.95F}, dark_panelColor{0.12F, 0.12F, 0.12F};
    Color light_terminologyTextColor{0.18F, 0.18F, 0.18F}, dark_terminologyTextColor{0.95F, 0.85F, 0.45F};
    Color light_terminologyImageColor{0.95F, 0.95F, 0.8F}, dark_terminologyImageColor{0.35F, 0.35F, 0.15F};
    Color lightScrollbarBackground = Color::Bytes(102, 93, 54), darkScrollbarBackground = Color::Bytes(70, 64, 36);
    Color lightScrollbarHandle = Color::Bytes(114, 104, 55), darkScrollbarHandle = Color::Bytes(114, 104, 55);

    /// Saves and applies the theme. The argument is the toggle's state: true chooses the light theme.
    void SetDarkMode(bool light);
    /// Saves and applies the current theme again.
    void ToggleTheme() { SetDarkMode(!isDarkMode); }
    void ApplyTheme();
    /// Gives one tree the text and image colours and the groups' sprites.
    void ApplyThemeToObject(SceneObject* object);

    Color TextColor() const { return Pick(light_textColor, dark_textColor); }
    Color PanelColor() const { return Pick(light_panelColor, dark_panelColor); }

private:
    void OnStart() override;

    template <class T>
    const T& Pick(const T& light, const T& dark) const {
        return isDarkMode ? dark : light;
    }
    void ApplyColors() const;
    void ApplySprites() const;
    void SwapWithin(const Objects& roots, const SpriteSwapGroup& group) const;
    std::vector<const SpriteSwapGroup*> Groups() const;
};

}  // namespace tovrel
