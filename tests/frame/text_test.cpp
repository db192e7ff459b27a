/*
 * Checks how a text gets from its English source to the label in the chosen language. Codes are
 * normalised and resolved first, then a packaged table is searched, and English stands in where
 * nothing fits; templates, counted forms and decimals build on that. The last tests cover the two
 * components that write to labels: UILanguageMapper, with texts from a document, and
 * LocaleDisplay, which changes fonts as well. The fixture packages its tables before the scene
 * starts.
 */
#include "engine/io/plural_forms.h"
#include "frame/small_scene.h"
#include "frame/text/app_languages.h"
#include "frame/text/locale_display.h"
#include "frame/text/locale_text.h"
#include "frame/text/new_ui_copy.h"
#include "frame/text/ui_language_mapper.h"

namespace tovrel {
namespace {

// The runtime section is keyed by the English text, while a scene entry is keyed by an id and
// holds the English and the translation. The empty values are deliberate cases: in some sections
// they count as a translation, in others as a gap.
constexpr const char* JapaneseTable = R"({
    "runtime": {"Knot": "結び", "Gone": "", "{done} of {all}": "{all}のうち{done}"},
    "scene": {"title": ["Find", "探す"]},
    "rope": {"nylon": {"title": "ナイロン", "clue": ""}},
    "ropeLabels": {"All": ""}})";

class Texts : public SmallScene {
protected:
    void SetUp() override {
        Package("LocaleText/jp", JapaneseTable);
        // The entry that is a number instead of a section must not spoil the rest of the document,
        // and the single blank counts as no translation.
        Package("TovrelNewUICopy", R"({"fr": {"settings": {"GotIt": "Compris", "Blank": " "}, "odd": 3}})");
        Run([](SceneObject&) {});
    }
};

TEST(LanguageCodes, AreNormalisedAndResolved) {
    // Normalising trims, lowers the case, turns underscores into hyphens and joins variants, so
    // "JA_JP" becomes "jp". Resolving then admits only supported languages: "zh-tw" stays a code
    // of its own but resolves to "en", as does "../jp".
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
    // An empty runtime text is shown as empty, and so is an empty rope label below. An empty rope
    // field gives way to the English passed in, as "Stretchy" shows.
    EXPECT_EQ(LocaleText::Display("Gone"), "");
    EXPECT_EQ(LocaleText::RopeField("nylon", "title", "Nylon"), "ナイロン");
    EXPECT_EQ(LocaleText::RopeField("nylon", "clue", "Stretchy"), "Stretchy");
    EXPECT_EQ(LocaleText::RopeLabel("All"), "");
    EXPECT_TRUE(LocaleText::IsSourceOrTranslation("Knot", "結び"));
    // Only the source and its translation in the current language are recognised, so the French
    // word is not.
    EXPECT_FALSE(LocaleText::IsSourceOrTranslation("Knot", "Nœud"));
}

TEST_F(Texts, TemplatesFillEachHoleOnce) {
    // Of two values with the same name the first wins, names with brackets and dots match
    // literally, and a hole without a value stays as it is.
    EXPECT_EQ(LocaleText::Template("{a} {f(x.y)} {b}", {{"a", "{b}"}, {"a", 2}, {"f(x.y)", 3}}), "{b} 3 {b}");
    // Inserted values are not searched for holes again. The "{b}" that came from a survives even
    // though b has a value.
    EXPECT_EQ(LocaleText::Template("{a}{b}", {{"a", "{b}"}, {"b", 1}}), "{b}1");
    LocaleText::SetLanguage("jp");
    // The template is translated before it is filled, and holes are matched by name, so the
    // Japanese text can put the total first.
    EXPECT_EQ(LocaleText::Template("{done} of {all}", {{"done", 3}, {"all", 10}}), "10のうち3");
}

TEST(Counts, TakeTheFormOfTheirLanguage) {
    // Each form stands at the same position as its count. Russian 21 takes form 0 like 1, but 11
    // and 111 take form 2; Polish differs at 21, which takes form 2.
    const struct {
        const char* language;
        std::vector<qint64> counts;
        std::vector<int> forms;
    } cases[] = {
        {"en", {0, 1, 2, 21}, {1, 0, 1, 1}},
        {"fr", {0, 1, 2}, {0, 0, 1}},
        {"ru", {1, 2, 4, 5, 11, 12, 21, 22, 25, 111, 1001}, {0, 1, 1, 2, 2, 2, 0, 1, 2, 2, 0}},
        {"pl", {1, 2, 5, 12, 21, 22, 104}, {0, 1, 2, 2, 2, 1, 1}},
        {"ph", {1, 3, 4, 6, 9, 10, 14}, {0, 0, 1, 1, 1, 0, 1}},
        {"jp", {1, 2}, {0, 0}},
    };
    for (const auto& [language, counts, forms] : cases) {
        for (std::size_t i = 0; i < counts.size(); ++i)
            EXPECT_EQ(PluralForms::Of(language, counts[i]), forms[i]) << language << " " << counts[i];
    }
    // A text that has not the language's number of forms is the English one.
    EXPECT_EQ(PluralForms::Pick("ru", "a | b | c", 5), "c");
    // Russian needs three forms and this text has two, so the English rule applies: 21 gives
    // "other", where the Russian rule would have picked "one".
    EXPECT_EQ(PluralForms::Pick("ru", "one | other", 21), "other");
    EXPECT_EQ(PluralForms::Pick("jp", "every", 21), "every");
}

TEST_F(Texts, CountedTextsAndNumbersFollowTheLanguage) {
    const QString minutes = "in {n} minute | in {n} minutes";
    EXPECT_EQ(LocaleText::Counted(minutes, 1, {{"n", 1}}), "in 1 minute");
    EXPECT_EQ(LocaleText::Counted(minutes, 21, {{"n", 21}}), "in 21 minutes");
    LocaleText::SetLanguage("jp");
    // The Japanese entry has a single form with no bar in it, which serves every count.
    EXPECT_EQ(LocaleText::Counted("{done} of {all}", 3, {{"done", 3}, {"all", 10}}), "10のうち3");

    // Only the decimal sign depends on the language; thousands are never grouped in these results.
    const char* decimals[][2] = {{"en", "1234.5"}, {"de", "1234,5"}, {"fr", "1234,5"}, {"ru", "1234,5"},
                                 {"sv", "1234,5"}, {"jp", "1234.5"}, {"zh", "1234.5"}, {"pt", "1234,5"}};
    for (const auto& [language, text] : decimals) EXPECT_EQ(LocaleText::Decimal(1234.5, 1, language), text);
}

TEST_F(Texts, ADamagedResourceShowsEnglishAfterOneWarning) {
    // The first text is not JSON, the second lacks the rope section, and the third has a scene
    // entry with one string instead of two. The last two do hold a text for "Knot", yet the whole
    // table is refused and "x" is not shown.
    for (const char* damaged : {"{", R"({"runtime": {"Knot": "x"}, "scene": {}, "ropeLabels": {}})",
                                R"({"runtime": {"Knot": "x"}, "scene": {"a": ["b"]}, "rope": {}, "ropeLabels": {}})"}) {
        // Each damaged table is packaged during a restart, so that it is read afresh and not
        // answered from the table before it.
        stage->Restart([&] { Package("LocaleText/de", damaged); });
        EXPECT_EQ(LocaleText::For("de", "Knot"), "Knot");
        EXPECT_FALSE(LocaleText::HasTable("DE"));
        // Two questions were asked, one of them with the code in capitals, but the failed reading
        // is remembered and gives one warning.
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
    // The packaged text is a single blank, so the caller's fallback is used.
    EXPECT_EQ(mapper.GetText("settings", "Blank", "Fallback"), "Fallback");
    // Beginning a language again, even the same one, discards the document's texts and uncovers
    // the packaged one.
    mapper.BeginLanguage("fr");
    EXPECT_EQ(mapper.GetText("settings", "GotIt", "Got it"), "Compris");
    // A blank text in the document does not hide the packaged translation.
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
    // The stray T is removed at both places, and the good title is kept.
    mapper->ApplyLanguage("disclaimer", {{"Title", "Avis"}, {"Text", "TYour Responsibility, TYour Responsibility"}});
    EXPECT_EQ(title->text + ": " + text->text, "Avis: Your Responsibility, Your Responsibility");
    // This title marks the pair as wrong, so both texts are replaced. The label returns to
    // "Authored", the text it had when it was linked, not to the one applied a moment ago.
    mapper->ApplyLanguage("disclaimer", {{"Title", "Don't hesitate to get in touch. Bye"}, {"Text", "Wrong"}});
    EXPECT_EQ(title->text + ": " + text->text, "Disclaimer: Authored");
}

TEST_F(Texts, TheDisplayLanguageSwitchesFontsAndOnlyItsOwnTexts) {
    const Font japanese{FontFallbacks::Japanese};
    const QStringList fallbacks = FontFallbacks::families;
    Ref<Label> byId, phrase, overwritten;
    Run([&](SceneObject& ui) {
        auto& display = ui.Add<LocaleDisplay>();
        // The role ties the default font to a Japanese one only, so switching to Chinese later
        // leaves the default font in place.
        display.roles = {{Font{}, japanese}};
        // The three labels cover three cases: one found by its id, one phrase among the templates,
        // and one whose text no longer matches its phrase and must be left alone in both
        // directions.
        display.targets = {{byId = AddWords(ui, "Find"), "title", "Find"}};
        (phrase = AddWords(Scene::Templates(), "Knot"))->Object().Add<PhraseLabel>("Knot");
        (overwritten = AddWords(ui, "Mine"))->Object().Add<PhraseLabel>("Knot");
    });

    LocaleDisplay::Instance->Apply("ja");
    EXPECT_EQ(byId->text + phrase->text + overwritten->text, "探す結びMine");
    EXPECT_EQ(phrase->font, japanese);
    EXPECT_EQ(LocaleDisplay::Resolve({"Other"}).family, "Other");
    // This label did not exist when the language was applied. It gets its font only as time
    // passes, with no further call to Apply.
    const Label& late = AddWords(Stage::At("UI"), "Late");
    stage->Advance(0.6);
    EXPECT_EQ(late.font, japanese);

    LocaleDisplay::Instance->Apply("zh");
    EXPECT_EQ(late.font, Font{}) << "the role has no Chinese font";
    EXPECT_EQ(FontFallbacks::families.first(), FontFallbacks::Chinese);
    LocaleDisplay::Instance->Apply("en");
    // Returning to English restores the texts as well as the list of fallback families, which
    // Chinese had changed by moving its own font to the front.
    EXPECT_EQ(byId->text + phrase->text + overwritten->text, "FindKnotMine");
    EXPECT_EQ(FontFallbacks::families, fallbacks);
}

}  // namespace
}  // namespace tovrel
