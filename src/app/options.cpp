/*
 * Turns the command line into Options and holds the usage text. ParseOptions consumes the list
 * from the front, one option at a time, and an option that needs a value takes the next argument
 * too. ParseSize and ParseHost check such values. Any failure is thrown as a UsageError.
 */
#include "app/options.h"

#include <QRegularExpression>

#include "engine/io/http.h"
#include "engine/ui/screen.h"

namespace tovrel {
namespace {

QSize ParseSize(const QString& text) {
    static const QRegularExpression Pattern(R"(^(\d+)x(\d+)$)");
    const QRegularExpressionMatch match = Pattern.match(text);
    // Text that does not match gives empty captures, which toInt turns into 0, as it does a number
    // too large for an int. So "432" reaches the check below as 0x0, and "99999999999x960" as
    // 0x960.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (Screen::IsWindowSize(size)) return size;
    throw UsageError(QString("--size takes WIDTHxHEIGHT, each from %1 to %2, not '%3'")
                         .arg(Screen::LeastSide)
                         .arg(Screen::MostSide)
                         .arg(text));
}

QString ParseHost(const QString& option, const QString& text) {
    if (!IsWebUrl(text)) throw UsageError(option + " takes an http or https address, not '" + text + "'");
    return QString(text).remove(QRegularExpression("/+$"));
}

}  // namespace

Options ParseOptions(QStringList arguments) {
    Options options;
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        const auto value = [&] {
            // QStringList::value gives an empty string past the end, so one test covers a missing
            // and an empty value and guards first(). "--data-dir --offline" is refused here
            // instead of naming a folder "--offline".
            if (arguments.value(0).isEmpty() || arguments.first().startsWith("--"))
                throw UsageError(option + " needs a value");
            return arguments.takeFirst();
        };
        if (option == "--help" || option == "-h") {
            // Parsing goes on, so an unknown option after --help still throws.
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--offline") {
            options.offline = true;
        } else if (option == "--review") {
            options.scene.review = true;
        } else if (option == "--data-dir") {
            options.dataFolder = value();
        } else if (option == "--size") {
            options.size = ParseSize(value());
        } else if (option == "--content-host") {
            options.addresses.contentHost = ParseHost(option, value());
        } else if (option == "--api-host") {
            options.addresses.apiHost = ParseHost(option, value());
        } else {
            // Values are separate arguments: "--size=432x960" ends up here as one unknown option.
            throw UsageError("unknown option '" + option + "'");
        }
    }
    return options;
}

const char* UsageText() {
    return R"(Usage: tovrel [options]

A guide to tying knots.

  --data-dir DIR      keep favourites, notes, settings and downloads in DIR
  --size WxH          open the window at this size in pixels, such as 432x960
  --offline           act as if there were no network
  --content-host URL  fetch catalogues and 3D models from URL
  --api-host URL      fetch knot information and translations from URL
  --review            take commands from ReviewEvidence/command.txt in the data folder
  --help              show this text
  --version           show the version

The left mouse button is a finger, the wheel scrolls and zooms, and Escape goes back.
)";
}

}  // namespace tovrel
