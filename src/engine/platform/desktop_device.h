#pragma once

#include "engine/platform/device.h"

namespace tovrel {

/// A desktop standing in for a phone. Needs a QGuiApplication.
class DesktopDevice : public Device {
public:
    struct Options {
        QString appName;
        QString appVersion;
        /// Empty for the user's usual folders. A folder given here holds the cache too.
        QString dataFolder;
        QString packagedFolder;
        /// Where the web services are: one on this machine is reachable without a network.
        QString hostUrl;
        bool offline = false;
    };

    /// Throws FileError, with a line fit for the user, when the data folder cannot be written.
    explicit DesktopDevice(const Options& options);

    bool IsReachable() const override;
    void OpenUrl(const QString& url) override;
    QString Clipboard() const override;
    void SetClipboard(const QString& text) override;
    void Share(const ShareRequest& request) override;
    bool IsKeyboardVisible() const override;
    std::future<AssetPackStatus> RequestAssetPack(const QString& name) override;

protected:
    bool ShowFolder(const QString& folder) override;

private:
    bool offline_;
    bool hostIsLocal_;
};

}  // namespace tovrel
