#include "frame/small_scene.h"
#include "frame/text/app_languages.h"
#include "frame/text/locale_display.h"
#include "frame/text/locale_text.h"
#include "frame/text/new_ui_copy.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

constexpr const char* JapaneseTable = R"({
    "runtime": {"Knot": "結び", "Gone": "", "{done} of {all}": "{all}のうち{done}"},
    "scene": {"title": ["Find", "探す"]},
    "rope": {"nylon": {"title": "ナイロン", "clue": ""}},
    "ropeLabels": {"All": ""}})";

class Texts : public SmallScene {
protected:
    void SetUp() override {
        Package("LocaleText/jp", JapaneseTable);
        Package("TovrelNewUICopy", R"({"fr": {"settings": {"GotIt": "Compris", "Blank": " "}, "odd": 3}})");
        Run([](SceneObject&) {});
    }
};

TEST(LanguageCodes, AreNormalisedAndResolved) {
    const char* cases[][3] = {{"", "en", "en"},         {"JA_JP", "jp", "jp"},    {" ZH_Hans_SG ", "zh", "zh"},
                              {"zh-TW", "zh-tw", "en"}, {"pt-BR", "pt-br", "en"}, {"PH", "ph", "ph"},
                              {"../jp", "../jp", "en"}};
    for (const auto& [code, normal, resolved] : cases) {
        EXPECT_EQ(AppLanguages::Normalize(code), normal);
        EXPECT_EQ(AppLanguages::Resolve(code), resolved);
    }
}

TEST_F(Texts, FollowTheSavedLanguageAndFallBackToEnglish) {
    Preferences::SetString(AppLanguages::PrefKey, "ja");
    EXPECT_EQ(LocaleText::Display("Knot"), "結び");
    EXPECT_EQ(LocaleText::Display("Rope"), "Rope");
    EXPECT_EQ(LocaleText::Display("Gone"), "");
    EXPECT_EQ(LocaleText::RopeField("nylon", "title", "Nylon"), "ナイロン");
    EXPECT_EQ(LocaleText::RopeField("nylon", "clue", "Stretchy"), "Stretchy");
    EXPECT_EQ(LocaleText::RopeLabel("All"), "");
    EXPECT_TRUE(LocaleText::IsSourceOrTranslation("Knot", "結び"));
    EXPECT_FALSE(LocaleText::IsSourceOrTranslation("Knot", "Nœud"));
}

TEST_F(Texts, TemplatesFillEachHoleOnce) {
    EXPECT_EQ(LocaleText::Template("{a} {f(x.y)} {b}", {{"a", "{b}"}, {"a", 2}, {"f(x.y)", 3}}), "{b} 3 {b}");
    EXPECT_EQ(LocaleText::Template("{a}{b}", {{"a", "{b}"}, {"b", 1}}), "{b}1");
    LocaleText::SetLanguage("jp");
    EXPECT_EQ(LocaleText::Template("{done} of {all}", {{"done", 3}, {"all", 10}}), "10のうち3");
}

TEST_F(Texts, ADamagedResourceShowsEnglishAfterOneWarning) {
    for (const char* damaged : {"{", R"({"runtime": {"Knot": "x"}, "scene": {}, "ropeLabels": {}})",
                                R"({"runtime": {"Knot": "x"}, "scene": {"a": ["b"]}, "rope": {}, "ropeLabels": {}})"}) {
        stage->Restart([&] { Package("LocaleText/de", damaged); });
        EXPECT_EQ(LocaleText::For("de", "Knot"), "Knot");
        EXPECT_FALSE(LocaleText::HasTable("DE"));
        EXPECT_EQ(log.Take("[LocaleText] de could not be read: "), 1);
    }
    Package("TovrelNewUICopy", "[");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(NewUICopy::Get("fr", "settings", "GotIt", "Got it"), "Got it");
    EXPECT_EQ(log.Take("New UI translations could not be read: "), 1);

    EXPECT_EQ(LocaleText::For("sv", "Knot"), "Knot");
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty()) << "a missing resource is no fault";
}

TEST_F(Texts, GetTextPrefersTheDocumentThenThePackagedTable) {
    auto& mapper = Scene::Root().AddChild("mapper").Add<UILanguageMapper>();
    EXPECT_EQ(mapper.GetText("settings", "GotIt", "Got it"), "Got it");
    mapper.BeginLanguage("fr");
    mapper.ApplyLanguage("settings", {{"GotIt", "D'accord"}});
    EXPECT_EQ(mapper.GetText("settings", "GotIt", "Got it"), "D'accord");
    EXPECT_EQ(mapper.GetText("settings", "Blank", "Fallback"), "Fallback");
    mapper.BeginLanguage("fr");
    EXPECT_EQ(mapper.GetText("settings", "GotIt", "Got it"), "Compris");
    mapper.ApplyLanguage("settings", {{"GotIt", " "}});
    EXPECT_EQ(mapper.GetText("settings", "GotIt", "Got it"), "Compris");
}

TEST_F(Texts, TheDisclaimerOfAFaultyDocumentIsMended) {
    Ref<UILanguageMapper> mapper;
    Ref<Label> title, text;
    Run([&](SceneObject& ui) {
        mapper = ui.Add<UILanguageMapper>();
        mapper->Link("disclaimer", "Title", *(title = AddWords(ui, "")));
        mapper->Link("disclaimer", "Text", *(text = AddWords(ui, "Authored")));
    });
    mapper->ApplyLanguage("disclaimer", {{"Title", "Avis"}, {"Text", "TYour Responsibility, TYour Responsibility"}});
    EXPECT_EQ(title->text + ": " + text->text, "Avis: Your Responsibility, Your Responsibility");
    mapper->ApplyLanguage("disclaimer", {{"Title", "Don't hesitate to get in touch. Bye"}, {"Text", "Wrong"}});
    EXPECT_EQ(title->text + ": " + text->text, "Disclaimer: Authored");
}

TEST_F(Texts, TheDisplayLanguageSwitchesFontsAndOnlyItsOwnTexts) {
    const Font japanese{FontFallbacks::Japanese};
    const QStringList fallbacks = FontFallbacks::families;
    Ref<Label> byId, phrase, overwritten;
    Run([&](SceneObject& ui) {
        auto& display = ui.Add<LocaleDisplay>();
        display.roles = {{Font{}, japanese}};
        display.targets = {{byId = AddWords(ui, "Find"), "title", "Find"}};
        (phrase = AddWords(Scene::Templates(), "Knot"))->Object().Add<PhraseLabel>("Knot");
        (overwritten = AddWords(ui, "Mine"))->Object().Add<PhraseLabel>("Knot");
    });

    LocaleDisplay::Instance->Apply("ja");
    EXPECT_EQ(byId->text + phrase->text + overwritten->text, "探す結びMine");
    EXPECT_EQ(phrase->font, japanese);
    EXPECT_EQ(LocaleDisplay::Resolve({"Other"}).family, "Other");
    const Label& late = AddWords(Stage::At("UI"), "Late");
    stage->Advance(0.6);
    EXPECT_EQ(late.font, japanese);

    LocaleDisplay::Instance->Apply("zh");
    EXPECT_EQ(late.font, Font{}) << "the role has no Chinese font";
    EXPECT_EQ(FontFallbacks::families.first(), FontFallbacks::Chinese);
    LocaleDisplay::Instance->Apply("en");
    EXPECT_EQ(byId->text + phrase->text + overwritten->text, "FindKnotMine");
    EXPECT_EQ(FontFallbacks::families, fallbacks);
}

}  // namespace
}  // namespace tovrel
