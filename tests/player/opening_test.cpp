/*
 * Opens knots in the running app and checks which of three things ends up on show: a downloaded
 * model, a packaged sheet or a necktie. Bundles and pictures go to disk before a knot is opened,
 * and the outcome is read from the viewer's state, the page's text, the log and the pixel at the
 * centre of the stage. A sheet stands in when the model is absent, damaged or cannot be drawn, and
 * a panel tells the user when there is no sheet either.
 */
#include "catalogue/rows/row_parts.h"
#include "engine/render/picture.h"
#include "frame/breadcrumb.h"
#include "player/page_fixture.h"
#include "support/file_faults.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

using namespace player_driver;

class Opening : public PlayerPageTest {
protected:
    void SetUp() override {
        PlayerPageTest::SetUp();
        // The base SetUp launches the app, so it has to run before the viewer can be reached.
        Viewer().onUnusableBundle.Connect([this](const QString& id) { unusable << id; });
    }

    // Ids in the order they were reported, repeats kept, so a test can count the reports too.
    QStringList unusable;
};

TEST_F(Opening, RowTapShowsTheFinishedKnotFromItsTrimmedSheet) {
    const KnotData bowline = Knot("Bowline");
    TapTab("btn-completeList");
    The<load_knotList>().searchInput->SetText("Bowline");
    stage->Advance(1);
    const auto labels = Scene::FindAll<Label>(Inactive::Skip);
    const auto title = std::ranges::find_if(
        labels, [](const Label* label) { return label->Object().name == RowPart::Title && label->text == "Bowline"; });
    ASSERT_NE(title, labels.end());
    // The counter is compared with its value from before the tap, so fallbacks counted earlier do
    // not matter.
    const int plainFrames = PreparedAnimationFrames::FallbackCount;
    stage->Tap((*title)->Object().ScreenRect().Center());
    FinishLoading(*stage);

    EXPECT_EQ(CurrentPage(), "cnvs_knotcontrol");
    EXPECT_EQ(Viewer().KnotTitle->text, "Bowline");
    EXPECT_EQ(Viewer().ABOKtitle->text, "ABOK# " + bowline.abok);
    EXPECT_TRUE(Viewer().IsSpriteMode());
    EXPECT_GT(Viewer().Head().End(), 10);
    // A knot opens at the end of its animation, with the finished knot on show.
    EXPECT_EQ(Viewer().animationSlider->Fraction(), 1);
    EXPECT_EQ(PreparedAnimationFrames::FallbackCount, plainFrames) << "the packaged sheet is in the prepared table";
    EXPECT_TRUE(unusable.isEmpty());
    EXPECT_TRUE(Files::ReadText(Breadcrumb::PathFile()).contains("Bundle load skipped knot=" + bowline.id));
}

TEST_F(Opening, UnusableBundleIsSetAsideWithAWordToTheUserAndGivesWayToTheSheet) {
    const KnotData bowline = Knot("Bowline");
    // Two kinds of unusable bundle: one cut short by nine bytes, and one that is whole but made
    // with another file name.
    for (const QByteArray& bundle : {SampleBundle().chopped(9), SampleBundle(4, "elsewhere.glb")}) {
        Files::Write(BundlePath(bowline), bundle);
        Open(bowline);
        EXPECT_TRUE(Viewer().IsSpriteMode());
        EXPECT_EQ(log.Take("trying fallback sprite."), 1);
        EXPECT_TRUE(Says("was damaged and has been set aside. Download it again"));
        EXPECT_FALSE(Files::Exists(BundlePath(bowline)));
        // The last check of this test wants no "set aside" on the page, so this pass's message has
        // to be gone by then.
        stage->Advance(6);
    }
    EXPECT_EQ(unusable, (QStringList{bowline.id, bowline.id}));

    Files::Write(BundlePath(bowline), SampleBundle().chopped(9));
    // Makes the move of this knot's file fail for the rest of the test, so the bundle cannot be
    // set aside and the user gets the other message.
    const FileFaults faults("move", bowline.id);
    Open(bowline);
    EXPECT_EQ(log.Take("trying fallback sprite."), 1);
    EXPECT_EQ(log.Take("Could not set aside"), 1);
    EXPECT_TRUE(Says("The 3D model of this knot is damaged. Download it again"));
    EXPECT_FALSE(Says("set aside"));
}

TEST_F(Opening, ADownloadedModelTakesThePlaceOfItsSheetWithNoBlankFrameBetween) {
    const KnotData bowline = Knot("Bowline");
    EmptyPackagedFolder();
    // Three frames in a grid of two by two leave one cell over. The last frame is number 2, which
    // is why FrameColour(2) is expected at the centre.
    PackagePicture("400x640/" + bowline.id + ".png", NumberedSheet({400, 640}, {2, 2}, 3));
    Open(bowline);
    const Color sheet = stage->ColorAt(StageCentre());
    ASSERT_EQ(sheet.ToQColor().rgb(), FrameColour(2).rgb());

    Installed(bowline);
    Viewer().StartLoadingKnot();  // As the download does.
    int frames = 0;
    // Stops at the first frame that is not the sheet. If that were a blank one, no knot would be
    // loaded yet and the assertion below would fail. The limit of 600 frames ends the loop if
    // nothing changes.
    while (stage->ColorAt(StageCentre()) == sheet && frames < 600) {
        stage->Frames();
        ++frames;
    }
    EXPECT_GT(frames, 0);
    ASSERT_NE(Viewer().LoadedKnot(), nullptr) << "the sheet went before the model came";
    EXPECT_TRUE(IsShown(Viewer().LoadedKnot()));
    EXPECT_FALSE(IsShown(&Part("stage/pnl-loading")));
    EXPECT_FALSE(Viewer().IsSpriteMode());
    EXPECT_FALSE(Viewer().IsLoading());
}

TEST_F(Opening, AModelThatThisMachineCannotDrawGivesWayToTheSheetAndStays) {
    const KnotData bowline = Installed(Knot("Bowline"));
    {
        // Lives until the inner block closes, so the second Open below runs with 3D again.
        const Without3D noDriver;
        Open(bowline);
        EXPECT_TRUE(Viewer().IsSpriteMode());
        EXPECT_EQ(Viewer().LoadedKnot(), nullptr);
    }
    // A machine without 3D says nothing about the file: it is not reported as unusable and stays
    // on disk, ready for the next opening.
    EXPECT_TRUE(unusable.isEmpty());
    EXPECT_TRUE(Files::Exists(BundlePath(bowline)));
    Open(bowline);
    EXPECT_NE(Viewer().LoadedKnot(), nullptr);
}

TEST_F(Opening, WithoutModelOrSheetThePanelShowsUntilTheNextKnot) {
    const KnotData bowline = Installed(Knot("Bowline"));
    const QString necktie = "../necktie/" + Knot("Windsor Knot").id;
    // The last three ids climb out of their folder with "..". They have to end just as the unknown
    // id does, with the panel and one log line.
    for (const QString& id : {QString("unknown"), "../3d/" + bowline.id, "../640x640/" + bowline.id, necktie}) {
        Open({.id = id});
        EXPECT_TRUE(Says("This knot cannot be shown")) << qPrintable(id);
        EXPECT_EQ(log.Take("Failed to find sprite"), 1);
    }
    Open(Knot("Windsor Knot"));
    EXPECT_FALSE(Says("This knot cannot be shown"));
}

TEST_F(Opening, EveryOpenOrCancelEndsTheLoadBeforeIt) {
    const KnotData model = Installed(Knot("Bowline"));
    const KnotData sheet = Knot("Reef Knot");
    const KnotData necktie = Knot("Windsor Knot");
    // Gives a load half a second, then tells which is on show, in the order model, sheet, necktie.
    const auto shown = [&] {
        stage->Advance(0.5);
        return std::array{Viewer().LoadedKnot() != nullptr, Viewer().IsSpriteMode(),
                          Part("stage/mount/img-necktie").IsActive()};
    };
    Open(sheet);
    for (const KnotData& first : {model, sheet, necktie}) {
        for (const KnotData& second : {model, sheet, necktie}) {
            // No stage time passes between the two calls, so the second request arrives before the
            // first has had a frame. All nine ordered pairs are tried, the same knot twice
            // included; model then necktie must give {false, false, true}.
            Viewer().Open(first);
            Viewer().Open(second);
            EXPECT_EQ(shown(), (std::array{second == model, second == sheet, second == necktie}));
        }
    }
    Open(sheet);
    Viewer().ToggleRotateSprite();
    Viewer().Open(model);
    EXPECT_EQ(shown(), (std::array{true, false, false})) << "the turning sheet was asked for before the model";
    EXPECT_FALSE(Viewer().IsRotateMode());

    Viewer().Open(sheet);
    Viewer().cancelLoadingButton->onClick.Emit();
    EXPECT_EQ(shown(), (std::array{false, false, false}));
    EXPECT_FALSE(Part("stage/pnl-loading").IsActive());
}

TEST_F(Opening, NextAndPreviousWrapAndSetThePageAsARowDoes) {
    // The second entry borrows a real id, so it has a sheet, but it has no ABOK number.
    const KnotList knots{Knot("Bowline"), {.id = Knot("Reef Knot").id, .name = "Unnumbered"}};
    // Hands out a reference to the local list, which must outlive the taps below.
    Viewer().allKnots = [&]() -> const KnotList& { return knots; };
    Open(Knot("Clove Hitch"));
    Tap("header/title/btn-next");
    EXPECT_EQ(Viewer().KnotTitle->text, "Bowline") << "from a knot that is not listed";

    TapTool("btn-rotate");
    ASSERT_TRUE(Viewer().IsRotateMode());
    // Bowline is entry 0, so going back wraps to entry 1, and the next step forward wraps to 0
    // again.
    Tap("header/title/btn-previous");
    EXPECT_EQ(Viewer().KnotTitle->text, "Unnumbered");
    EXPECT_EQ(Viewer().KnotIdfordownload->text, knots[1].id);
    EXPECT_FALSE(Says("ABOK#"));
    EXPECT_FALSE(Viewer().IsRotateMode());

    Tap("header/title/btn-next");
    EXPECT_EQ(Viewer().ABOKtitle->text, "ABOK# " + knots[0].abok);
}

TEST_F(Opening, MissingRotateSheetKeepsTheSheetOnShow) {
    EmptyPackagedFolder();
    PackagePicture("400x640/plain.png", NumberedSheet({400, 640}, {3, 1}, 3));
    Open({.id = "plain"});
    TapTool("btn-rotate");
    EXPECT_EQ(log.Take("'plain-rotate' not found"), 1);
    EXPECT_FALSE(Viewer().IsRotateMode());
    EXPECT_EQ(stage->ColorAt(StageCentre()).ToQColor().rgb(), FrameColour(2).rgb());
}

}  // namespace
}  // namespace tovrel
