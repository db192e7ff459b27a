/*
 * Tests how necktie pictures become steps, how captions are found for them, and how the steps are
 * played. Lines of an index or numbered folders are grouped and ordered by number, then read into
 * one run of frames with a count for each step. The timeline works from such counts alone, so it
 * is tested without pictures. Steps are numbered from 1, while frame indices start at 0 and run on
 * across the steps.
 */
#include <gtest/gtest.h>

#include "player/necktie/necktie_captions.h"
#include "player/necktie/necktie_files.h"
#include "player/necktie/necktie_index.h"
#include "player/necktie/step_timeline.h"
#include "player/sheet_fixtures.h"
#include "support/fake_device.h"
#include "support/log_capture.h"

namespace tovrel {
namespace {

TEST(NecktieIndex, OrdersStepsAndFramesByNumberWhateverTheLinesLookLike) {
    // The lines mix three kinds of line ending, a backslash, stray spaces and two spellings of
    // Step 2. The comment, the loose picture and the path that climbs upwards must leave no trace.
    const QString index =
        "# comment\r\nIntro/x.png\r\n\r\n  Step 10/a.PNG \rStep 2\\f10.png\nstep 2/f9.jpg\nStep 2/left/f1.jpeg\n"
        "loose.png\n/Step 1/rooted.png\nStep 1/notes.txt\nStep 2/../../../secret.png\n";
    // Step 1 remains as a step without files. Step 10 follows Step 2 and f10 follows f9 because
    // numbers are compared, not text. Intro has no number and goes last although it comes first in
    // the index.
    const std::vector<NecktieStepFiles> steps{{"Step 1", {}},
                                              {"Step 2", {"Step 2/left/f1.jpeg", "step 2/f9.jpg", "Step 2/f10.png"}},
                                              {"Step 10", {"Step 10/a.PNG"}},
                                              {"Intro", {"Intro/x.png"}}};
    EXPECT_EQ(GroupIntoSteps(UsableIndexLines(index)), steps);
    EXPECT_EQ(ExtractTrailingNumber("v2_frame10b"), 10);
    // Neither the 1 of the folder nor the 3 of the extension counts as a frame number.
    EXPECT_EQ(ExtractFrameNumber("Step 1/last.mp3"), Unnumbered);
}

TEST(NecktieFiles, LeavesOutWhatDoesNotDecodeAndShrinksLargePictures) {
    const FakeDevice device;
    PackagePicture("necktie/tie/Top/Step 1/1.png", Filled({2048, 1365}, Qt::red));
    PackagePicture("necktie/tie/Top/Step 1/2.png", Filled({1024, 768}, Qt::red));
    Files::Write(PackagedPath("AssetBundles/sprite/necktie/tie/Top/Step 2/1.png"), "damaged");
    PackagePicture("necktie/tie/Top/Step 10/1.png", Filled({4, 4}, Qt::red));

    const NecktieFrames view = ReadNecktieView("tie", "Top", {});
    // The damaged picture was the only one in Step 2, so that step disappears and the counts
    // belong to Steps 1 and 10.
    ASSERT_EQ(view.stepFrameCounts, (std::vector{2, 1}));
    // The width is halved to 1024 and the height of 682.5 becomes 682. A picture already 1024 wide
    // keeps its size.
    EXPECT_EQ(view.allFrames[0]->Pixels().size(), QSize(1024, 682));
    EXPECT_EQ(view.allFrames[1]->Pixels().size(), QSize(1024, 768));
}

TEST(NecktieFiles, FollowsTheIndexWhereThereAreNoStepFolders) {
    const FakeDevice device;
    LogCapture log;
    PackagePicture("necktie/tie/Top/Wrap/1.png", Filled({4, 4}, Qt::red));
    Files::Write(PackagedPath("AssetBundles/sprite/necktie/tie/Top/index.txt"), "Wrap/1.png\nWrap/2.png\nWrap/1.png");

    // The index names three pictures. The missing Wrap/2.png is left out, while the repeated
    // Wrap/1.png counts both times.
    EXPECT_EQ(ReadNecktieView("tie", "Top", {}).stepFrameCounts, std::vector{2});
    EXPECT_TRUE(ReadNecktieView("tie", "Front", {}).allFrames.empty());
    // The single message comes from the Front view, which has neither folder nor index and yields
    // no frames.
    EXPECT_EQ(log.Take("Failed to read index.txt"), 1);
    EXPECT_TRUE(HasNecktieView("tie", "Top"));
    EXPECT_FALSE(HasNecktieView("../necktie/tie", "Top"));
}

TEST(NecktieCaptions, TakesTheViewsArrayOrTheCommonOne) {
    const Json document = ParseJson(R"({"ABC": ["all"], "both": {"Top": ["top"], "steps": ["any"]},
        "top": {"Top": ["top"]}, "odd": {"Front": "text", "steps": ["any"]}})");
    // The id matches despite spaces and capitals, and an array placed directly under it serves any
    // view.
    EXPECT_EQ(LookupStepText(document, " abc ", "Front", 1), "all");
    EXPECT_EQ(LookupStepText(document, "both", "Top", 1), "top");
    EXPECT_EQ(LookupStepText(document, "both", "Front", 1), "any");
    // The view asked for is missing in "top", which has no common array either. In "odd" it exists
    // but is not an array, and the common one is not used in its place.
    for (const char* id : {"top", "odd", "unknown"}) EXPECT_EQ(LookupStepText(document, id, "Front", 1), "") << id;
    for (const int step : {0, 2}) EXPECT_EQ(LookupStepText(document, "ABC", "Top", step), "");
}

TEST(NecktieCaptions, FallsBackToEnglishAndSurvivesADamagedResource) {
    const FakeDevice device;
    LogCapture log;
    Files::Write(PackagedPath("Resources/steps.json"), R"({"tie": ["Cross", "Tuck"]})");
    Files::Write(PackagedPath("Resources/steps-fil.json"), R"({"tie": ["Ikrus", " "]})");
    Files::Write(PackagedPath("Resources/steps-de.json"), "{");

    // The code "ph" leads to the file ending in "fil". Its second caption is blank, so English
    // fills in, while a third step exists in neither file and gives no value.
    const NecktieCaptions filipino = NecktieCaptions::LoadStepTextDb("steps", "ph");
    EXPECT_EQ(filipino.TryGetStepText("tie", "Top", 1), "Ikrus");
    EXPECT_EQ(filipino.TryGetStepText("tie", "Top", 2), "Tuck");
    EXPECT_EQ(filipino.TryGetStepText("tie", "Top", 3), std::nullopt);
    EXPECT_EQ(NecktieCaptions::LoadStepTextDb("steps", "sv").TryGetStepText("tie", "Top", 1), "Cross");
    // A missing language file falls back to English, as for "sv", but a damaged one leaves the
    // captions unloaded.
    EXPECT_FALSE(NecktieCaptions::LoadStepTextDb("steps", "de").IsLoaded());
    EXPECT_EQ(log.Take("Failed to parse step text JSON"), 1);
}

/// The frame shown in each second until the timeline stops, with "w" for a second of waiting.
std::string Watch(StepTimeline& timeline) {
    std::string seen;
    // The frame is noted before time advances, so the one current at the start is included. One
    // second per round matches the frame delay of 1 used in the tests.
    for (; timeline.IsPlaying(); timeline.Advance(1)) {
        seen += timeline.IsWaiting() ? "w" : std::to_string(timeline.CurrentFrameIndex());
    }
    return seen;
}

TEST(StepTimeline, WaitsBetweenStepsButNotAfterTheLast) {
    // The counts 3, 4 and 2 give the frames 0 to 2, 3 to 6 and 7 to 8. A wait of two seconds
    // appears as "ww" between steps, and the last frame stays current at the end.
    for (const auto& [wait, seen] : {std::pair{2.0F, "012ww3456ww78"}, {0.0F, "012345678"}}) {
        StepTimeline timeline({3, 4, 2}, {.frameDelay = 1, .stepTransitionDelay = wait});
        timeline.PlayAllSteps();
        EXPECT_EQ(Watch(timeline), seen);
        EXPECT_EQ(timeline.CurrentFrameIndex(), 8);
    }
}

TEST(StepTimeline, PlaysOneStepAndResumesFromTheStartOfTheCurrentOne) {
    StepTimeline timeline({3, 4, 1}, {.frameDelay = 1, .stepTransitionDelay = 1});
    ASSERT_TRUE(timeline.PlayStep(2, true));
    // Step 2 owns the frames 3 to 6. Watch starts with 4, so the timeline already stands there
    // when PlayStep returns, with a progress of 0.25.
    EXPECT_EQ(timeline.Progress(), 0.25F);
    EXPECT_EQ(Watch(timeline), "456");
    // There are three steps, so the number 4 is refused with false and not with an exception.
    EXPECT_FALSE(timeline.PlayStep(4, true));

    timeline.PlayAllSteps();
    // The timeline had stopped at frame 6, and playing on goes back to 3, the start of that step,
    // before waiting once and showing 7.
    EXPECT_EQ(Watch(timeline), "3456w7");
    ASSERT_TRUE(timeline.PlayStep(3, true));
    EXPECT_FALSE(timeline.IsPlaying()) << "a step of one frame only shows it";
}

}  // namespace
}  // namespace tovrel
