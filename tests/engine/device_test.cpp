/*
 * Exercises what a device exposes to the app: packaged resources, the data folder, whether the
 * host is reachable, and the showing of folders. A fake device supplies the paths behind
 * PackagedPath, DataPath and CachePath, so each test creates one before it touches a file. Real
 * desktop devices are built only to test their options.
 */
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/platform/desktop_device.h"
#include "support/fake_device.h"
#include "support/printers.h"

namespace tovrel {
namespace {

TEST(DeviceTest, FindsResourcesByNameAndOnlyAmongResources) {
    const FakeDevice device;
    // This neighbour shares the start of the requested name, so a lookup by mere prefix could pick
    // the wrong text.
    Files::Write(PackagedPath("Resources/texts/steps-es.json"), "pasos");
    Files::Write(PackagedPath("Resources/texts/steps.json"), "steps");
    Files::Write(PackagedPath("secret.txt"), "no");
    EXPECT_EQ(LoadTextResource("texts/steps"), "steps");
    EXPECT_FALSE(LoadResource("texts/steps-fr") || LoadResource("../secret"));
}

TEST(DeviceTest, TheDesktopRefusesADataFolderThatItCannotWrite) {
    const FakeDevice device;
    // A plain file stands where a parent folder is needed, so "file/data" cannot be created
    // whatever rights the user has.
    Files::Write(DataPath("file"), {});
    EXPECT_THAT([] { DesktopDevice({.dataFolder = DataPath("file/data")}); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("Cannot write to the data folder")));
}

TEST(DeviceTest, ALoopbackHostIsReachableUnlessOffline) {
    const FakeDevice device;
    DesktopDevice::Options options{.dataFolder = DataPath(), .hostUrl = "http://127.0.0.1:9"};
    EXPECT_TRUE(DesktopDevice(options).IsReachable());
    options.offline = true;
    EXPECT_FALSE(DesktopDevice(options).IsReachable());
}

TEST(DeviceTest, OnlyFoldersOfTheAppsOwnDataAreShown) {
    FakeDevice device;
    Files::CreateFolder(CachePath("gifs"));
    Files::CreateFolder(DataPath("notes"));
    const QString outside = Paths::Folder(DataPath());
    ASSERT_TRUE(QFile::link(outside, DataPath("way-out")));

    // These lead outside directly, through dots or through the link, or else name a folder that
    // was never created, or nothing.
    const QString refused[] = {
        outside, DataPath("notes/../.."), DataPath("way-out"), DataPath("missing"), DataPath("notes") + "-twin", ""};
    for (const QString& folder : refused) EXPECT_FALSE(device.OpenFolder(folder)) << folder.toStdString();
    EXPECT_TRUE(device.shownFolders.isEmpty());

    EXPECT_TRUE(device.OpenFolder(CachePath("gifs")));
    EXPECT_TRUE(device.OpenFolder(DataPath("notes/")));
    // Canonical paths are expected, so the trailing slash of "notes/" is gone.
    EXPECT_THAT(device.shownFolders, testing::ElementsAre(QFileInfo(CachePath("gifs")).canonicalFilePath(),
                                                          QFileInfo(DataPath("notes")).canonicalFilePath()));

    device.canShowFolders = false;
    EXPECT_FALSE(device.OpenFolder(CachePath("gifs")));
}

}  // namespace
}  // namespace tovrel
