/*
 * Works the settings page as a user would, by tapping, dragging and pressing keys in the full app,
 * and checks what reaches the page, the preferences and the rope in the player. The helpers at the
 * top find objects by name below the page's panel and read the pictures drawn by the rope
 * previews. Open must come before them, or a launch followed by the menu entry, because the page
 * has to be built and shown. Many tests also restart the app, to tell a stored choice from one
 * held only in memory.
 */
#include "engine/io/files.h"
#include "engine/ui/ui.h"
#include "frame/appearance/theme_change.h"
#include "player/camera_controller.h"
#include "player/colours/independent_rope_color_picker.h"
#include "player/viewer/load_3d_knot.h"
#include "settings/knot_settings_panel.h"
#include "settings/language/language_switcher.h"
#include "settings/widgets/backdrop_picture.h"
#include "settings/widgets/settings_modal_backdrop.h"
#include "support/app_test.h"
#include "support/player_driver.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsPageTest : public AppTest {
protected:
    void Open(QSize screen = Stage::PhoneSize) {
        Launch({}, screen);
        TapMenuEntry("btn-settings");
    }

    static KnotSettingsPanel& Page() { return The<KnotSettingsPanel>(); }
    static SceneObject& Named(const QString& name) { return *Ref(Page().settingsPanel->FindDescendant(name)); }
    static QImage Picture(const FixedSheetBendPreview& preview) { return preview.Texture()->Pixels(); }

    void Tap(const SceneObject& object) {
        // A tap goes to a place on the screen, so the object is first scrolled into view. The two
        // frames afterwards let the page react and lay itself out again.
        stage->ScrollIntoView(object);
        stage->Tap(object);
        stage->Frames(2);
    }
    void Tap(const QString& name) { Tap(Named(name)); }

    void Slide(const Slider& slider, float fraction) {
        // The lane is the handle's parent, so fraction 0 is its left edge and 1 its right edge. On
        // the hue slider 1/3 is green.
        const Rect lane = slider.handle->Parent()->ScreenRect();
        stage->Drag(slider.handle->ScreenRect().Center(), {lane.min.x + lane.Width() * fraction, lane.Center().y});
    }

    void EditCustom1ToGreen() {
        Tap("Custom1Card");
        Slide(*Page().hueSlider, 1.0F / 3);
    }

    /// A knot whose model is downloaded.
    static KnotData ModelKnot() {
        KnotData knot{.id = "0f8fad5b-d9cb-469f-a165-70867728950e"};
        // The file is put where a downloaded bundle would lie, under the knot's id, so that
        // opening the knot needs no host.
        Files::Write(DataPath("AssetBundles/3d/" + knot.id + ".bundle"), SampleBundle());
        return knot;
    }

    /// The hue, as a fraction, of the main yarn of a model that is opened in the player.
    float PlayersRopeHue() {
        auto& viewer = The<load_3dKnot>();
        viewer.Open(ModelKnot());
        stage->Advance(1);
        // Inactive objects are searched too, since the model may be hidden while another page is
        // in front.
        const auto* view = Ref(viewer.LoadedKnot())->GetInChildren<MeshView>(Inactive::Include);
        return view->State().materials.at(0).texture->Pixels().pixelColor(0, 2).hueF();
    }
};

TEST_F(SettingsPageTest, TheSelfCheckNamesWhatIsWrongAndTheShippedScenePasses) {
    Launch();
    EXPECT_THAT(Page().MissingConfiguration(), IsEmpty());

    // The copy takes only the page's references. Changes to its lists stay in the copy, but the
    // objects they point to are shared, so hiding the button's child and renaming the copy key
    // alter the live scene.
    SettingsReferences broken = Page();
    broken.PairButtons.pop_back();
    broken.swatches[1] = nullptr;
    broken.actionFaces.clear();
    broken.DoneButton->Object().Child(0).SetActive(false);
    Named("Hue").Get<SettingsLabel>()->copyKey = "Tint";
    EXPECT_THAT(broken.MissingConfiguration(),
                ElementsAre("DoneButton: active child Label", "PairButtons: 2 entries, expected 3", "swatches[1]",
                            "SettingsLabel Hue: copy key Tint"));

    Scene::Root().AddChild("Unwired").Add<KnotSettingsPanel>();
    // Several frames pass, yet one message is expected: the panel reports its gaps once and does
    // not repeat them in each frame.
    stage->Frames(3);
    EXPECT_EQ(log.Take("Settings scene is incomplete: settingsPanel, knotPlayer, textSizing, fullscreenController, "),
              1);
}

TEST_F(SettingsPageTest, ThePreviewFollowsAnEditAndCancelChangesNothing) {
    Open();
    // The picture of the Custom1 card is kept to compare with after the cancel. The preview at
    // index 3 is the one that follows the edit.
    const QImage card = Picture(*Page().Previews()[1]);
    ASSERT_NE(card, Picture(*Page().Previews()[0]));
    Tap("Custom1Card");
    const QImage before = Picture(*Page().Previews()[3]);
    Slide(*Page().hueSlider, 1.0F / 3);
    EXPECT_NE(Picture(*Page().Previews()[3]), before);
    EXPECT_FALSE(IsShown(&Page().loopToggle->Object()));

    Tap("Colour2Button");
    // Choosing the second colour moves the shared slider to that colour's hue, while the first
    // colour's unsaved 0.333 stays in the draft.
    EXPECT_FLOAT_EQ(Page().hueSlider->Value(), SavedColourPairs().custom1.second.x);
    EXPECT_NEAR(Page().DraftFirst().x, 0.333, 0.01);

    Tap("CancelButton");
    EXPECT_EQ(Page().State, SavedColourPairs());
    // Cancelling must not write even the unchanged pairs, so the key is still absent.
    EXPECT_FALSE(Preferences::HasKey(KnotSettingsPanel::PairKey));
    EXPECT_EQ(Picture(*Page().Previews()[1]), card);
    EXPECT_TRUE(IsShown(&Page().loopToggle->Object()));
}

TEST_F(SettingsPageTest, DoneRecoloursThePlayersRopeForGoodAndDefaultReverts) {
    Open();
    const float ownHue = PlayersRopeHue();
    EditCustom1ToGreen();
    Tap("DoneButton");
    EXPECT_TRUE(IsShown(Named("Custom1Card").Find("ActiveCheck")));
    EXPECT_NEAR(PlayersRopeHue(), 0.333, 0.02);

    Restart();
    EXPECT_NEAR(PlayersRopeHue(), 0.333, 0.02);
    TapMenuEntry("btn-settings");
    Tap("DefaultRopesCard");
    // An exact match is right here: with the default card the rope goes back to its own texture,
    // so nothing is recomputed.
    EXPECT_EQ(PlayersRopeHue(), ownHue);
    // Choosing the default card changes the selection only, and the edited pair stays available.
    EXPECT_NEAR(Page().State.custom1.first.x, 0.333, 0.01);
}

TEST_F(SettingsPageTest, AColourChosenInThePlayerOutlastsARestartAndNeverReplacesASavedPair) {
    Open();
    EditCustom1ToGreen();
    Tap("DoneButton");
    const SavedColourPairs saved = Page().State;
    // Collects each card with a tick, so that one comparison shows both that the right card has it
    // and that the others do not.
    const auto ticked = [] {
        QStringList cards;
        for (const char* card : {"DefaultRopesCard", "Custom1Card", "Custom2Card"})
            if (IsShown(Named(card).Find("ActiveCheck"))) cards << card;
        return cards;
    };
    const auto playerTap = [&](const QString& path) {
        stage->Tap(player_driver::Page + path);
        stage->Frames(2);
    };

    for (const char* card : {"DefaultRopesCard", "Custom1Card", "Custom2Card"}) {
        SCOPED_TRACE(card);
        TapMenuEntry("btn-settings");
        Tap(card);
        // The default card takes effect at once, while a custom card opens its editor and needs
        // Done. The comparison goes through a string view to compare text, not addresses.
        if (card != std::string_view("DefaultRopesCard")) Tap("DoneButton");
        EXPECT_EQ(ticked(), QStringList{card});

        player_driver::Open(*stage, ModelKnot());
        playerTap("controls/Buttoncontainer/btn-rope");
        // A hue of 0.5 chosen in the player takes the rope away from whichever card was in force,
        // without writing into the stored pairs.
        Slide(*Page().picker->firstColourSlider, 0.5F);
        EXPECT_EQ(Page().State.custom1, saved.custom1);
        EXPECT_EQ(Page().State.custom2, saved.custom2);

        Restart();
        EXPECT_NEAR(PlayersRopeHue(), 0.5, 0.02) << "the player's choice outlasts a restart";
        EXPECT_EQ(Page().State.custom1, saved.custom1);
        EXPECT_EQ(Page().State.custom2, saved.custom2);
        TapMenuEntry("btn-settings");
        EXPECT_THAT(ticked(), IsEmpty()) << "the rope wears no card's colours";
    }

    player_driver::Open(*stage, ModelKnot());
    playerTap("controls/Buttoncontainer/btn-rope");
    // Resetting in the player is the same choice as the default card, so that card gets its tick
    // back.
    playerTap("pnl-rope/heading/btn-reset");
    EXPECT_EQ(Page().State.custom1, saved.custom1);
    EXPECT_EQ(Page().State.custom2, saved.custom2);
    TapMenuEntry("btn-settings");
    EXPECT_EQ(ticked(), QStringList{"DefaultRopesCard"});
}

TEST_F(SettingsPageTest, TheCloseButtonAndBackPeelOffOneLayerAtATime) {
    // The first way raises the button's event directly, the second sends the key through the
    // stage. Both must undo the same three layers in the same order: help pop-up, colour editor,
    // page.
    const std::function<void()> ways[] = {[] { Named("close-btn").Get<Button>()->onClick.Emit(); },
                                          [&] { stage->Key(Qt::Key_Escape); }};
    Launch();
    for (const auto& close : ways) {
        TapMenuEntry("btn-settings");
        EditCustom1ToGreen();
        Tap("btn-info-rope");
        close();
        EXPECT_FALSE(IsShown(Page().helpPopup));
        EXPECT_EQ(Page().EditingSet(), 1);
        close();
        // EditingSet is 1 for the first custom pair and -1 when no pair is being edited.
        EXPECT_EQ(Page().EditingSet(), -1);
        EXPECT_TRUE(KnotSettingsPanel::BlocksInput());
        close();
        EXPECT_FALSE(KnotSettingsPanel::BlocksInput());
    }
}

TEST_F(SettingsPageTest, APopUpSuspendsWhatIsUnderItAndGivesItBack) {
    Open();
    const auto& menu = *Stage::At("UI/screencontainer/pnl-topbar/btn-menu").Get<Button>();
    const auto& backdrop = *Page().helpPopup->Get<SettingsModalBackdrop>();
    Tap("btn-info-loop");
    EXPECT_TRUE(Says("hands-free"));
    EXPECT_TRUE(backdrop.Ready());
    EXPECT_FALSE(menu.IsInteractable());

    // A new screen size makes the picture behind the pop-up outdated. It is still not ready after
    // three frames and is ready again 0.4 seconds later.
    Screen::SetResolution(540, 1000);
    stage->Frames(3);
    EXPECT_FALSE(backdrop.Ready());
    stage->Advance(0.4);
    EXPECT_TRUE(backdrop.Ready());

    // A tap on the pop-up's own title must leave it open. Only the tap near the page's corner,
    // outside the pop-up, closes it.
    stage->Tap(Page().helpTitle->Object().ScreenRect().Center());
    EXPECT_TRUE(IsShown(Page().helpPopup));
    stage->Tap(Page().settingsPanel->ScreenRect().min + Vec2{5, 5});
    EXPECT_FALSE(IsShown(Page().helpPopup));
    EXPECT_TRUE(menu.IsInteractable());
    EXPECT_TRUE(IsShown(&Named("close-btn")));
}

TEST_F(SettingsPageTest, TryItMovesTheRealRopeWithThePlayersSensitivities) {
    Open();
    Tap("SensitivityButton");
    Tap("btn-info-swipe");
    Tap("HelpTryIt");
    const SettingsGesturePreview& demo = *Page().gesturePreview;
    // Tells whether a drag had an effect by comparing the drawn picture before and after it, so a
    // change in numbers that never reaches the screen does not count.
    const auto dragMovesRope = [&] {
        const QImage before = Picture(demo.Preview());
        const Vec2 middle = demo.Object().ScreenRect().Center();
        stage->Drag(middle, middle + Vec2{200, 40});
        return Picture(demo.Preview()) != before;
    };

    Slide(*Page().demoSwipe, 0);
    // The slider in the demonstration works on the real preference: its left end stores the
    // minimum of the slider on the page.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("SwipeSensitivity"), Page().swipeSlider->minValue);
    EXPECT_TRUE(dragMovesRope());
    EXPECT_NEAR(demo.Progress(), 0.7, 0.03);

    const float progress = demo.Progress();
    Tap("RotationControlButton");
    Slide(*Page().demoRotation, 1);
    EXPECT_FLOAT_EQ(The<CameraController>().rotationSpeed, Page().rotationSlider->maxValue);
    EXPECT_TRUE(dragMovesRope());
    EXPECT_GT(demo.Angles().x, 40);
    // In rotation mode the drag turns the rope and must leave the tying progress exactly as it
    // was.
    EXPECT_EQ(demo.Progress(), progress);
    // The page can scroll again once a drag in the demonstration has ended.
    EXPECT_TRUE(Page().scroll->IsEnabled());

    Restart();
    EXPECT_FLOAT_EQ(Page().rotationSlider->Value(), Page().rotationSlider->maxValue);
}

TEST_F(SettingsPageTest, APreviewOfAnExtremeShapeIsFramedOnce) {
    Open();
    const FixedSheetBendPreview& preview = *Page().Previews()[0];
    preview.Object().box = Box::At(Align::Center, {200, 10});
    stage->Frames();
    // The box has a ratio of 20 to 1, which for a width of 768 would give a height of about 38.
    // The expected 128 shows that the height has a lower limit.
    EXPECT_EQ(Picture(preview).size(), QSize(768, 128));
    // A value set by hand survives the next frame only if the camera is not framed again while the
    // size stays the same.
    preview.PreviewCamera()->lens.orthographicSize = 9;
    stage->Frames();
    EXPECT_EQ(preview.PreviewCamera()->lens.orthographicSize, 9);
}

TEST_F(SettingsPageTest, ItStartsWithoutAThemeManagerOrASceneLight) {
    // The theme is stored before the new stage is built, as no theme manager will be there to
    // supply it.
    Preferences::SetInt(theme_change::ThemePrefKey, 1);
    Preferences::Save();
    stage.emplace([] {
        BuildScene({});
        The<CameraController>().sceneLight = nullptr;
        The<theme_change>().Destroy();
        // Removes the destroyed theme manager before the first frame, so that the page starts
        // without it.
        Scene::Current().Sweep();
    });
    stage->Frames(3);
    Page().settingsPanel->SetActive(true);
    stage->Frames(2);
    EXPECT_EQ(Page().containers[0]->outlineColor, Page().closeImage->color);
    EXPECT_FALSE(Picture(*Page().Previews()[0]).isNull());
}

TEST_F(SettingsPageTest, NoTextIsClippedAtTheLargestSizeInAnyLanguage) {
    // Each entry puts the page into one state that shows different texts: the plain page, the
    // editor, two help texts and both forms of the demonstration.
    const std::function<void()> views[] = {
        [] { Page().OnPanelClosed(); },      [] { Page().BeginEdit(1); },     [] { Page().ShowHelp("rope"); },
        [] { Page().ShowHelp("rotation"); }, [] { Page().ShowTryIt(false); }, [] { Page().ShowTryIt(true); },
    };
    // Each theme once: the small screen is dark, the large one light.
    for (const QSize screen : {QSize(432, 960), Stage::PhoneSize}) {
        Open(screen);
        if (screen == Stage::PhoneSize) Tap(Page().lightModeToggle->targetGraphic->Object());
        ASSERT_EQ(The<theme_change>().isDarkMode, screen != Stage::PhoneSize);
        Tap("TextExtraLargeButton");
        Tap("SensitivityButton");
        for (const LanguageInfo& language : The<languageSwitcher>().languages) {
            The<languageSwitcher>().OnLanguageButtonClicked2(language.langCode);
            ASSERT_TRUE(stage->RunUntil([] { return !The<languageSwitcher>().IsSwitching(); }));
            for (const auto& show : views) {
                show();
                // The layout is done twice because the late update may change sizes or texts on
                // the strength of the first one, and the measurement needs the final places.
                UpdateLayout();
                Scene::Current().LateUpdate();
                UpdateLayout();
                for (const Label* label : Page().settingsPanel->GetAllInChildren<Label>()) {
                    const Rect room = label->Object().Parent()->ScreenRect();
                    const Rect rect = label->Object().ScreenRect();
                    // The label's area, less half a unit on each side for rounding, must lie
                    // wholly inside its parent. Cutting it with the parent's area then leaves it
                    // unchanged.
                    EXPECT_TRUE(label->Fits() &&
                                Insets::All(0.5F).Shrink(rect).Intersected(room) == Insets::All(0.5F).Shrink(rect))
                        << qPrintable(language.langCode + " " + label->Object().Path() + ": " + label->text);
                }
            }
        }
        // The old app is taken down before the next launch with another screen size.
        stage.reset();
    }
}

TEST(BackdropPicture, IsSmallAndSpreadsAPointEvenly) {
    QImage screen(1080, 2400, QImage::Format_RGB32);
    screen.fill(Qt::black);
    // The width goes down to 240 and the height follows: 2400 * 240 / 1080 is 533 when rounded
    // down. A height of 1 would come to 0 that way, so it is kept at 1.
    EXPECT_EQ(BackdropPicture(screen).size(), QSize(240, 533));
    EXPECT_EQ(BackdropPicture(screen.copy(0, 0, 1080, 1)).size(), QSize(240, 1));

    QImage line = screen.copy(0, 0, 480, 1);
    line.setPixel(201, 0, qRgb(255, 255, 255));
    const QImage blurred = BackdropPicture(line);
    std::vector<int> reds;
    for (int x = 95; x <= 105; ++x) reds.push_back(qRed(blurred.pixel(x, 0)));
    // Halving the 480 pixels puts the white one from 201 at column 100 in full strength. The
    // values fit two averages over 5 pixels, with weights 1 to 5 and back to 1 out of 25: the peak
    // is 255 * 5 / 25 = 51, its neighbour 255 * 4 / 25 = 40.8, cut to 40.
    EXPECT_THAT(reds, ElementsAre(0, 10, 20, 30, 40, 51, 40, 30, 20, 10, 0));
}

}  // namespace
}  // namespace tovrel
