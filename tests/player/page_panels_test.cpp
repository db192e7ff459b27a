/*
 * Checks the panels around the viewer: rope colours, the necktie page and the share sheet. The
 * rope tests judge the drawn picture by counting pixels of a hue, and restart the app to see that
 * a choice was kept. The necktie tests press the step buttons, let stage time pass and compare the
 * captions with the frame the timeline stands on. The share test switches the fake device between
 * refusing and allowing a folder to be shown.
 */
#include "engine/render/gltf.h"
#include "player/colours/independent_rope_color_picker.h"
#include "player/page_fixture.h"
#include "player/share/sharing.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

using namespace player_driver;

class RopeSheet : public PlayerPageTest {
protected:
    /// How many pixels of the stage are clearly of a hue between `from` and `to` degrees.
    int PixelsOfHue(int from, int to) {
        const QImage& picture = Part("stage/img-model").Get<TextureView>()->texture->Pixels();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                // Greys, pale pixels and half-transparent edges are left out. Both ends of the hue
                // range count.
                count +=
                    colour.alpha() == 255 && colour.saturation() > 50 && colour.hue() >= from && colour.hue() <= to;
            }
        }
        return count;
    }
};

TEST_F(RopeSheet, TwoColoursRepaintTheRopeButNotTheSparAndLast) {
    const auto expectRepainted = [&] {
        EXPECT_GT(PixelsOfHue(220, 260), 2000) << "the first colour";
        EXPECT_GT(PixelsOfHue(290, 330), 100) << "the second colour";
    };
    Open(Installed(Knot("Clove Hitch")));
    // No such hue before a colour is chosen, so what is counted later comes from the picker.
    EXPECT_EQ(PixelsOfHue(200, 340), 0);
    TapTool("btn-rope");
    // Along a full circle of hues, 0.66 is about 238 degrees and 0.84 about 302, inside the two
    // ranges counted above.
    TapAlong(Part("pnl-rope/first/sld-hue"), 0.66F);
    TapAlong(Part("pnl-rope/second/sld-hue"), 0.84F);
    stage->Key(Qt::Key_Escape);
    stage->Frames(2);
    ASSERT_TRUE(Part("controls").IsActiveInHierarchy());
    expectRepainted();
    EXPECT_GT(PixelsOfHue(15, 45), 2000) << "the wood";

    // Another knot takes the colours over without a new choice, and they survive the restart too.
    Open(Installed(Knot("Bowline")));
    expectRepainted();
    Restart();
    Open(Installed(Knot("Bowline")));
    expectRepainted();
    EXPECT_EQ(PixelsOfHue(15, 45), 0);

    TapTool("btn-rope");
    Tap("pnl-rope/heading/btn-reset");
    EXPECT_EQ(PixelsOfHue(200, 340), 0);
}

TEST_F(RopeSheet, ChosenLookReplacesCustomColoursAndLasts) {
    // A custom colour has to be in force first, or the look would have nothing to replace.
    The<IndependentRopeColorPicker>().SetColor({1, 0, 1, 1});
    Open(Installed(Knot("Bowline")));
    TapTool("btn-rope");
    Tap("pnl-rope/looks/btn-look1");
    Restart();
    Open(Installed(Knot("Bowline")));
    EXPECT_GT(PixelsOfHue(200, 225), 2000);
    EXPECT_LT(PixelsOfHue(280, 320), 50) << "only where the red whipping blends into the blue";
}

TEST_F(RopeSheet, ModelWithoutRopeKeepsTheLoadingPageUntilCancelled) {
    Model model = SampleModel();
    // Wood is never taken for rope, so after this the model has no material to recolour.
    for (const auto& material : model.nodes.back().materials) material->name = "Wood";
    Files::Write(BundlePath({.id = "spar"}), PackBundle({WriteGlb(model)}));
    // Without a saved colour there would be nothing to apply and so nothing to fail.
    The<IndependentRopeColorPicker>().SetColor({1, 0, 1, 1});
    Open({.id = "spar"});
    EXPECT_TRUE(Says("Could not apply rope colours."));
    EXPECT_EQ(log.Take("Saved rope colours could not be applied"), 1);

    // Cancelling here takes the page away but keeps the model, which had already loaded.
    Tap("stage/pnl-loading/btn-cancel");
    EXPECT_FALSE(Part("stage/pnl-loading").IsActive());
    EXPECT_TRUE(Viewer().LoadedKnot());
}

class Necktie : public PlayerPageTest {
protected:
    void TapButton(const QString& name) { Tap("necktiecontrols/buttons/" + name); }
    static QString Caption() { return The<necktieloader>().stepLabel->text; }
};

TEST_F(Necktie, StepsThroughItsCaptionsAndWaitsBetweenSteps) {
    Open(Knot("Windsor Knot"));
    const necktieloader& tie = The<necktieloader>();
    const QString firstCaption = Caption();
    EXPECT_GT(firstCaption.size(), 10);
    EXPECT_FALSE(Part("controls").IsActive() || Viewer().manualdownloadbutton->IsActive());

    TapButton("btn-nextstep");
    stage->Advance(3);
    EXPECT_TRUE(Says("Step 2 of"));
    EXPECT_NE(Caption(), firstCaption);
    // Three seconds are enough for the step to play out, and the head then rests on the step's
    // last frame.
    EXPECT_EQ(tie.Timeline().CurrentFrameIndex(), tie.Timeline().GetStepEndFrame(2));

    TapButton("btn-play");
    ASSERT_TRUE(stage->RunUntil([&] { return tie.Timeline().IsWaiting(); }));
    // The wait between steps is about five seconds: 2.5 fills half the progress bar, and 2.7 more
    // makes 5.2, which is into step 3.
    stage->Advance(2.5);
    EXPECT_NEAR(tie.stepProgressSlider->Value(), 0.5, 0.02);
    EXPECT_EQ(tie.stepProgressFillImage->color, tie.waitingProgressColor);
    stage->Advance(2.7);
    EXPECT_TRUE(Says("Step 3 of"));

    TapButton("btn-restart");
    EXPECT_EQ(Caption(), firstCaption);
    EXPECT_FALSE(tie.Timeline().IsPlaying());
    The<necktieloader>().Play();
    // Longer than the five-second wait seen above, yet after a restart Play() leaves the head at
    // the end of step 1.
    stage->Advance(9);
    EXPECT_EQ(tie.Timeline().CurrentFrameIndex(), tie.Timeline().GetStepEndFrame(1));
}

TEST_F(Necktie, KeepsTheChosenViewOrUsesTheOneThatAKnotHas) {
    necktieloader& tie = The<necktieloader>();
    Open(Knot("Windsor Knot"));
    // The view chosen here, Front, is carried over to the next knot.
    TapButton("btn-switchview");
    Open(Knot("Bow Tie"));
    EXPECT_EQ(tie.CurrentView(), "Front");

    EmptyPackagedFolder();
    // The index names a picture that is not there yet, so the first opening fails. This knot has
    // one view, Top, and that is used although Front is the chosen one.
    Files::Write(PackagedPath("AssetBundles/sprite/necktie/top/Top/index.txt"), "Step 1/1.png");
    Open({.id = "top"});
    EXPECT_EQ(log.Take("No frames loaded for top (Top)."), 1);
    EXPECT_TRUE(Says("This knot cannot be shown"));

    PackagePicture("necktie/top/Top/Step 1/1.png", Filled({2, 3}, Qt::red));
    Open({.id = "top"});
    EXPECT_EQ(stage->ColorAt(StageCentre()), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Caption(), "1 / 1");
}

TEST_F(Necktie, JapaneseBowTieCaptionsAreSetTighterAtAFixedSize) {
    necktieloader& tie = The<necktieloader>();
    const float spacing = tie.stepLabel->lineSpacing;
    Open(Knot("Bow Tie"));
    tie.SetLanguage("ja");
    EXPECT_FLOAT_EQ(tie.stepLabel->lineSpacing, spacing * 0.8F);
    EXPECT_FALSE(tie.stepLabel->bestFit);

    // The language is still Japanese, so the tighter setting belongs to the one knot. The spacing
    // is compared exactly, so it has to come back as it was, without rounding.
    Open(Knot("Windsor Knot"));
    EXPECT_EQ(tie.stepLabel->lineSpacing, spacing);
    EXPECT_TRUE(tie.stepLabel->bestFit);
}

TEST_F(PlayerPageTest, ShareSheetCopiesTheTextAndShowsTheGifsFolderOrSaysItCannot) {
    const KnotData bowline = Knot("Bowline");
    Open(bowline);
    const auto record = std::make_shared<const KnotInfoData>(KnotInfoData{.id = bowline.id, .name = "Bowline"});
    // The lambda holds its own reference to the record, so the record lives as long as the share
    // sheet can ask for it.
    The<sharing>().knotInfo = {.currentKnotData = [record] { return std::shared_ptr(record); }};
    Tap("header/actions/btn-share");
    ASSERT_TRUE(stage->RunUntil([&] { return Says(CachePath("knot_" + bowline.id + ".gif")); }));
    stage->Frames();

    const QString gif = "UI/overlays/pnl-share/card/body/gif/";
    const SceneObject& failed = Stage::At(gif + "texts/txt-folderfailed");
    EXPECT_FALSE(IsShown(&failed));
    device.canShowFolders = false;
    stage->Tap(gif + "btn-folder");
    EXPECT_TRUE(IsShown(&failed));
    device.canShowFolders = true;
    stage->Tap(gif + "btn-folder");
    // One entry, because the refused tap was not recorded. The canonical path resolves links in
    // the cache folder's path.
    EXPECT_EQ(device.shownFolders, QStringList{QFileInfo(CachePath()).canonicalFilePath()});
    EXPECT_FALSE(IsShown(&failed));
    stage->Tap("UI/overlays/pnl-share/card/actions/btn-copy");
    EXPECT_TRUE(device.clipboard.startsWith("Bowline\n\n"));
}

}  // namespace
}  // namespace tovrel
