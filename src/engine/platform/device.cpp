/*
 * Keeps a pointer to the one installed device and derives from it the app's paths, its packaged
 * resources and the space its bars take. Install has to come before the path and resource
 * functions, which go through Device::Current and would otherwise meet its exception.
 * LoadTextResource works through LoadResource, which works through ResourcePath; a FileError on
 * that way is logged and becomes an empty result.
 */
#include "engine/platform/device.h"

#include <atomic>

#include <QFileInfo>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"

namespace tovrel {
namespace {

/// A phone's bars: 24 and 16 points of a screen 800 points high.
constexpr float StatusBarHeight = 0.03f;
constexpr float NavigationBarHeight = 0.02f;

// Atomic, as paths and resources may be asked for away from the main thread. It does not own the
// device.
std::atomic<Device*> current = nullptr;

// A leading slash is appended as text, not taken for an absolute path: "/a.png" in "/data" gives
// "/data/a.png".
QString Inside(const QString& folder, const QString& relative) {
    if (relative.isEmpty()) return folder;
    return relative.startsWith(u'/') ? folder + relative : Paths::Join(folder, relative);
}

/// Whether an existing folder is `root` or lies inside it, with every link on the way followed.
bool IsWithin(const QString& folder, const QString& root) {
    const QString inner = QFileInfo(folder).canonicalFilePath();
    const QString outer = QFileInfo(root).canonicalFilePath();
    if (inner.isEmpty() || outer.isEmpty() || !QFileInfo(inner).isDir()) return false;
    // The prefix has to end with a separator: by "/data/app" alone, "/data/app2" would count as
    // lying inside.
    return inner == outer || inner.startsWith(Paths::Join(outer, QString()));
}

}  // namespace

// Without a default case a compiler can warn of an unhandled status. A value outside the enum
// reads as "Failed".
QString NameOf(AssetPackStatus status) {
    switch (status) {
        case AssetPackStatus::Pending: return "Pending";
        case AssetPackStatus::Retrieving: return "Retrieving";
        case AssetPackStatus::Available: return "Available";
        case AssetPackStatus::Failed: break;
    }
    return "Failed";
}

Device& Device::Current() {
    // Read once, so that the pointer checked is the pointer returned.
    Device* device = current;
    if (!device) throw std::logic_error("No device is installed");
    return *device;
}

void Device::Install(Device& device) {
    current = &device;
    // Captures nothing and asks whichever device is current when it runs; with none installed it
    // answers true.
    HttpRequest::SetReachability([] { return !current || Current().IsReachable(); });
    Preferences::Open(device.Info().dataFolder);
}

Device::~Device() {
    // A device installed later has taken the pointer over and must keep it.
    if (current == this) current = nullptr;
}

bool Device::OpenFolder(const QString& folder) {
    const bool own = IsWithin(folder, info_.dataFolder) || IsWithin(folder, info_.cacheFolder);
    if (own && ShowFolder(QFileInfo(folder).canonicalFilePath())) return true;
    Log::Warning("[Device] Could not show the folder " + folder + (own ? "" : ", which is not the app's own"));
    return false;
}

BarInsets Device::SafeInsets() const {
    // Reads bars_ itself, so it works even where Bars() gives none. With hidden = 2 the top is
    // 0.03 and the bottom 0.
    return {.top = bars_.hidden & SystemBars::Status ? 0 : StatusBarHeight,
            .bottom = bars_.hidden & SystemBars::Navigation ? 0 : NavigationBarHeight};
}

QString DataPath(const QString& relative) {
    return Inside(Device::Current().Info().dataFolder, relative);
}

QString CachePath(const QString& relative) {
    return Inside(Device::Current().Info().cacheFolder, relative);
}

QString PackagedPath(const QString& relative) {
    return Inside(Device::Current().Info().packagedFolder, relative);
}

std::optional<QString> ResourcePath(const QString& name) {
    if (!Paths::IsPlainRelativePath(name)) return std::nullopt;
    const QString path = PackagedPath("Resources/" + name);
    if (Files::Exists(path)) return path;
    try {
        // A name without its extension has no exact match and is found here by its stem. The first
        // match in the listing wins.
        for (const QString& file : Files::List(Paths::Folder(path))) {
            if (Paths::Stem(file) == Paths::FileName(name)) return file;
        }
    } catch (const FileError& error) {
        Log::Warning("[Resources] Could not look for '" + name + "': " + ErrorText(error));
    }
    return std::nullopt;
}

std::optional<QByteArray> LoadResource(const QString& name) {
    try {
        // ResourcePath deals with a failed listing itself; the handler below is needed for a file
        // that is found but cannot be read.
        if (const auto path = ResourcePath(name)) return Files::Read(*path);
    } catch (const FileError& error) {
        Log::Warning("[Resources] Could not read '" + name + "': " + ErrorText(error));
    }
    return std::nullopt;
}

std::optional<QString> LoadTextResource(const QString& name) {
    const auto bytes = LoadResource(name);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

}  // namespace tovrel
