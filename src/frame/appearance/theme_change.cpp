/*
 * Turns the saved light or dark choice into colours and sprites across the scene. Start-up and the
 * toggle both end in ApplyTheme, which colours the self-themed graphics first, then the listed
 * objects, the sprites and the scrollbars, and raises its signals last, so that listeners find the
 * recolouring done. A graphic reached by several steps keeps what the latest one gave it. A tree
 * built later can be themed by itself, without touching the rest of the scene.
 */
#include "frame/appearance/theme_change.h"

#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "frame/appearance/theme_color.h"
#include "frame/everything.h"

namespace tovrel {
namespace {

/// Every T at or under the roots. Plain and rich labels are listed apart, so a Label is never a RichLabel here.
template <class T>
std::vector<T*> Under(const theme_change::Objects& roots) {
    std::vector<T*> all;
    for (const SceneObject* root : roots) {
        if (!root) continue;
        for (T* found : root->GetAllInChildren<T>(Inactive::Include)) {
            // A search for Label finds rich labels too. They are dropped here, so that a
            // plain-label colour does not land on a rich label in the same tree.
            if (!std::same_as<T, Label> || !found->template As<RichLabel>()) all.push_back(found);
        }
    }
    return all;
}

template <class T>
void Recolor(const theme_change::Objects& roots, Color color) {
    for (T* graphic : Under<T>(roots)) graphic->color = color;
}

}  // namespace

void theme_change::OnStart() {
    isDarkMode = Preferences::GetInt(ThemePrefKey) == 0;
    ApplyTheme();
    if (!themeToggle) return;
    // The toggle is set before its handler is connected, so showing the saved state does not save
    // and apply the theme a second time.
    themeToggle->SetOn(!isDarkMode);
    themeToggle->onValueChanged.Connect(*this, [this](bool light) { SetDarkMode(light); });
}

void theme_change::SetDarkMode(bool light) {
    isDarkMode = !light;
    Preferences::SetInt(ThemePrefKey, light ? 1 : 0);
    Preferences::Save();
    ApplyTheme();
}

void theme_change::ApplyTheme() {
    for (const ThemedGraphic* graphic : Everything<ThemedGraphic>()) graphic->Apply(isDarkMode);
    ApplyColors();
    ApplySprites();
    for (const Scrollbar& bar : ThemedScrollbars) {
        if (bar.track) bar.track->color = Pick(lightScrollbarBackground, darkScrollbarBackground);
        if (bar.handle) bar.handle->color = Pick(lightScrollbarHandle, darkScrollbarHandle);
    }
    RefreshButtonColors.Emit();
    ThemeApplied.Emit();
}

void theme_change::ApplyThemeToObject(SceneObject* object) {
    if (!object) return;
    const Objects tree{object};
    Recolor<Label>(tree, TextColor());
    Recolor<Image>(tree, Pick(light_imageColor, dark_imageColor));
    for (const SpriteSwapGroup* group : Groups()) SwapWithin(tree, *group);
    ThemeApplied.Emit();
}

void theme_change::ApplyColors() const {
    const Color accentText = Pick(light_accentTextColor, dark_accentTextColor);
    const Color terminologyText = Pick(light_terminologyTextColor, dark_terminologyTextColor);

    // The order decides where lists overlap: a label under both a text and an accent root ends
    // with the accent colour, and one under a dynamic root ends with the text colour again.
    Recolor<Label>(TextObjects, TextColor());
    Recolor<RichLabel>(TMPTextObjects, TextColor());
    Recolor<Image>(ImageObjects, Pick(light_imageColor, dark_imageColor));
    Recolor<Label>(AccentTextObjects, accentText);
    Recolor<RichLabel>(AccentTMPTextObjects, accentText);
    Recolor<Image>(AccentImageObjects, Pick(light_accentImageColor, dark_accentImageColor));
    Recolor<Image>(PanelObjects, PanelColor());
    Recolor<Label>(TerminologyTextObjects, terminologyText);
    Recolor<RichLabel>(TerminologyTMPTextObjects, terminologyText);
    Recolor<Image>(TerminologyImageObjects, Pick(light_terminologyImageColor, dark_terminologyImageColor));
    Recolor<Label>(DynamicRoots, TextColor());
}

void theme_change::ApplySprites() const {
    for (const SpriteSwap& swap : SpriteSwapImages) {
        if (swap.image) swap.image->sprite = Pick(swap.lightSprite, swap.darkSprite);
    }
    for (const SpriteSwapGroup* group : Groups()) {
        // The listed images take the target whatever they show now; an unset target leaves them as
        // they are.
        const Sprite& target = Pick(group->lightSprite, group->darkSprite);
        for (Image* image : group->images) {
            if (image && target) image->sprite = target;
        }
        SwapWithin(DynamicRoots, *group);
    }
}

void theme_change::SwapWithin(const Objects& roots, const SpriteSwapGroup& group) const {
    const Sprite& target = Pick(group.lightSprite, group.darkSprite);
    if (!target) return;
    for (Image* image : Under<Image>(roots)) {
        const Sprite& shown = image->sprite;
        // Run-time images are recognised by their present sprite. In the dark theme an image
        // showing the group's light sprite gets the dark one, while an unrelated picture in the
        // same tree stays.
        if (shown && (shown == group.lightSprite || shown == group.darkSprite)) image->sprite = target;
    }
}

std::vector<const theme_change::SpriteSwapGroup*> theme_change::Groups() const {
    // A new group must be added here, or neither ApplySprites nor ApplyThemeToObject will reach
    // it.
    return {&categoryButtons, &knotButtons, &extraButtons, &extraButtons2};
}

}  // namespace tovrel
