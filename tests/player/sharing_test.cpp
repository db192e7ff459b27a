/*
 * Runs the sharing component on a staged scene with a fake device and checks which share requests
 * reach that device. The fixture plays the rest of the page: the callbacks it hands over read its
 * own knot and note, and a pending question about the note waits in answer until a test calls it.
 * Shared lets the component come to rest and then empties the device's list, so each call reports
 * only new requests.
 */
#include "player/share/sharing.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "player/sheet_fixtures.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/stage.h"

namespace tovrel {
namespace {

class Sharing : public testing::Test {
protected:
    void Build() {
        SceneObject& object = Scene::Root().AddChild("Share");
        share = object.Add<sharing>();
        share->sharedGifMaxWidth = 16;
        share->playStoreUrl = "play";
        share->appStoreUrl = "store";
        Canvas::Create("Canvas").AddChild("Image").Add<Image>().sprite =
            Sprite::FromTexture(Texture::Filled(4, 4, Color::Black()));
        // The callbacks capture this, so a test changes what the component sees by assigning knot
        // or note later. Dismissing moves the question out of answer before replying with no
        // choice, so answer is already empty while the reply runs.
        share->knotInfo = {
            .currentKnotData = [this] { return knot; },
            .tryGetSavedNote = [this](const QString&) { return note; },
            .showNotePrompt = [this](SharedKnotSource::NoteAnswer given) { return bool(answer = given); },
            .dismissNotePrompt = [this] { std::exchange(answer, {})(std::nullopt); }};
    }

    void SetUp() override { PackagePicture("400x640/reef.png", NumberedSheet({400, 640}, {2, 1}, 2)); }

    /// The texts that have been shared since the last call.
    QStringList Shared() {
        EXPECT_TRUE(stage.RunUntil([&] { return !share->IsBusy(); }));
        QStringList texts;
        for (const ShareRequest& request : std::exchange(device.shares, {})) texts << request.text;
        return texts;
    }

    FakeDevice device;
    LogCapture log;
    std::shared_ptr<const KnotInfoData> knot = std::make_shared<KnotInfoData>(
        KnotInfoData{.id = "reef", .name = "Reef", .description = "Binds.", .videoTutorial = "https://v"});
    std::optional<QString> note;
    SharedKnotSource::NoteAnswer answer;
    Ref<sharing> share;
    // Declared last, so that the members Build touches exist before the stage can run it, and the
    // stage is destroyed before them.
    Stage stage{[this] { Build(); }};
};

TEST_F(Sharing, TwoQuickTapsMakeOneShareOfTextAndGif) {
    share->ShareKnot();
    share->ShareKnot();
    stage.Frames(3);
    ASSERT_EQ(device.shares.size(), 1U);
    EXPECT_EQ(device.shares[0].subject, "Check out this knot!");
    EXPECT_EQ(device.shares[0].text,
              "Reef\n\nBinds.\n\nVideo tutorial: https://v\n\nCheck it out on The Marrowby 3D Knot Tying App - Tovrel!"
              "\n\nGet the app:\n\nAndroid: play\n\niOS: store");
    EXPECT_TRUE(Files::Read(device.shares[0].filePath).startsWith("GIF89a"));
}

TEST_F(Sharing, NoteGoesAlongOnlyWhenTheUserAgreesForThatKnot) {
    note = "Left over right";
    const auto answering = [&](std::optional<bool> choice) {
        share->ShareKnot();
        answer(choice);
        return Shared().join("|");
    };
    EXPECT_TRUE(answering(true).endsWith("iOS: store\n\nMy personal note:\nLeft over right"));
    EXPECT_TRUE(answering(false).endsWith("iOS: store"));
    // No choice at all cancels the share, whereas false still shares the text without the note.
    EXPECT_EQ(answering(std::nullopt), "");

    share->ShareKnot();
    // The copy has the same content but another address, so a late yes meant for the earlier knot
    // object must share nothing.
    knot = std::make_shared<KnotInfoData>(*knot);
    answer(true);
    EXPECT_TRUE(Shared().isEmpty());

    share->ShareKnot();
    share->SetEnabled(false);
    EXPECT_FALSE(answer) << "the question is closed with the page";
    EXPECT_TRUE(Shared().isEmpty());
}

TEST_F(Sharing, WithoutAGifNothingIsSharedAndTheUserIsTold) {
    int failures = 0;
    share->onFailed.Connect([&] { ++failures; });
    Files::Write(PackagedPath("AssetBundles/sprite/400x640/reef.png"), "damaged");
    share->ShareKnot();
    EXPECT_TRUE(Shared().isEmpty());
    EXPECT_EQ(log.Take("Failed to create texture"), 1);

    share->sharedGifBackground->sprite = {};
    share->ShareKnot();
    EXPECT_TRUE(Shared().isEmpty());
    // Both failed shares logged this line. The Take after the first share asked for a different
    // text and left it uncounted, hence 2.
    EXPECT_EQ(log.Take("Cannot share a branded GIF."), 2);
    EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace tovrel
