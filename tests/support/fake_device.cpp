/*
 * Builds the device's folders under one temporary root, and records shares and asset pack requests
 * for the test to check.
 */
#include "support/fake_device.h"

#include "engine/io/files.h"

namespace tovrel {

FakeDevice::FakeDevice(const QString& packagedFolder)
    : Device({.appName = "Tovrel", .appVersion = "1.0.0", .model = "Test phone", .operatingSystem = "Test OS 1"}) {
    info_.dataFolder = root_.filePath("data");
    info_.cacheFolder = root_.filePath("cache");
    info_.packagedFolder = packagedFolder.isEmpty() ? root_.filePath("packaged") : packagedFolder;
    Files::CreateFolder(info_.dataFolder);
    // Comes after the folders are set, because installing reads the preferences from the disk.
    Install(*this);
}

void FakeDevice::Share(const ShareRequest& request) {
    shares.push_back(request);
    if (showShareSheet) showShareSheet(request);
}

std::future<AssetPackStatus> FakeDevice::RequestAssetPack(const QString& name) {
    requestedPacks << name;
    std::promise<AssetPackStatus> answer;
    // The answer is set before the future is handed out, so waiting on it does not block.
    answer.set_value(assetPackStatus);
    return answer.get_future();
}

}  // namespace tovrel
