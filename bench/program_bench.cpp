/*
 * Measures the built program in a separate process: the time to its first answer, its memory after
 * a tour of the pages, and its processor use at rest. Program owns the process and a temporary
 * data folder, through which Send passes a command file and awaits a result file. TourOfEveryPage
 * runs the scene in the benchmark's own process just to collect the object paths that the commands
 * name. Start has to come before any other command, and CpuSeconds and Megabytes read /proc, so
 * they need the process alive.
 */
#include <chrono>
#include <thread>

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "support/running_app.h"

// Figures of the real program in a process of its own, worked through the review harness.

namespace tovrel {
namespace {

using namespace std::chrono_literals;

const QString Screens = "UI/screencontainer/screens/";
const QString Tabs = "UI/screencontainer/pnl-bottomnavbar";

class Program {
public:
    /// Every model is installed.
    Program() {
        // Send writes its command into this folder, so it has to exist before the first one.
        Files::CreateFolder(Path("ReviewEvidence"));
        Files::CreateFolder(Path("AssetBundles/3d"));
        for (const QString& bundle : Files::List(RunningApp::BuildPath("host/PlatformBundles/manual/Android"))) {
            QFile::copy(bundle, Path("AssetBundles/3d/" + Paths::FileName(bundle)));
        }
    }
    // Waits until the killed process is gone, so that it cannot write into the folder while the
    // destructor of folder_ removes it.
    ~Program() {
        process_.kill();
        process_.waitForFinished();
    }

    /// Returns once the first frames are on the screen.
    void Start() {
        process_.start(RunningApp::BuildPath("tovrel"),
                       {"--data-dir", folder_.path(), "--size", "1080x2400", "--offline", "--review"});
        // The command may be written before the program is ready to read it. The wait for its
        // answer is what covers the start.
        Send("button:" + Tabs + "/btn-home");
    }

    void Send(const QString& command) const {
        const QString result = Path("ReviewEvidence/result.txt");
        // The last answer has to go before the new command is written, or the loop below would
        // take it for the new one.
        Files::Delete(result);
        Files::AtomicWriteText(Path("ReviewEvidence/command.txt"), command);
        for (int waited = 0; waited < 20000 && !Files::Exists(result); ++waited) std::this_thread::sleep_for(1ms);
        if (const QString said = Files::ReadText(result); !said.endsWith(" OK"))
            throw std::runtime_error(said.toStdString());
    }

    double CpuSeconds() const {
        // The program's name stands in parentheses and may hold spaces, so the fields are split
        // only after the last ") ". Counted from there, 11 and 12 are the user and system time in
        // clock ticks: at 100 ticks a second, 250 and 50 make 3 seconds.
        const QStringList fields = Proc("stat").section(") ", -1).split(' ');
        return (fields[11].toDouble() + fields[12].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    double Megabytes(const QString& key) const {
        // Takes the number between the key and its unit, so "VmRSS: 204800 kB" gives 200. A key
        // that is not found gives 0.
        return Proc("status").section(key + ':', 1).section("kB", 0, 0).toDouble() / 1024;
    }

private:
    QString Path(const QString& relative) const { return folder_.filePath(relative); }

    QString Proc(const QString& name) const {
        QFile file(QString("/proc/%1/%2").arg(process_.processId()).arg(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QString();
    }

    QTemporaryDir folder_;
    QProcess process_;
};

/// The commands that open each tab, guide and menu entry of the scene, and a knot with its information.
QStringList TourOfEveryPage() {
    RunningApp app;
    app.Launch();
    QStringList tour;
    const auto pressEach = [&](const QString& parent, const QString& first) {
        for (const SceneObject* entry : Stage::At(parent).Children()) {
            if (entry->IsActive() && entry->Get<Button>() && entry->name != "btn-quit") {
                // The page that holds the entry is opened anew before each press, because the
                // press before it may have led to another page.
                tour << "button:" + first << "button:" + entry->Path();
            }
        }
    };
    pressEach(Tabs, Tabs + "/btn-home");
    pressEach(Screens + "pnl-home/pager/Viewport/Content/page-guides/Viewport/Content", Tabs + "/btn-home");
    pressEach("UI/pnl-menu", "UI/screencontainer/pnl-topbar/btn-menu");
    return tour << "button:" + Tabs + "/btn-completeList"
                << "button:" + Screens + "pnl-knotlist/Scroll View/Viewport/Content/btn-knot"
                << "show"
                << "try-rotation";
}

/// Includes the three frames for which the harness waits before it answers.
void LaunchToHomePage(benchmark::State& state) {
    for ([[maybe_unused]] auto launch : state) {
        Program program;
        // The clock starts after the constructor, so copying the models is not part of the launch
        // time.
        const auto start = std::chrono::steady_clock::now();
        program.Start();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(LaunchToHomePage)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void AfterVisitingEveryPage(benchmark::State& state) {
    const QStringList tour = TourOfEveryPage();
    Program program;
    program.Start();
    for ([[maybe_unused]] auto visit : state) {
        for (const QString& command : tour) {
            program.Send(command);
            std::this_thread::sleep_for(300ms);
        }
    }
    // VmRSS is what the process holds in memory now, and VmHWM the most that it has held so far.
    state.counters["resident MB"] = program.Megabytes("VmRSS");
    state.counters["peak MB"] = program.Megabytes("VmHWM");

    program.Send("hide-try");
    program.Send("button:" + Tabs + "/btn-home");
    // Gives the work of the last page change time to end before the resting use is measured.
    std::this_thread::sleep_for(2s);
    const double before = program.CpuSeconds();
    std::this_thread::sleep_for(10s);
    // Processor seconds over a span of 10 seconds, as a percentage: 0.5 seconds would be 5 %.
    state.counters["% of a core at rest"] = (program.CpuSeconds() - before) * 10;
}
BENCHMARK(AfterVisitingEveryPage)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tovrel
