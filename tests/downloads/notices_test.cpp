/*
 * Tests the parts of the app that tell the user something or prepare files at start-up: the update
 * check, the release notes, the tutorial pop-up and the unpacking of an asset pack. Each test
 * builds a small stage around one component and moves its time by hand. Restart runs the builder
 * again while the fake device and the data folder stay, so what a component has stored decides how
 * it behaves at the next start.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "downloads/notices/check_updates.h"
#include "downloads/notices/conditional_notes.h"
#include "downloads/notices/download_tutorial_popup.h"
#include "downloads/notices/pad_zip_extractor.h"
#include "downloads/notices/update_popup.h"
#include "engine/io/files.h"
#include "engine/ui/ui.h"
#include "frame/text/ui_language_mapper.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/printers.h"
#include "support/stage.h"
#include "support/test_host.h"

namespace tovrel {
namespace {

class NoticesTest : public testing::Test {
protected:
    static Label& AddText(SceneObject& parent, const QString& name, const QString& text = {}) {
        return AddLabel(parent, name, text, 30, Color::White());
    }

    /// Each entry holds its own name.
    static void DeliverPack(const std::vector<std::string>& entries) {
        const QString path = DataPath("assetpacks/pack/my_streamingassets.zip");
        Files::CreateFolder(Paths::Folder(path));
        zip_t* archive = zip_open(qPrintable(path), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const std::string& name : entries) {
            // The source does not copy the bytes, and libzip reads them only at zip_close, so the
            // names must stay alive until then. They belong to the caller's vector, which outlives
            // this call.
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, name.data(), name.size(), 0), 0);
        }
        zip_close(archive);
    }

    LogCapture log_;
    FakeDevice device_;
};

TEST_F(NoticesTest, TheUpdateCheckSaysUpToDateOnlyWhenItKnows) {
    const QString failed = "Could not check for updates.";
    const std::pair<Reply, QString> cases[] = {{{"1.0\r\n"}, "App is up to date!"},
                                               {{"1.0.1-beta"}, "App is up to date!"},
                                               {{"0.10"}, "App is up to date!"},
                                               {{"1.0.0.1"}, "New version available!"},
                                               {{""}, failed},
                                               {{"<html>Sign in</html>"}, failed},
                                               {{.body = "2.0", .status = 500}, failed},
                                               {{.body = "2.0", .fault = Reply::Fault::Silence}, failed}};
    device_.reachable = true;
    TestHost host;
    for (const auto& [reply, status] : cases) {
        SCOPED_TRACE(reply.body.constData());
        host.Script("/update.txt", {reply});
        Ref<checkupdates> check;
        Stage stage([&] {
            SceneObject& page = Canvas::Create("UI");
            check = page.Add<checkupdates>();
            check->updateUrl = host.Url("/update.txt");
            check->statusLabel = AddText(page, "status");
            check->updatePanel = page.AddChild("update");
        });
        stage.Frames();
        if (reply.fault == Reply::Fault::Silence) stage.GetEngine().Step(31);
        ASSERT_TRUE(stage.RunUntil([&] { return !check->statusLabel->text.startsWith("Checking"); }));
        EXPECT_EQ(check->statusLabel->text, status);
        EXPECT_EQ(check->updatePanel->IsActive(), status.startsWith("New"));
    }
}

TEST_F(NoticesTest, ReleaseNotesShowOnceForEachReleaseWithTheirHistory) {
    // The correction for "es" applies only to a text with the given hash, here that of "Con
    // errata". The entry "x" is a number instead of an object and must not disturb the rest.
    Files::WriteText(PackagedPath("Resources/TovrelConditionalNotes41.json"),
                     R"({"locales": {"x": 1, "es": {"after": "Corregido", "beforeSha256": ")" +
                         ConditionalNotes::Sha256("Con errata") + R"("}}})");
    QString release = "5";
    Ref<updatepopup> popup;
    Stage stage([&] {
        SceneObject& ui = Canvas::Create("UI");
        ui.Add<UILanguageMapper>();
        popup = ui.Add<updatepopup>();
        // Read from the captured variable, so a later Restart builds the popup for the release set
        // by then.
        popup->appVersion = release;
        popup->popupPanel = ui.AddChild("popup");
        popup->notesBody = AddText(*popup->popupPanel, "body", "New things \n");
        popup->historyContent = ui.AddChild("history");
        AddText(*popup->historyContent, "version", "Version 5");
        popup->currentHistoryBody = AddText(*popup->historyContent, "notes");
        AddText(*popup->historyContent, updatepopup::PreviousNotesName, " Old things ");
        popup->previousReleaseVersion = "Version 4.5";
        popup->previousReleaseNotes = "Recent things";
    });
    stage.Frames();
    const QString history = "\n\n<b>Earlier updates</b>\n\n<b>Version 4.5</b>\n\nRecent things\n\n";
    EXPECT_EQ(popup->notesBody->text, "New things" + history + "Old things\n\n");

    Scene::Find<UILanguageMapper>()->ApplyLanguage("updates",
                                                   {{"CurrentNotes41", "Con errata"}, {"CurrentNotes4", "Viejo"}});
    stage.Frames();
    // "Con errata" matches the hash and becomes "Corregido", while "Viejo" has no correction and
    // is shown as translated. The notes of 4.5 get no translation here and stay as they were.
    EXPECT_EQ(popup->notesBody->text, "Corregido" + history + "Viejo\n\n");

    // Closing marks release 5 as seen, so the next start with "5" shows nothing and the one with
    // "6" does.
    popup->ClosePopup();
    for (const char* next : {"5", "6"}) {
        release = next;
        stage.Restart();
        stage.Frames();
        EXPECT_EQ(popup->popupPanel->IsActive(), release == u"6");
    }
}

TEST_F(NoticesTest, TheTutorialClosesForGoodByTheClockOrAtAPress) {
    for (const bool pressed : {false, true}) {
        // Each pass has a new device, so that the closing in the first is not remembered in the
        // second.
        const FakeDevice firstRun;
        Ref<DownloadTutorialPopup> tutorial;
        Stage stage([&] {
            tutorial = Canvas::Create("UI").Add<DownloadTutorialPopup>();
            tutorial->tutorialPanel = tutorial->Object().AddChild("panel");
            tutorial->closeButton = AddButton(*tutorial->tutorialPanel, "close", Color::White());
        });
        stage.Advance(4.5);
        EXPECT_TRUE(tutorial->tutorialPanel->IsActive());
        if (pressed) stage.Press({100, 100});
        // The clock has to close the panel between 4.5 and 5.2 seconds, a press by 4.6.
        stage.Advance(pressed ? 0.1 : 0.7);
        EXPECT_FALSE(tutorial->tutorialPanel->IsActive());
        stage.Restart();
        stage.Frames();
        EXPECT_FALSE(tutorial->tutorialPanel->IsActive());
    }
}

TEST_F(NoticesTest, TheAssetPackIsExtractedOnceAndNeverOutsideItsFolder) {
    Stage stage([] { Canvas::Create("UI").Add<PADZipExtractor>().assetPackName = "Pack"; });
    const auto startAgain = [&] {
        stage.Restart();
        stage.Frames(4);
    };
    stage.Frames(2);
    EXPECT_EQ(log_.Take("Asset pack request failed: Failed"), 1);

    device_.assetPackStatus = AssetPackStatus::Available;
    // One path climbs out by "..", the other is absolute, and both would end at the same file
    // outside the target folder.
    for (const std::string& escape : {std::string("a/../../escaped"), DataPath("escaped").toStdString()}) {
        DeliverPack({"fine.txt", escape});
        startAgain();
        EXPECT_EQ(log_.Take("lies outside the target folder"), 1);
        // The harmless entry before the bad one must not remain either: the whole target folder
        // has to be missing.
        EXPECT_FALSE(Files::Exists(DataPath("escaped")) || Files::FolderExists(DataPath("StreamingAssets")));
    }

    DeliverPack({"sheets/a.png"});
    startAgain();
    EXPECT_EQ(Files::Read(DataPath("StreamingAssets/sheets/a.png")), "sheets/a.png");
    EXPECT_EQ(Files::Read(DataPath("StreamingAssets/marker.txt")), "done");
    startAgain();
    // Four of the five starts asked for the pack: the failed one, the two with a bad archive and
    // the good one. The last, after the marker was written, asked for none.
    EXPECT_EQ(device_.requestedPacks.size(), 4);
}

}  // namespace
}  // namespace tovrel
