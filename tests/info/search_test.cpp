/*
 * Tests the two text searches, the knot assistant that works from a described task and the filter
 * of the FAQ page, with the cache of saved knot information. For the assistant a task is typed,
 * the button tapped and a second allowed to pass; the cards and the explanation are then read
 * together. Some tests walk through the bundled languages, so a translation can fail them as well
 * as the code.
 */
#include <QRegularExpression>

#include "frame/text/locale_text.h"
#include "frame/text/new_ui_copy.h"
#include "info/info_test.h"
#include "info/record/info_files.h"
#include "info/search/faq_search.h"
#include "info/search/search_assistant.h"
#include "model/content_manifest.h"
#include "settings/language/language_switcher.h"

namespace tovrel {
namespace {

class TaskSearchTest : public InfoTest {
protected:
    void SetUp() override {
        Launch();
        OpenGuide("btn-tasksearch");
    }

    static OfflineKnotSearchAssistant& Assistant() { return The<OfflineKnotSearchAssistant>(); }

    void Search(const QString& task) {
        Assistant().goalInput->SetText(task);
        Tap(*Assistant().searchButton);
        // The search is given a second of stage time, so callers can read cards and explanation
        // straight afterwards.
        stage->Advance(1);
    }
};

TEST_F(TaskSearchTest, FindsKnotsWithTheirSafetyNotesAndOpensThem) {
    // Many bends join two ropes; only the sheet bend is tagged for ropes of different thickness.
    Search("join ropes of different thickness");
    // The text starts with the dot of a numbered heading, so the card is recognised whatever its
    // number is.
    EXPECT_TRUE(Says(". Sheet Bend"));
    EXPECT_TRUE(Says("Safety notes: Leave long tails, and never trust a life to it."));
    EXPECT_FALSE(Says("Reef Knot"));

    // The misspelt word still matches "hang a hammock", and the cards of the previous search are
    // gone.
    Search("I want to hang a hamock");
    EXPECT_FALSE(Says(". Sheet Bend"));
    EXPECT_TRUE(Says("Matched: hang a hammock"));
    Tap(Assistant().resultsParent->Child(0));
    EXPECT_EQ(player_driver::Viewer().assetbundleName, player_driver::Knot("Bowline").id);
    EXPECT_TRUE(Says("Never trust a life to a plain bowline"));
}

TEST_F(TaskSearchTest, CountsTheCardsInTheRightNumber) {
    for (const auto& [most, summary] :
         {std::pair{1, "Found 1 match. The card explains"}, {3, "Found 3 matches. Each card explains"}}) {
        // The limit decides how many cards appear, and the wording follows it: one card takes the
        // singular sentence, three take the plural.
        Assistant().maximumResults = most;
        Search("join two ropes");
        EXPECT_EQ(Assistant().resultsParent->ChildCount(), most);
        EXPECT_TRUE(Assistant().explanation->text.startsWith(summary)) << Assistant().explanation->text.toStdString();
    }
}

TEST_F(TaskSearchTest, SaysWhyItFindsNothing) {
    const std::pair<QString, const char*> cases[] = {
        {QString(301, 'a'), "Try a shorter description"},
        {QString(300, 'a'), "No close match"},
        {"never loosens", "cannot reliably interpret exclusions"},
        {"what knot do I use", "Describe what you want to find"},
    };
    // An ordinary search comes first, so the count of zero below also covers clearing the cards
    // and not just a page that was never used.
    Search("moor a boat");
    for (const auto& [task, message] : cases) {
        Search(task);
        EXPECT_TRUE(Assistant().explanation->text.contains(message)) << message;
        EXPECT_EQ(Assistant().resultsParent->ChildCount(), 0);
    }
}

TEST_F(TaskSearchTest, EachLanguageStartsAfreshAndFindsTheExampleThatItGives) {
    // Captures what follows the last colon, without a closing full stop, in ASCII or full-width
    // form. From "Try: moor a boat." it would take "moor a boat".
    static const QRegularExpression example("[:：]\\s*([^:：.。]+)[.。]?$");
    for (const auto& edition : BundledTextManifest::Hashes) {
        SCOPED_TRACE(QString(edition.language).toStdString());
        TapMenuEntry("btn-language");
        The<languageSwitcher>().OnLanguageButtonClicked(edition.language);
        // The language changes before its catalogue has arrived, so both are awaited. Searching
        // earlier could use the previous catalogue.
        ASSERT_TRUE(stage->RunUntil([&] {
            return Catalogue().CurrentLanguage() == edition.language && Catalogue().HasCurrentLanguageCatalogue();
        }));
        OpenGuide("btn-tasksearch");
        EXPECT_EQ(Assistant().resultsParent->ChildCount(), 0);

        // If the explanation gives no example in the expected form, the captured text is empty,
        // nothing is found, and the wait below fails for that language.
        Search(example.match(Assistant().explanation->text).captured(1));
        EXPECT_TRUE(stage->RunUntil([] { return Assistant().resultsParent->ChildCount() > 0; }));
        const QString summary = Assistant().explanation->text;
        // The sentence must contain the count in ordinary digits, and a remaining brace would mean
        // that a placeholder was not filled in.
        EXPECT_TRUE(summary.contains(QString::number(Assistant().resultsParent->ChildCount())) &&
                    !summary.contains('{'))
            << summary.toStdString();
    }
}

TEST_F(TaskSearchTest, SavedInformationFallsBackToEnglishAndIsRecheckedAfterAWhile) {
    KnotSearchInfoCache cache;
    const auto name = [&] { return cache.Read("a", "fr").value_or(KnotInfoData()).name; };
    Files::Write(GetKnotCachePath("a", "en"), R"({"name": "Knot"})");
    EXPECT_EQ(name(), "Knot");
    Files::Write(GetKnotCachePath("a", "fr"), R"({"name": "Boucle"})");
    // The French file now exists, but the English answer is remembered and still served. It is
    // read again once 5.1 seconds have passed.
    EXPECT_EQ(name(), "Knot");
    stage->Advance(5.1);
    EXPECT_EQ(name(), "Boucle");
    Files::Write(GetKnotCachePath("a", "fr"), "{");
    stage->Advance(5.1);
    // A damaged French file gives an empty name and does not fall back to English. The fallback
    // above applied when there was no French file.
    EXPECT_EQ(name(), "");
}

using FaqTest = InfoTest;

TEST_F(FaqTest, TypingFiltersByQuestionAndAnswer) {
    Launch();
    TapMenuEntry("btn-faq");
    const FAQsearch& faq = The<FAQsearch>();
    // Types the text and counts the cards left active, since filtering hides cards and does not
    // remove them.
    const auto shownFor = [&](const QString& text) {
        faq.searchInput->SetText(text);
        return std::ranges::count_if(faq.faqCards, [](const SceneObject* card) { return card->IsActive(); });
    };
    EXPECT_EQ(shownFor(" ASHLEY "), 1);
    EXPECT_EQ(shownFor("zebra"), 0);
    EXPECT_TRUE(Says("No question mentions that"));
    // Blanks alone count as no filter. Twelve is a lower bound, so more questions can be added
    // without changing the test.
    EXPECT_GE(shownFor("  "), 12);
}

TEST_F(FaqTest, CallsThePlayersButtonsByTheirNamesInEveryLanguage) {
    Launch();
    for (const auto& edition : BundledTextManifest::Hashes) {
        const QString language = edition.language;
        QString answers;
        for (int number = 1; number <= 20; ++number) {
            // The answers are joined into one text because it does not matter which of them names
            // a button. If a button's translation changes, the answers in that language must
            // change with it.
            answers += NewUICopy::Get(language, "faq", QString("answer%1").arg(number), {});
        }
        for (const char* button : {"Mirror", "Turn in 3D"}) {
            EXPECT_TRUE(answers.contains(LocaleText::For(language, button)))
                << language.toStdString() << ": " << button;
        }
    }
}

}  // namespace
}  // namespace tovrel
