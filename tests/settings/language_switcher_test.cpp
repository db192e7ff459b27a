/*
 * Checks the parsing of translation documents and the way the switcher chooses between cache, host
 * and remembered language. The fixture builds a small scene with one label, an email sender as an
 * example of a system that is told the language, and a loading page. A scripted local host
 * supplies good, wrong, late or absent replies. Finish must run before results are examined, as a
 * switch goes on over several frames and in background tasks.
 */
#include "settings/language/language_switcher.h"

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "frame/addresses.h"
#include "frame/contact/email_sender.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/stage.h"
#include "support/test_host.h"

namespace tovrel {
namespace {

TEST(TranslationDocument, IsAllOrNothing) {
    LogCapture log;
    // These texts are empty or have the wrong shape. One value that is not text, such as the
    // number in the fifth, rejects the whole document, and none of them is logged.
    for (const char* json : {"", "{}", R"({"a":{}})", R"({"a":{"k":null}})", R"({"a":{"k":"v","n":1}})",
                             R"({"a":"text"})", R"({"a":{"k":"v"},"b":["x"]})"}) {
        EXPECT_FALSE(ParseTranslationJson(json)) << json;
    }
    EXPECT_EQ(log.Take("[Lang]"), 0);
    // An array at the top counts as a parse error just as a web page does, so two log lines are
    // expected.
    EXPECT_FALSE(ParseTranslationJson("[1]"));
    EXPECT_FALSE(ParseTranslationJson("<html>"));
    EXPECT_EQ(log.Take("[Lang] JSON parse error: "), 2);

    // An empty text is a real value and is kept. A null entry is dropped, provided that its
    // section still has some text, since a section with nothing but null is refused above.
    const TranslationDocument expected{{"z", {{"k", ""}}}, {"a", {{"k", "v"}}}};
    EXPECT_EQ(ParseTranslationJson(R"({"z":{"k":"","gone":null},"a":{"k":"v"}})"), expected);
}

QByteArray Saying(const char* text) {
    return QByteArray(R"({"menu":{"settings":")") + text + R"("}})";
}

/// A device without packaged editions, so that translations have to come from the cache or the host.
class LanguageSwitcherTest : public testing::Test {
protected:
    LanguageSwitcherTest() {
        // The address is set before the stage runs its frames, and the device is marked reachable
        // only after the first start has settled.
        Addresses::Current().apiHost = host_.Url();
        Finish();
        device_.reachable = true;
    }
    // The addresses are shared by the whole process, so they are reset to keep the local host out
    // of later tests.
    ~LanguageSwitcherTest() override { Addresses::Current() = {}; }

    void Build() {
        SceneObject& object = Scene::Root().AddChild("Language");
        label_ = object.Add<Label>();
        switcher_ = object.Add<languageSwitcher>();
        switcher_->uiLanguageMapper = object.Add<UILanguageMapper>();
        switcher_->uiLanguageMapper->Link("menu", "settings", *label_);
        switcher_->emailSenderInstance = object.Add<email_sender>();
        switcher_->loadingPage = object.AddChild("Loading");
    }

    void Finish() {
        // One frame passes first, so that a switch begun at the start is under way before the wait
        // asks whether one is running.
        stage_.Frames();
        ASSERT_TRUE(stage_.RunUntil([&] { return !switcher_->IsSwitching(); }, 15));
        WaitForAllTasks();
    }

    void SwitchTo(const QString& language) {
        switcher_->OnLanguageButtonClicked(language);
        Finish();
    }

    QString Told() const { return switcher_->emailSenderInstance->currentLanguage; }
    static QString CacheFile() { return DataPath("translations/translation_de.json"); }

    static inline const QString German = "/api/translations/app/de";
    FakeDevice device_;
    LogCapture log_;
    TestHost host_;
    Ref<Label> label_;
    Ref<languageSwitcher> switcher_;
    // The last member, so that the device, log and host outlive the scene that uses them.
    Stage stage_{[this] { Build(); }};
};

TEST_F(LanguageSwitcherTest, ADownloadedTranslationServesTheNextStartOffline) {
    host_.Serve(German, Saying("Einstellungen"));
    // The code is trimmed and put in lower case: " DE" is requested and cached as de.
    SwitchTo(" DE");
    EXPECT_EQ(Files::Read(CacheFile()), Saying("Einstellungen"));
    SwitchTo("de");
    EXPECT_EQ(log_.Take("[Lang] Translation for 'de' matches cache."), 1);

    device_.reachable = false;
    // The restarted app has neither a packaged edition nor a network, so the German text can come
    // only from the cache file.
    stage_.Restart([&] { Device::Install(device_); });
    Finish();
    EXPECT_EQ(label_->text, "Einstellungen");
    EXPECT_EQ(Told(), "de");
    EXPECT_FALSE(switcher_->loadingPage->IsActive());
}

TEST_F(LanguageSwitcherTest, NonsenseOrFailureFromTheHostChangesNothing) {
    Files::Write(CacheFile(), Saying("Einstellungen"));
    // The first reply is valid JSON with a number for a text, the second has good content but
    // status 500. Neither may reach the label or the cache, and only the second counts as a failed
    // fetch.
    host_.Script(German, {{R"({"menu":{"settings":7}})"}, {Saying("Fehler"), 500}});
    for (int attempt = 0; attempt < 2; ++attempt) {
        SwitchTo("de");
        EXPECT_EQ(label_->text, "Einstellungen");
        EXPECT_EQ(Files::Read(CacheFile()), Saying("Einstellungen"));
    }
    EXPECT_EQ(log_.Take("[Lang] Network fetch failed for 'de': "), 1);
}

TEST_F(LanguageSwitcherTest, TheCacheShowsAtOnceButTheSystemsWaitForTheHostsTimeOut) {
    Files::Write(CacheFile(), Saying("Einstellungen"));
    host_.Script(German, {{.fault = Reply::Fault::Silence}});
    switcher_->OnLanguageButtonClicked("de");
    EXPECT_TRUE(switcher_->loadingPage->IsActive());
    // The host accepts the request and stays silent. After 9 seconds the cached text is showing
    // but the email sender still has the old language; after 11 it has been told, so the time-out
    // lies between the two.
    stage_.Advance(9);
    EXPECT_EQ(label_->text, "Einstellungen");
    EXPECT_FALSE(switcher_->loadingPage->IsActive());
    EXPECT_EQ(Told(), "en");
    stage_.Advance(2);
    EXPECT_EQ(Told(), "de");
}

TEST_F(LanguageSwitcherTest, OfTwoQuickSwitchesTheLastWins) {
    host_.Script(German, {{Saying("Einstellungen"), 200, Reply::Fault::Silence}});
    host_.Serve("/api/translations/app/jp", Saying("設定"));
    switcher_->OnLanguageButtonClicked("de");
    // The German request has to be held at the host before the next switch begins. Otherwise the
    // test might never produce a late reply.
    ASSERT_TRUE(stage_.RunUntil([&] { return host_.Held() == 1; }));
    SwitchTo("ja_JP");
    host_.Release();
    stage_.Advance(12);

    EXPECT_EQ(Preferences::GetString("selected_language"), "jp");
    EXPECT_EQ(label_->text, "設定");
    EXPECT_EQ(Told(), "jp");
    // The overtaken reply arrives after its switch was replaced, and it must not even be written
    // to the cache.
    EXPECT_FALSE(Files::Exists(CacheFile()));
}

}  // namespace
}  // namespace tovrel
