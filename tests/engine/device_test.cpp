#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/platform/desktop_device.h"
#include "support/fake_device.h"
#include "support/printers.h"

namespace tovrel {
namespace {

TEST(DeviceTest, FindsResourcesByNameAndOnlyAmongResources) {
    const FakeDevice device;
    Files::Write(PackagedPath("Resources/texts/steps-es.json"), "pasos");
    Files::Write(PackagedPath("Resources/texts/steps.json"), "steps");
    Files::Write(PackagedPath("secret.txt"), "no");
    EXPECT_EQ(LoadTextResource("texts/steps"), "steps");
    EXPECT_FALSE(LoadResource("texts/steps-fr") || LoadResource("../secret"));
}

TEST(DeviceTest, TheDesktopRefusesADataFolderThatItCannotWrite) {
    const FakeDevice device;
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

}  // namespace
}  // namespace tovrel
