/*
 * Runs the thumbnail loader against a test host with scripted replies, in a stage that holds
 * little more than a canvas and the loader's own component. That component passes each late update
 * on to the loader. The tests bind images, let the stage run until the expected colour shows, then
 * look at the memory count, the requests made or the files on disk.
 */
#include <gtest/gtest.h>

#include "catalogue/thumbnails/thumbnail_loader.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/printers.h"
#include "support/stage.h"
#include "support/test_host.h"

namespace tovrel {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

QByteArray Png(Color color) {
    return Texture::Filled(200, 100, color)->EncodePng();
}

class LoaderHost : public Component {
public:
    LoaderHost() = default;
    // Not copyable, because the loader is built from this very object and a copy's loader would be
    // tied to the wrong host.
    LoaderHost(const LoaderHost&) = delete;

    ThumbnailLoader loader{*this};

private:
    void OnLateUpdate() override { loader.LateUpdate(); }
};

class Thumbnails : public testing::Test {
protected:
    Thumbnails() { device.reachable = true; }

    // Looked up afresh on each call, since a reference kept across a restart could point into the
    // scene that is gone.
    ThumbnailLoader& Loader() { return Scene::Find<LoaderHost>()->loader; }
    Image& NewImage() { return AddImage(Stage::At("UI"), "picture", Color::White()); }
    // An image without a texture counts as not there yet. The result is false if the picture has
    // not come by the time the stage stops waiting.
    bool ComesToShow(const Image& image, Color color) {
        return stage.RunUntil([&] {
            const TexturePtr& texture = image.sprite.GetTexture();
            return texture && texture->Width() == ThumbnailSize &&
                   texture->Pixels().pixelColor(95, 95) == color.ToQColor();
        });
    }

    // The device, the log and the host stand before the stage because members are destroyed in
    // reverse order, so they outlive the app that uses them.
    FakeDevice device;
    LogCapture log;
    TestHost host;
    Stage stage{[] { Canvas::Create("UI").Add<LoaderHost>(); }};
};

TEST_F(Thumbnails, ALatePictureIsKeptButNotShownOnAReboundImage) {
    host.Script("/slow.png", {{Png(Red), 200, Reply::Fault::Silence}});
    host.Serve("/quick.png", Png(Blue));
    Image& image = NewImage();
    Loader().BindThumbnail(image, host.Url("/slow.png"));
    // The slow request must have reached the host before the image is bound again, or there might
    // be no late reply to test.
    ASSERT_TRUE(stage.RunUntil([&] { return host.Held() == 1; }));
    Loader().BindThumbnail(image, host.Url("/quick.png"));
    ASSERT_TRUE(ComesToShow(image, Blue));

    host.Release();
    ASSERT_TRUE(stage.RunUntil([&] { return Loader().memory.Count() == 2; }));
    Loader().memory.ReleaseThumbnailMemoryCache();
    // Only the blue picture is on an image, so releasing memory drops the red one.
    EXPECT_EQ(Loader().memory.Count(), 1);
    EXPECT_TRUE(ComesToShow(image, Blue));

    // With the network gone and a new scene, the red picture can only come from its file on disk.
    device.reachable = false;
    stage.Restart();
    Image& afterRestart = NewImage();
    Loader().BindThumbnail(afterRestart, host.Url("/slow.png"));
    EXPECT_TRUE(ComesToShow(afterRestart, Red));
}

TEST_F(Thumbnails, ADamagedCacheFileIsReplacedAndALocalFileIsNeverFetched) {
    host.Serve("/knot.png", Png(Red));
    // Forty bytes cover the PNG signature and header but no whole picture. The stump is blue and
    // the served picture red, so the colour tells which one was used.
    Files::Write(GetImageCachePath(host.Url("/knot.png")), Png(Blue).left(40));
    Image& image = NewImage();
    image.Start(Loader().LoadStaticThumbnailImage(host.Url("/knot.png"), image));
    EXPECT_TRUE(ComesToShow(image, Red));

    Files::Write(DataPath("private.png"), Png(Blue));
    image.Start(Loader().LoadImage("file://" + DataPath("private.png"), image));
    stage.Frames(10);
    EXPECT_FALSE(image.sprite);
    EXPECT_EQ(log.Take("Failed to download image: "), 1);
}

TEST_F(Thumbnails, OnlyImagesNearTheViewLoadAndOnlyThoseInUseSurviveTheLimit) {
    ScrollView& scroll = AddScrollView(Stage::At("UI"), "list");
    Loader().Watch(scroll);
    Loader().memory.maxCachedThumbnailSprites = 1;
    std::vector<Image*> images;
    for (int index = 0; index < 10; ++index) {
        const QString target = QString("/%1.png").arg(index);
        host.Serve(target, Png(Red));
        images.push_back(&AddImage(*scroll.content, "picture", Color::White()));
        FixHeight(images.back()->Object(), 2000);
        Loader().BindThumbnail(*images.back(), host.Url(target));
    }
    ASSERT_TRUE(ComesToShow(*images[0], Red) && ComesToShow(*images[1], Red));

    scroll.SetVerticalPosition(0);
    ASSERT_TRUE(ComesToShow(*images[8], Red) && ComesToShow(*images[9], Red));
    // Two images at the top and two at the bottom were fetched, and the six between never asked
    // for. The limit of one still leaves two in memory, because both are on show.
    EXPECT_EQ(host.Count(), 4);
    EXPECT_EQ(Loader().memory.Count(), 2);
}

TEST_F(Thumbnails, CacheFilesAreNamedByAddressInAFolderOfTheirVersion) {
    const std::pair<QString, const char*> cases[]{{"https://a.example/x.jpeg?v=2", ".jpeg"},
                                                  {"https://a.example/x", ".img"},
                                                  {"x.png", ".img"},
                                                  {"https://a.example/x.sixsix", ".img"}};
    // The whole address is hashed, query included, so a new "?v=" gets a file of its own. The
    // extension is read without the query, and falls back to ".img" when it is missing, unfamiliar
    // or not part of a full address.
    for (const auto& [address, extension] : cases) {
        EXPECT_EQ(GetImageCachePath(address), DataPath("knot_images_v3/" + Sha1Hex(address.toUtf8()) + extension));
    }

    for (const char* file : {"knot_images/a", "knot_images_v2/a", "knot_images_v3/a"})
        Files::Write(DataPath(file), "x");
    Preferences::SetInt("KnotThumbnailVersion", 2);
    EnsureThumbnailCacheVersion();
    EXPECT_EQ(Files::ListFolders(DataPath(), "knot_images*"), QStringList{DataPath("knot_images_v3")});
    EXPECT_EQ(Preferences::GetInt("KnotThumbnailVersion"), 3);
}

}  // namespace
}  // namespace tovrel
