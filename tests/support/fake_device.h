#pragma once

#include <vector>

#include <QStringList>
#include <QTemporaryDir>

#include "engine/platform/device.h"

namespace tovrel {

/// A device with empty temporary folders that records what the app asks of it. It installs itself; installing it
/// again reads the preferences from the disk, as a restart does.
class FakeDevice : public Device {
public:
    /// Without `packagedFolder`, the packaged folder is an empty one that the test may fill.
    explicit FakeDevice(const QString& packagedFolder = {});

    void SetPlatform(Platform platform) { info_.platform = platform; }
    void SetPackagedFolder(const QString& folder) { info_.packagedFolder = folder; }

    bool IsReachable() const override { return reachable; }
    void OpenUrl(const QString& url) override { openedUrls << url; }
    QString Clipboard() const override { return clipboard; }
    void SetClipboard(const QString& text) override { clipboard = text; }
    void Share(const ShareRequest& request) override;
    bool IsKeyboardVisible() const override { return keyboardVisible; }
    SystemBars* Bars() override { return barsReady ? Device::Bars() : nullptr; }
    std::future<AssetPackStatus> RequestAssetPack(const QString& name) override;

    bool reachable = false;
    bool keyboardVisible = false;
    bool barsReady = true;
    AssetPackStatus assetPackStatus = AssetPackStatus::Failed;
    QString clipboard;
    QStringList openedUrls;
    /// Folders that were shown, and whether the system can show one.
    QStringList shownFolders;
    bool canShowFolders = true;
    QStringList requestedPacks;
    std::vector<ShareRequest> shares;

protected:
    bool ShowFolder(const QString& folder) override {
        if (canShowFolders) shownFolders << folder;
        return canShowFolders;
    }

private:
    QTemporaryDir root_;
};

}  // namespace tovrel
