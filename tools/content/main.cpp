/*
 * The command line of the content compiler. `main` sets up Qt without a display, and `Run` parses
 * the options, finds the command in a table and hands its function a `Request`. Failures travel as
 * exceptions up to `main`, which prints them on the error stream and returns a failure code.
 */
#include <iostream>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>

#include "content/build.h"
#include "content/content_error.h"
#include "content/files.h"
#include "content/pictures/encode.h"
#include "content/rope/compiler.h"
#include "content/source/translation.h"
#include "engine/io/files.h"

namespace tovrel::content {
namespace {

// The options and the words after the command's name. `Run` has checked the number of words
// against the usage, so commands index `arguments` without looking.
struct Request {
    QString source;
    QString output;
    bool complete = false;
    QStringList arguments;

    Sources CheckedSources() const {
        Sources sources(source);
        if (complete) RequireComplete(sources);
        return sources;
    }
    Studio OpenStudio() const {
        // The environment variable lets several output folders share a cache; without it the cache
        // lies inside the output.
        return Studio(qEnvironmentVariable("TOVREL_CONTENT_CACHE", Paths::Join(output, "content-cache")));
    }
    /// The knot that the first argument names.
    KnotSource Knot() const { return KnotSource(source, arguments[0], InterfaceTexts(source)); }
};

void PrintLine(const QString& line) {
    // `endl` flushes, so progress shows at once even through a pipe.
    std::cout << line.toStdString() << std::endl;
}

void RunBuild(const Request& request) {
    Studio studio = request.OpenStudio();
    Build(request.CheckedSources(), studio, request.output, PrintLine);
}

void RunCheck(const Request& request) {
    // The result is dropped: a failed check shows as an exception.
    request.CheckedSources();
}

void RunMissing(const Request& request) {
    std::cout << MissingTexts(Sources(request.source), request.arguments[0]).toStdString();
}

void RunMerge(const Request& request) {
    MergeWorksheet(request.source, request.arguments[0]);
    // Loads the sources afresh, so the check covers them with the worksheet merged in.
    RunCheck(request);
}

void RunSheet(const Request& request) {
    const QString path = Paths::Join(request.source, "knots", request.arguments[0], "diagram");
    const rope::ContactSheet sheet = rope::DrawContactSheet(Files::ReadText(path), path);
    // The sheet and the report come out before the error below, so a knot that is not proved can
    // still be looked at.
    if (!sheet.image.isNull()) WriteIfChanged(request.arguments[1], Encode(sheet.image, "png"));
    PrintLine(sheet.report);
    if (!sheet.proved) throw ContentError(request.arguments[0] + " is not proved");
}

void RunCentreline(const Request& request) {
    PrintLine(rope::CentrelineJson(request.OpenStudio().Model(request.Knot())));
}

void RunGltf(const Request& request) {
    WriteIfChanged(request.arguments[1], request.OpenStudio().Model(request.Knot()));
}

// One row serves the help, the lookup and the argument count: "sheet SLUG OUT.png" splits into
// three words, so three must be given.
struct Command {
    QString usage;  ///< The name, then a word for each argument.
    QString purpose;
    void (*run)(const Request&);
};

const Command Commands[] = {
    {"build", "Brings packaged/, host/ and the manifest up to date.", RunBuild},
    {"check", "Checks the texts without building.", RunCheck},
    {"missing LANG", "Prints what is still to be translated, as a worksheet.", RunMissing},
    {"merge WORKSHEET", "Adds a translated worksheet to the sources.", RunMerge},
    {"sheet SLUG OUT.png", "Draws a knot's contact sheet and prints its proofs.", RunSheet},
    {"centreline SLUG", "Prints the centre-lines of a knot's ropes over its clip.", RunCentreline},
    {"gltf SLUG OUT.glb", "Writes the payload of a knot's bundle.", RunGltf},
};

void Run(const QCoreApplication& application) {
    QString description = "Tovrel's content compiler.\n\nCommands:";
    // The longest usage has 18 characters, so a width of 21 leaves at least three spaces before
    // the purpose.
    for (const Command& command : Commands) description += "\n  " + command.usage.leftJustified(21) + command.purpose;

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addPositionalArgument("command", "One of the above, with its arguments.");
    parser.addOptions({{"source", "The content folder.", "DIR", TOVREL_CONTENT_FOLDER},
                       {"output", "Where the results go.", "DIR", QCoreApplication::applicationDirPath()},
                       {"complete", "Fails on a missing translation or diagram."}});
    // Prints the help or an option error and exits by itself; what follows sees only valid
    // options.
    parser.process(application);

    const QStringList words = parser.positionalArguments();
    for (const Command& command : Commands) {
        const QStringList usage = command.usage.split(' ');
        // `value(0)` is an empty string when no word was given, which matches no command and leads
        // to the error at the end.
        if (usage.first() != words.value(0)) continue;
        if (usage.size() != words.size()) throw ContentError("usage: tovrel-content " + command.usage);
        return command.run({parser.value("source"), parser.value("output"), parser.isSet("complete"), words.sliced(1)});
    }
    throw ContentError("expected a command; --help lists them");
}

}  // namespace
}  // namespace tovrel::content

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false");  // Qt would miss the folders of a desktop session.
    const QGuiApplication application(argc, argv);
    try {
        tovrel::content::Run(application);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tovrel-content: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
