/*
 * Drives the app's review harness through files in the evidence folder: a command is written to
 * command.txt, the running app picks it up, and the answer appears in result.txt with further
 * evidence beside it. Send makes one such round trip and Run expects a plain OK from each. The
 * harness needs both the review option at launch and an existing folder. The tests cover the
 * commands, the check suites they start, and the user's saved choices, which must survive both.
 */
#include <gmock/gmock.h>

#include "catalogue/load_knot_list.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/ui/screen.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/appearance/theme_change.h"
#include "frame/text/locale_text.h"
#include "player/colours/independent_rope_color_picker.h"
#include "review/comparison_review.h"
#include "review/evidence.h"
#include "settings/knot_settings_panel.h"
#include "support/app_test.h"
#include "support/printers.h"

namespace tovrel {
namespace {

using testing::HasSubstr;

class ReviewTest : public AppTest {
protected:
    // The folder has to be made here, because the app only warns when it is absent.
    ReviewTest() { Files::CreateFolder(EvidencePath({})); }

    /// Returns what follows the command in the result file.
    std::string Send(const QString& command) {
        // The old result goes first, since its reappearance is the signal that this command has
        // finished. With a stale file in place the wait would end at once and return the previous
        // answer.
        Files::Delete(EvidencePath("result.txt"));
        // The added space and line end show that a command is read without regard to surrounding
        // blanks.
        Files::WriteText(EvidencePath("command.txt"), ' ' + command + '\n');
        EXPECT_TRUE(stage->RunUntil([] { return Files::Exists(EvidencePath("result.txt")); }, 30));
        EXPECT_FALSE(The<ComparisonReview>().busy);
        // The result repeats the command, then one separating character, then the outcome. For
        // "show" that skips 4 + 1 characters and leaves "OK". The length counts UTF-16 units while
        // the file is read as bytes, so commands sent here should be plain ASCII.
        return Read("result.txt").substr(command.size() + 1);
    }

    void Run(const QStringList& commands) {
        for (const QString& command : commands) EXPECT_EQ(Send(command), "OK") << command.toStdString();
    }

    static std::string Read(const QString& name) { return Files::Read(EvidencePath(name)).toStdString(); }
    static KnotSettingsPanel& Settings() { return The<KnotSettingsPanel>(); }
};

TEST_F(ReviewTest, WithoutTheOptionTheCommandFileIsNeverTouched) {
    Files::WriteText(EvidencePath("command.txt"), "quit");
    Launch().Advance(6);
    // The untouched command must also be the sole file, so no ready file, log or result was
    // written either.
    EXPECT_EQ(Files::List(EvidencePath({})), QStringList{EvidencePath("command.txt")});
    EXPECT_EQ(Read("command.txt"), "quit");
}

TEST_F(ReviewTest, TheAppNeverMakesTheFolder) {
    Files::DeleteFolder(EvidencePath({}));
    Launch({.review = true}).Advance(6);
    EXPECT_FALSE(Files::FolderExists(EvidencePath({})));
    // One warning is expected for the whole time, not one for each look at the folder.
    EXPECT_EQ(log.Take("review folder"), 1);
}

TEST_F(ReviewTest, ABadCommandFailsAndLeavesTheHarnessIdle) {
    Launch({.review = true});
    // Names are matched with their case, so SHOW is unknown, and a command that needs a value is
    // unknown without its colon, as hue is. Each message is matched in part, after the word FAIL.
    const std::vector<std::pair<const char*, const char*>> failures{
        {"SHOW", "Unknown command SHOW"},
        {"hue", "Unknown command hue"},
        {"profile:x", "Not a number"},
        {"layout:800", "Not a number"},
        {"layout:0x0", "No screen is 0x0"},
        {"layout:-1x-1", "No screen is -1x-1"},
        {"profile:2", "Missing receiver SelectProfile"},
        {"ios-preview", "Missing method SetDesktopAndroidPreview"},
        {"button:UI/none", "Missing active button UI/none"},
        {"button:UI/screencontainer", "Missing button"},
        {"fullscreen-on", "Fullscreen checkbox is not available"},
        {"capture:../home", "Unknown command capture:../home"},
    };
    for (const auto& [command, problem] : failures) {
        EXPECT_THAT(Send(command), testing::AllOf(testing::StartsWith("FAIL "), HasSubstr(problem)));
    }
    // Had capture:../home been accepted, its picture would have been written outside the evidence
    // folder.
    EXPECT_FALSE(Files::Exists(DataPath("home.png")));
    // A good command after all the refusals shows that none of them left the harness busy.
    Run({"bowtie"});
    EXPECT_THAT(Read("commands.log"), testing::ContainsRegex("T[0-9:]{8}\\.[0-9]{7}Z OK bowtie\n$"));
    // A command file that has been read is emptied, not deleted.
    EXPECT_EQ(Read("command.txt"), "");
}

TEST_F(ReviewTest, CommandsWorkTheAppAndLeaveEvidence) {
    skipFirstStartPopUps = false;
    Launch({.review = true}).Advance(5);
    EXPECT_EQ(Read("ready.txt"), DataPath().toStdString() + "\n1080x2400");

    // The order matters: layout sets the screen size that the captured page is measured by,
    // custom2 has to be open before hue can change its first colour, and done stores the pair that
    // is loaded below.
    Run({"layout:540x1200", "show",         "light",         "standard",    "custom2", "hue:0.25",
         "geometry",        "done",         "sensitivity",   "bottom",      "top",     "loop-help",
         "hide-help",       "try-rotation", "preview-start", "preview-end", "tryit",   "fullscreen-off",
         "language:es",     "capture:page"});
    EXPECT_FALSE(The<theme_change>().isDarkMode);
    EXPECT_EQ(LocaleText::Language(), "es");
    EXPECT_FLOAT_EQ(SavedColourPairs::Load().custom2.first.x, 0.25F);
    EXPECT_EQ(QImage(EvidencePath("page.png")).size(), QSize(540, 1200));
    EXPECT_EQ(Json::parse(Read("geometry.json"))["actionsInsideViewport"], true);

    const Json state = Json::parse(Read("page-state.json"));
    // Sorted keys would put controls and fontOffset before side, so this shows that the state
    // keeps the order in which it was written.
    EXPECT_EQ(state.begin().key(), "side");
    EXPECT_EQ(state["fontOffset"], -4);
    EXPECT_EQ(state["settingsActive"], true);
    EXPECT_THAT(state["controls"].dump(), HasSubstr("(KnotSettingsPanel)::SaveEdit"));

    // Asking to quit comes last, because it ends the run.
    Run({"x", "seed-old:2", "refresh-font", "quit"});
    EXPECT_EQ(Json::parse(Read("after-refresh-state.json"))["hasFontOffset"], false);
    EXPECT_EQ(CurrentPage(), "pnl-home");
    EXPECT_TRUE(device.QuitRequested());
}

TEST_F(ReviewTest, TheSuitesPassOnASmallScreenAndLeaveTheUsersChoicesAlone) {
    Launch({.review = true}, {432, 960});
    // Choices other than the defaults are made first. A suite that put back defaults instead of
    // what it found would otherwise go unnoticed.
    Run({"show", "large", "custom2", "hue:0.4", "done"});
    const auto saved = [] {
        // Preferences are flushed before the file is read, so that the comparison sees changes
        // still held in memory.
        Preferences::Save();
        return Json::parse(Files::Read(Files::List(DataPath(), "pref*").at(0)).toStdString());
    };
    const Color rope = Settings().picker->Choice().selectedColor;
    const Json before = saved();
    Run({"checks"});
    EXPECT_TRUE(JsonEquivalent(saved(), before)) << saved() << '\n' << before;
    // The stored file and the running page are compared separately, since a suite could restore
    // one and forget the other.
    EXPECT_EQ(Settings().picker->Choice().selectedColor, rope);
    EXPECT_EQ(The<fontadjuster>().fontDelta, 0);

    Run({"recordingchecks", "refinementchecks", "polishchecks", "pagerchecks", "learnedchecks"});
    for (const QString& file : Files::List(EvidencePath({}), "*-checks.txt")) {
        const QString evidence = Files::ReadText(file);
        EXPECT_THAT(evidence.toStdString(), testing::Not(HasSubstr("FAIL")));
        // A line that reads like another does not say what it measured.
        QStringList lines = evidence.split('\n', Qt::SkipEmptyParts);
        lines.removeDuplicates();
        EXPECT_EQ(lines.size(), evidence.split('\n', Qt::SkipEmptyParts).size()) << file.toStdString();
    }
    EXPECT_FALSE(Preferences::HasKey("Tovrel.LearnedKnots.v1"));
}

TEST_F(ReviewTest, ASuiteReportsAPageThatIsWrong) {
    Launch({.review = true});
    Run({"show"});
    // One wrong font is enough to make the suite fail, which shows that its passes elsewhere mean
    // something.
    Settings().sizeChoiceFont = Font{"Another"};
    EXPECT_THAT(Send("refinementchecks"), HasSubstr("Refinement assertions failed: FAIL Size choices"));
    EXPECT_THAT(Read("refinement-checks.txt"), HasSubstr("FAIL Size choices"));
    The<load_knotList>().toast.ShowToast("Added to Camping", 2);
    // The command itself answers OK although the check failed, so the verdict has to be read from
    // the evidence file.
    Run({"downloadcheck"});
    EXPECT_THAT(Read("download-checks.txt"),
                testing::AllOf(testing::StartsWith("FAIL "), HasSubstr("started=True message="),
                               testing::Not(HasSubstr("Camping"))))
        << "the check tells what download all did, not what the last toast said";
}

TEST_F(ReviewTest, TheDemoPairsAreNeverSaved) {
    Launch({.review = true});
    // Choosing the default card after the demo pairs are put in place changes the selection while
    // they are on the page. The stored first hue must still be the 0.4 saved by done.
    Run({"show", "custom1", "hue:0.4", "done", "demo-fixture", "default"});
    EXPECT_FLOAT_EQ(SavedColourPairs::Load().custom1.first.x, 0.4F);
}

}  // namespace
}  // namespace tovrel
