/*
 * Provides the device services on a desktop, mostly by passing calls to Qt. The folders are
 * settled before the base class is built, and the constructor then proves that the data folder can
 * be written. It also loads the network backend that IsReachable consults, unless the answer will
 * not depend on it. Asset packs are copied on a thread of their own, and the caller gets a future.
 */
#include "engine/platform/desktop_device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethod>
#include <QNetworkInformation>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/http.h"

namespace tovrel {
namespace {

// A given data folder also takes in the cache, so such a run stays out of the user's usual
// folders. Otherwise both lie in the system's locations, under the app's name in lower case.
// Relative paths are made absolute, so a later change of the working directory does not move them.
DeviceInfo Describe(const DesktopDevice::Options& options) {
    const auto usual = [&](QStandardPaths::StandardLocation location) {
        return Paths::Join(QStandardPaths::writableLocation(location), options.appName.toLower());
    };
    const bool given = !options.dataFolder.isEmpty();
    const QString data = given ? QDir(options.dataFolder).absolutePath() : usual(QStandardPaths::GenericDataLocation);
    return {.appName = options.appName,
            .appVersion = options.appVersion,
            .model = "Desktop (" + QSysInfo::currentCpuArchitecture() + ")",
            .operatingSystem = QSysInfo::prettyProductName(),
            .dataFolder = data,
            .cacheFolder = given ? Paths::Join(data, "cache") : usual(QStandardPaths::GenericCacheLocation),
            .packagedFolder = QDir(options.packagedFolder).absolutePath()};
}

// Writes and removes an empty file, so that an unusable folder stops the start with a message that
// names it, not some later save.
void RequireWritable(const QString& folder) {
    const QString probe = Paths::Join(folder, ".writable");
    try {
        Files::Write(probe, {});
        Files::Delete(probe);
    } catch (const FileError& error) {
        throw FileError("Cannot write to the data folder " + folder + ": " + ErrorText(error));
    }
}

}  // namespace

DesktopDevice::DesktopDevice(const Options& options)
    : Device(Describe(options)), offline_(options.offline), hostIsLocal_(IsLoopbackUrl(options.hostUrl)) {
    RequireWritable(info_.dataFolder);
    // Until a backend is loaded, QNetworkInformation has no instance. Offline or with a local
    // host, IsReachable answers without one.
    if (!offline_ && !hostIsLocal_) QNetworkInformation::loadDefaultBackend();
}

bool DesktopDevice::IsReachable() const {
    if (offline_) return false;
    // Where the system cannot tell, a request will.
    const QNetworkInformation* network = QNetworkInformation::instance();
    // Only a definite Disconnected counts as unreachable; an unknown state or a failed backend
    // lets the request be tried.
    return hostIsLocal_ || !network || network->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void DesktopDevice::OpenUrl(const QString& url) {
    // Some addresses come from the network, and a desktop would as gladly run a local file.
    const bool allowed = IsWebUrl(url) || url.startsWith(u"mailto:");
    // The test comes first, so a refused address never reaches the desktop. Refusal and failure
    // leave the same log line.
    if (!allowed || !QDesktopServices::openUrl(QUrl(url))) Log::Warning("[Device] Could not open " + url);
}

bool DesktopDevice::ShowFolder(const QString& folder) {
    // Building the URL from a path keeps characters such as '#' part of the folder's name.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QString DesktopDevice::Clipboard() const {
    return QGuiApplication::clipboard()->text();
}

void DesktopDevice::SetClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void DesktopDevice::Share(const ShareRequest& request) {
    // Without a handler the request is dropped silently.
    if (showShareSheet) showShareSheet(request);
}

bool DesktopDevice::IsKeyboardVisible() const {
    return QGuiApplication::inputMethod()->isVisible();
}

std::future<AssetPackStatus> DesktopDevice::RequestAssetPack(const QString& name) {
    // In place of a store, packs come with the app, in the folder that they will have in the data folder.
    const QString pack = Paths::Join("assetpacks", name.toLower());
    // The copy starts at once on another thread. Both paths are captured by value and the device
    // is not, so the task does not depend on its lifetime. A future from std::async waits in its
    // destructor, so a caller that drops it blocks until the copy ends.
    return std::async(std::launch::async,
                      [from = Paths::Join(info_.packagedFolder, pack), to = Paths::Join(info_.dataFolder, pack)] {
                          try {
                              for (const QString& file : Files::List(from)) {
                                  // Files land directly in the target under their bare names. When
                                  // one fails, those copied before it stay, and the pack is
                                  // reported as Failed.
                                  Files::Copy(file, Paths::Join(to, Paths::FileName(file)));
                              }
                          } catch (const FileError&) {
                              return AssetPackStatus::Failed;
                          }
                          // If nothing was listed, nothing was copied, and the answer depends on
                          // whether the target folder exists already.
                          return Files::FolderExists(to) ? AssetPackStatus::Available : AssetPackStatus::Failed;
                      });
}

}  // namespace tovrel
