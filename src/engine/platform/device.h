#pragma once

#include <functional>
#include <future>
#include <optional>

#include <QByteArray>
#include <QString>

namespace tovrel {

enum class Platform { Desktop, Android, IPhone };

/// What is fixed for one run of the app.
struct DeviceInfo {
    QString appName;
    QString appVersion;
    Platform platform = Platform::Desktop;
    QString model;
    QString operatingSystem;

    /// Private and writable.
    QString dataFolder;
    /// Writable; the system may empty it.
    QString cacheFolder;
    /// Read-only content that came with the app.
    QString packagedFolder;
};

struct ShareRequest {
    QString subject;
    QString text;
    /// Empty for none.
    QString filePath;
};

/// What the system covers at the screen's top and bottom, as fractions of the screen's height.
struct BarInsets {
    float top = 0;
    float bottom = 0;

    bool operator==(const BarInsets&) const = default;
};

/// The status and navigation bars.
struct SystemBars {
    enum Type { Status = 1, Navigation = 2, All = Status | Navigation };
    enum class Behaviour { Default = 1, TransientBySwipe = 2 };

    Behaviour behaviour = Behaviour::Default;
    int hidden = 0;

    void Hide(int types) { hidden |= types; }
    void Show(int types) { hidden &= ~types; }
};

/// What the app asks of the display; a device honours as much as it can.
struct DisplayPolicy {
    bool verticalSync = true;
    bool neverSleep = false;
    int qualityLevel = 2;
    bool lowShadowResolution = false;
    float shadowDistance = 40;
    int mipmapLimit = 0;
    int antiAliasing = 0;
};

enum class AssetPackStatus { Pending, Retrieving, Available, Failed };
QString NameOf(AssetPackStatus status);

/// The app's one seam to the machine that it runs on. Main thread only, but for Info, the paths and the resources.
class Device {
public:
    /// Throws std::logic_error when none is installed.
    static Device& Current();
    /// Makes `device` the current one, until it is destroyed, and opens its preferences.
    static void Install(Device& device);

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    const DeviceInfo& Info() const { return info_; }

    /// Whether the web services are worth asking.
    virtual bool IsReachable() const = 0;
    /// Hands a web or mail address to the system.
    virtual void OpenUrl(const QString& url) = 0;
    /// Shows a folder of the app's own data or cache in the system's file manager. False, with nothing opened, for a
    /// folder that is missing or lies anywhere else, links followed, or when the system cannot show it.
    bool OpenFolder(const QString& folder);
    virtual QString Clipboard() const = 0;
    virtual void SetClipboard(const QString& text) = 0;
    /// Opens the share sheet. A device that has none of its own calls `showShareSheet`.
    virtual void Share(const ShareRequest& request) = 0;
    virtual bool IsKeyboardVisible() const = 0;
    /// None until the window is ready.
    virtual SystemBars* Bars() { return &bars_; }
    /// Asks the store for a pack, which is delivered to "assetpacks/<name in lower case>/" in the data folder.
    virtual std::future<AssetPackStatus> RequestAssetPack(const QString& name) = 0;

    /// What the bars that are showing cover.
    BarInsets SafeInsets() const;

    /// Asks the main loop to end after this frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    std::function<void(const ShareRequest&)> showShareSheet;
    /// The on-screen keyboard goes without its own input line.
    bool hideKeyboardInput = false;
    DisplayPolicy display;

protected:
    explicit Device(DeviceInfo info) : info_(std::move(info)) {}

    /// Shows a folder that is known to exist and to be the app's own.
    virtual bool ShowFolder(const QString& folder) = 0;

    DeviceInfo info_;

private:
    SystemBars bars_;
    bool quitRequested_ = false;
};

/// `relative` inside a folder of the current device; the folder itself for none.
QString DataPath(const QString& relative = {});
QString CachePath(const QString& relative = {});
QString PackagedPath(const QString& relative = {});

/// Named resources are the files under "Resources/" in the packaged folder, named without their extension:
/// "LocaleText/es" is "Resources/LocaleText/es.json". Each gives nothing when there is no such resource.
std::optional<QString> ResourcePath(const QString& name);
std::optional<QByteArray> LoadResource(const QString& name);
std::optional<QString> LoadTextResource(const QString& name);

}  // namespace tovrel
