/*
 * Starts the program and turns its outcome into an exit status: 0 when Run returns, 2 for a
 * UsageError and 1 for another std::exception. Run parses the arguments and then prints the help,
 * prints the version or hands over to RunApp. RunApp installs the addresses and the device before
 * it creates the engine that builds the scene.
 */
#include <iostream>

#include <QGuiApplication>

#include "app/options.h"
#include "engine/io/preferences.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/window.h"

namespace tovrel {
namespace {

constexpr const char* AppName = "Tovrel";

void RunApp(const Options& options, char** argv) {
    // Has to come before QGuiApplication, which ends the process itself when it cannot reach a
    // display. A throw gets to main and its message.
    if (const auto problem = DisplayProblem()) throw std::runtime_error(problem->toStdString());
    // The options are ours: Qt sees the program's name alone.
    int argc = 1;
    // Qt keeps a reference to `argc`, so that variable must outlive the application.
    const QGuiApplication application(argc, argv);

    Addresses::Current() = options.addresses;
    DesktopDevice device({.appName = AppName,
                          .appVersion = TOVREL_VERSION,
                          .dataFolder = options.dataFolder,
                          .packagedFolder = QGuiApplication::applicationDirPath() + "/packaged",
                          .hostUrl = options.addresses.contentHost,
                          .offline = options.offline});
    Device::Install(device);

    Engine engine(options.size.value_or(DefaultWindowSize()), [&] { BuildScene(options.scene); });
    RunInWindow(engine, AppName);
    // Reached when the window loop returns normally; an exception skips it.
    Preferences::Save();
}

void Run(int argc, char** argv) {
    const Options options = ParseOptions(QStringList(argv + 1, argv + argc));
    if (options.help) {
        std::cout << UsageText();
    } else if (options.version) {
        std::cout << AppName << " " TOVREL_VERSION "\n";
    } else {
        RunApp(options, argv);
    }
}

}  // namespace
}  // namespace tovrel

int main(int argc, char** argv) {
    try {
        tovrel::Run(argc, argv);
        return 0;
    } catch (const tovrel::UsageError& error) {
        // This handler must precede the one for std::exception, a base of UsageError, or wrong
        // usage would exit with 1.
        std::cerr << "tovrel: " << error.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tovrel: " << error.what() << '\n';
        return 1;
    }
}
