/*
 * Keeps a diagnostic log by appending one line per event; a start-up hook writes the line that
 * opens each run before the scene exists.
 */
#include "frame/breadcrumb.h"

#include <QDateTime>

#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "engine/scene/startup.h"

namespace tovrel {
namespace {

const StartupHook sessionHook(StartupPhase::BeforeScene, &Breadcrumb::BeginSession);

}  // namespace

QString Breadcrumb::PathFile() {
    return DataPath("breadcrumbs.log");
}

void Breadcrumb::Drop(const QString& message) noexcept {
    try {
        // The time is taken in UTC, and the format has no zone, so the "Z" is added by hand below.
        const QString now = QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd HH:mm:ss.zzz");
        Files::AppendText(PathFile(), now + "Z " + message + u'\n');
    } catch (const std::exception&) {
        // A diagnostic must never disturb what it watches.
    }
}

void Breadcrumb::BeginSession() {
    const DeviceInfo& info = Device::Current().Info();
    Drop("Session start app=" + info.appVersion + " device=" + info.model + " os=" + info.operatingSystem);
}

}  // namespace tovrel
