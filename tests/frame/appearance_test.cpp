/*
 * Checks two theme managers and the text size adjuster on small scenes, reading results from
 * widgets, signals and stored preferences. Scenes are built inside Run, and a preference set
 * before it is what the components find when they start. Both features change widgets they did not
 * create, so the tests also cover widgets that must stay as they are, that are added later or that
 * are registered twice.
 */
#include "frame/appearance/dynamic_theme_manager.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/appearance/theme_change.h"
#include "frame/small_scene.h"

namespace tovrel {
namespace {

using Appearance = SmallScene;

TEST_F(Appearance, TheToggleRecoloursListsAndSpritesBeforeItTellsAnyone) {
    const Sprite sun = Sprite::Icon("light_mode"), moon = Sprite::Icon("dark_mode"), star = Sprite::Icon("star");
    Ref<theme_change> theme;
    Ref<Label> plain, accent;
    Ref<Image> swapped, other, blank;
    // A stored value other than 0 and 1 still starts the theme with the toggle on, which here
    // means the light colours.
    Preferences::SetInt(theme_change::ThemePrefKey, 7);
    Run([&](SceneObject& ui) {
        theme = ui.Add<theme_change>();
        theme->themeToggle = ui.Add<Toggle>();
        SceneObject& rows = AddHidden(ui, "rows");
        plain = AddWords(rows, "plain");
        accent = rows.AddChild("rich").Add<RichLabel>();
        swapped = AddPicture(rows, "swapped", moon);
        other = AddPicture(rows, "other", star);
        blank = AddImage(rows, "blank", Color::White());
        // The null entry shows that a hole in these lists is tolerated.
        theme->DynamicRoots = theme->AccentTMPTextObjects = {rows, nullptr};
        theme->knotButtons = {{}, sun, moon};
        // A pair with an empty light sprite. If empty sprites were matched, the switch to dark
        // would give `blank` the "add" icon.
        theme->extraButtons = {{}, {}, Sprite::Icon("add")};
    });
    EXPECT_TRUE(theme->themeToggle->IsOn());
    EXPECT_EQ(plain->color, Color::Black());
    EXPECT_EQ(swapped->sprite, sun);

    QStringList calls;
    theme->ThemeApplied.Connect([&] { calls << "applied"; });
    // Records the text colour at the moment of the signal: it is already white, so listeners see
    // the finished theme, and the buttons are told before "applied".
    theme->RefreshButtonColors.Connect([&] { calls << "buttons " + plain->color.ToHex(); });
    theme->themeToggle->SetOn(false);
    EXPECT_THAT(calls, testing::ElementsAre("buttons FFFFFF", "applied"));
    // The default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(Preferences::GetInt(theme_change::ThemePrefKey, -1), 0);
    EXPECT_EQ(accent->color, theme->dark_accentTextColor);
    EXPECT_EQ(swapped->sprite, moon);
    EXPECT_EQ(other->sprite, star);
    EXPECT_FALSE(blank->sprite);

    Image& late = AddPicture(Stage::At("UI"), "late", sun);
    theme->ApplyThemeToObject(&late.Object());
    EXPECT_EQ(late.sprite, moon);
    EXPECT_EQ(late.color, theme->dark_imageColor);
    // `late` alone was tinted; an image from the lists keeps its own colour.
    EXPECT_EQ(blank->color, Color::White());
}

TEST_F(Appearance, TheTextSizeIsAddedToTheAuthoredSizeExactlyOnce) {
    Ref<fontadjuster> sizes;
    Ref<Label> label, specimen;
    Run([&](SceneObject& ui) {
        sizes = ui.Add<fontadjuster>();
        label = AddWords(ui, "fits", 14);
        label->bestFit = true;
        label->minSize = 10;
        specimen = AddWords(ui, "sample", 30);
    });
    sizes->ExcludeSpecimen(specimen);
    Label& clone = *label->Object().Clone(Stage::At("UI")).Get<Label>();
    // The clone is registered explicitly and refreshed as well, and still ends at 14 + 3 = 17 and
    // not at 20, so the offset is applied to the authored size and not to the current one.
    sizes->RegisterText(&clone);
    sizes->RefreshTexts();
    EXPECT_EQ(clone.fontSize, 17);

    const struct {
        int asked, delta, button;
        float size, min, max;
    } cases[] = {{-2, -2, 0, 12, 8, 38}, {-1, -1, 1, 13, 9, 39},  {1, 1, 1, 15, 11, 41},
                 {2, 2, 2, 16, 12, 42},  {-20, -20, 0, 1, 1, 20}, {1000, 299, 2, 300, 300, 300}};
    for (const auto& expected : cases) {
        sizes->SetFontDelta(expected.asked);
        EXPECT_EQ(Preferences::GetInt(fontadjuster::DeltaPrefKey), expected.delta);
        EXPECT_EQ(Preferences::GetInt(fontadjuster::ButtonPrefKey), expected.button);
        EXPECT_EQ(std::tuple(clone.fontSize, clone.minSize, clone.maxSize),
                  std::tuple(expected.size, expected.min, expected.max));
    }
    // Keeps the 30 + 3 it had before it was excluded, whatever was asked for since.
    EXPECT_EQ(specimen->fontSize, 33);
    sizes->IncreaseFont();
    // The step up leads to 3, not to 300, although the delta in force was 299.
    EXPECT_EQ(sizes->fontDelta, 3);

    sizes->UnregisterText(label);
    // The 50 is ignored on registering again: the label returns to its first authored 14 plus 3.
    label->fontSize = 50;
    sizes->RegisterText(label);
    EXPECT_EQ(label->fontSize, 17);
}

TEST_F(Appearance, ATextSizeSavedUnderTheEarlierKeyIsTakenOver) {
    Preferences::SetInt(fontadjuster::DeltaPrefKey, 5);
    // Starting the component is enough to copy the value to the other key; nothing has to be
    // changed first.
    Run([](SceneObject& ui) { ui.Add<fontadjuster>(); });
    EXPECT_EQ(Preferences::GetInt(fontadjuster::OffsetPrefKey), 5);
}

TEST_F(Appearance, TheSimplerThemeColoursOnlyNestedButtons) {
    Ref<DynamicThemeManagerWithLogo> theme;
    Run([&](SceneObject& ui) {
        theme = ui.Add<DynamicThemeManagerWithLogo>();
        theme->themeToggle = ui.Add<Toggle>();
        theme->logoImage = AddImage(ui, "logo", Color::White());
        theme->firstScrollViewContent = ui;
        AddButton(AddButton(ui, "row", Color::Black()).Object(), "heart", Color::Black());
    });
    theme->themeToggle->SetOn(true);
    // Reverses the toggle that was just set and ends in the dark colours. This manager stores 1
    // for dark, whereas theme_change stores 0 for it.
    theme->ToggleTheme();
    // The row is a direct child of the content and keeps its black; only the button inside it is
    // coloured.
    EXPECT_EQ(Stage::At("UI/row").Get<Image>()->color, Color::Black());
    EXPECT_EQ(Stage::At("UI/row/heart").Get<Image>()->color, theme->buttonColor.dark);
    EXPECT_EQ(Preferences::GetInt(DynamicThemeManagerWithLogo::ThemePrefKey), 1);
}

}  // namespace
}  // namespace tovrel
