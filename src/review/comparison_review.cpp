/*
 * Polls a file for commands and runs them one at a time. Each frame OnUpdate looks for a command
 * unless one is still running; Execute then runs it, lets the screen settle, takes a capture if
 * one was asked for, and reports. An exception from a command becomes a FAIL line and does not end
 * the polling.
 */
#include "review/comparison_review.h"

#include <QDateTime>

#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "engine/scene/guard.h"
#include "engine/ui/screen.h"
#include "review/commands.h"
#include "review/dumps.h"
#include "review/evidence.h"

namespace tovrel {
namespace {

constexpr const char* CommandFile = "command.txt";
constexpr double StartupSeconds = 5;
constexpr double AfterCaptureSeconds = 0.3;

/// Runs `work`, and tells what went wrong if something did.
Async<std::optional<QString>> ProblemOf(Routine work) {
    try {
        co_await std::move(work);
    } catch (const std::exception& error) {
        co_return "Error: " + ErrorText(error);
    }
    co_return std::nullopt;
}

Routine TakeCapture(QString name) {
    review::Capture(name);
    co_await Seconds(AfterCaptureSeconds);
}

void Report(const QString& command, const std::optional<QString>& problem) {
    // The four zeros pad the milliseconds to seven decimals, as in 09:05:07.1230000Z.
    const QString now = QDateTime::currentDateTimeUtc().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "0000Z";
    // The log comes before result.txt, so whoever waits for the result finds the log line already
    // there.
    AppendEvidence("commands.log", now + (problem ? " FAIL " + command + ' ' + *problem : " OK " + command) + '\n');
    WriteEvidence("result.txt", (command + (problem ? " FAIL " + *problem : " OK")).toUtf8());
}

}  // namespace

Routine ComparisonReview::AnnounceWhenReady() {
    co_await Seconds(StartupSeconds);
    review::Dump("startup");
    WriteEvidence("ready.txt", (DataPath() + QString("\n%1x%2").arg(Screen::Width()).arg(Screen::Height())).toUtf8());
}

void ComparisonReview::OnUpdate() {
    if (busy || !Files::Exists(EvidencePath(CommandFile))) return;
    command = Files::ReadText(EvidencePath(CommandFile)).trimmed();
    if (command.isEmpty()) return;
    // Emptied before the run, so that the next poll does not take the same command again.
    WriteEvidence(CommandFile, {});
    Start(Execute(command));
}

Routine ComparisonReview::Execute(QString cmd) {
    busy = true;
    // Clears the flag however the coroutine ends; left set, it would stop OnUpdate from taking
    // another command.
    const Finally idle([this] { busy = false; });
    std::optional<QString> problem = co_await ProblemOf(review::RunCommand(cmd));
    // Gives the command's changes time to be laid out and drawn before a capture reads the screen.
    co_await NextFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    // Overwriting `problem` loses nothing, since RunCommand does no work for a capture command and
    // so leaves no problem behind.
    if (const std::optional<QString> name = review::CaptureName(cmd)) problem = co_await ProblemOf(TakeCapture(*name));
    Report(cmd, problem);
    if (!problem && review::EndsTheApp(cmd)) Device::Current().Quit();
}

}  // namespace tovrel
