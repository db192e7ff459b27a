/*
 * Checks the parsing of options directly, and the program's output and exit codes by running the
 * built binary. RunProgram gives the child an environment of its own and returns its exit code and
 * both streams as an Outcome, which the tests of help, version and start-up errors examine.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "app/options.h"
#include "support/printers.h"
#include "support/running_app.h"

namespace tovrel {
namespace {

struct Outcome {
    int status;
    QString output;
    QString errors;
};

/// Runs the program with no display but the one that `variables` ("NAME=value") give it.
Outcome RunProgram(const QStringList& arguments, const QStringList& variables = {}) {
    const QTemporaryDir home;
    QProcess program;
    // This replaces the whole environment, so a display or setting of the machine that runs the
    // tests cannot leak in.
    program.setEnvironment(variables +
                           QStringList{"HOME=" + home.path(), "XDG_RUNTIME_DIR=" + home.path(), "LANG=C.UTF-8"});
    program.start(RunningApp::BuildPath("tovrel"), arguments);
    // The wait ends after 30 seconds by default, so a program that keeps running instead of
    // exiting is reported here.
    EXPECT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

TEST(Program, ReadsItsOptions) {
    const Options options = ParseOptions({"--size", "432x960", "--offline", "--content-host", "http://127.0.0.1:81/",
                                          "--api-host", "https://api.test", "--review", "--data-dir", "my data"});
    EXPECT_EQ(options.size, QSize(432, 960));
    EXPECT_TRUE(options.offline && options.scene.review);
    EXPECT_EQ(options.addresses.Version(), "http://127.0.0.1:81/update.txt");
    EXPECT_EQ(options.addresses.apiHost, "https://api.test");
    EXPECT_EQ(options.dataFolder, "my data");
}

TEST(Program, GivesHelpAndItsVersionWithoutADisplay) {
    for (const auto& [option, start] : {std::pair{"--help", "Usage: tovrel"}, {"--version", "Tovrel "}}) {
        const Outcome outcome = RunProgram({option});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_TRUE(outcome.output.startsWith(start)) << option;
    }
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    // "--data-dir" must not swallow the "--offline" after it as its value, and the height in
    // "0x99999999999" is too large for a 32-bit int.
    const struct {
        QStringList arguments;
        QStringList variables;
        const char* reason;
    } cases[] = {
        {{"--colour"}, {}, "unknown option '--colour'"},
        {{"--data-dir", "--offline"}, {}, "--data-dir needs a value"},
        {{"--size", "0x99999999999"}, {}, "--size takes"},
        {{"--api-host", "ftp://host"}, {}, "--api-host takes"},
        {{}, {}, "no display"},
        {{}, {"DISPLAY=:4095"}, "cannot open the display"},
        {{"--data-dir", "/dev/null/data"}, {"QT_QPA_PLATFORM=offscreen"}, "/dev/null/data"},
    };
    for (const auto& start : cases) {
        const Outcome outcome = RunProgram(start.arguments, start.variables);
        EXPECT_NE(outcome.status, 0) << start.reason;
        // MatchesRegex has to match the whole text, so a second line or a missing "tovrel: "
        // fails.
        EXPECT_THAT(outcome.errors.toStdString(),
                    testing::AllOf(testing::MatchesRegex("tovrel: [^\n]+\n"), testing::HasSubstr(start.reason)));
    }
}

}  // namespace
}  // namespace tovrel
