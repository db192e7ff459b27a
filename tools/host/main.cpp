/*
 * Checks the command line and the content folder, then hands control to ServeFolder, which blocks
 * while it serves. Only --help exits with 0; a return from ServeFolder counts as failure.
 */
#include <iostream>

#include <QCoreApplication>

#include "engine/io/files.h"
#include "engine/io/text.h"
#include "host/local_host.h"

namespace {

constexpr const char* Usage =
    "Usage: tovrel-host --port N\n"
    "Serves the folder 'host' beside this program on loopback, as both web services, and prints its address.\n"
    "Port 0 picks a free one.\n";

int Fail(const QString& message) {
    std::cerr << "tovrel-host: " << message.toStdString() << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tovrel;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments == QStringList{"--help"}) {
        std::cout << Usage;
        return 0;
    }

    // Wrong arguments and unparsable numbers all become -1, so the one range check below rejects
    // them together with values such as 70000.
    const int port = arguments.size() == 2 && arguments[0] == u"--port" ? ParseInt(arguments[1]).value_or(-1) : -1;
    if (port < 0 || port > 65535) return Fail("expected --port N, with N from 0 to 65535");
    const QString folder = Paths::Join(application.applicationDirPath(), "host");
    if (!Files::FolderExists(folder)) return Fail(folder + " is missing; build the content first");

    // The flush in std::endl matters: serving blocks next, and a reader on a pipe would otherwise
    // wait for the address.
    ServeFolder(folder, port, [](int bound) { std::cout << "http://127.0.0.1:" << bound << std::endl; });
    return Fail("cannot listen on port " + QString::number(port));
}
