/*
 * Drives the guided finder through its questions and checks that answers lead to rows of knots,
 * can be taken back, and are offered only where the catalogue has something for them. One test
 * walks the whole question tree by recursion; others call FilterBySpecificId directly to fill the
 * last panel without the questions. The fixture launches in its constructor, so a test that needs
 * another catalogue has to restart the app with it.
 */
#include "app/catalogue/finder_questions.h"
#include "catalogue/catalogue_test.h"
#include "catalogue/page/guided_finder.h"
#include "catalogue/search/finder_table.h"

namespace tovrel {
namespace {

using testing::ElementsAre;

class Finder : public CatalogueTest {
protected:
    Finder() {
        Launch();
        TapTab("btn-finder");
    }

    // Panels are numbered from 1 here, while the array starts at 0.
    static SceneObject& Panel(int number) { return *The<GuidedFinder>().otherContentParents[number - 1]; }

    void TapText(const QString& text) {
        const auto labels = Stage::At("UI/screencontainer/screens/pnl-finder").GetAllInChildren<Label>();
        const auto found = std::ranges::find(labels, text, &Label::text);
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_NE(found, labels.end()) << text.toStdString();
        Tap((*found)->Object());
    }

    // Goes depth first, and the names of the cards grow with the path: answer 1 of "question"
    // opens "question-1", and answer 2 there opens "question-1-2". The change button of the same
    // card takes each answer back, so the next one starts from an open question.
    void AnswerInEveryWay(const FinderStep& step, const QString& cardName) {
        const SceneObject& card = OnPage("pnl-finder", cardName);
        for (int number = 1; const FinderStep& next : step.answers) {
            Tap(*card.Find(QString("answers/btn-answer%1").arg(number)));
            QStringList titles;
            for (int panel = 3; panel <= GuidedFinder::PanelCount; ++panel) titles += Titles(Panel(panel));
            // Rows appear exactly when no further question follows.
            EXPECT_EQ(titles.isEmpty(), next.question != nullptr) << next.answer;
            if (next.question) AnswerInEveryWay(next, cardName + QString("-%1").arg(number));
            Tap(*card.Find("btn-change"));
            ++number;
        }
    }
};

TEST_F(Finder, AnswersLeadToKnotsAndCanBeTakenBack) {
    for (const char* answer : {"Make a loop", "At the end", "Fixed and easy to untie"}) TapText(answer);
    EXPECT_EQ(Titles(Panel(3)).value(0), "Bowline");

    // Choosing again at the first question must clear the rows that the earlier path had left.
    TapText("Make a loop");
    EXPECT_THAT(Titles(Panel(3)), ElementsAre());
    for (const char* answer : {"Something else", "Tie a slim necktie knot"}) TapText(answer);
    EXPECT_EQ(Titles(Panel(9)).size(), 2);
    EXPECT_FALSE(Says("What kind of loop?"));
}

TEST_F(Finder, EveryAnswerIsOfferedAndLeadsToKnots) {
    AnswerInEveryWay(FinderQuestions(), "question");
}

TEST_F(Finder, WithoutACatalogueItOffersARetryInPlaceOfQuestions) {
    Restart([&] { DamageEditions(device); });
    TapTab("btn-finder");
    ASSERT_TRUE(stage->RunUntil([] { return Says("Couldn’t load knots."); }));
    EXPECT_FALSE(Says("Make a loop"));

    SeedCatalogueCache({{.id = "bowline", .internalId = "005"}});
    // The status line is itself the retry button, and the questions come up without leaving the
    // page.
    stage->Tap(OnPage("pnl-finder", "txt-data-load-status"));
    EXPECT_TRUE(stage->RunUntil([] { return Says("Make a loop"); }));
}

TEST_F(Finder, OffersOnlyAnswersThatLeadToKnots) {
    Restart([&] {
        DamageEditions(device);
        // With a single knot in the catalogue, answers that lead nowhere must be gone at the first
        // question and at the next one too.
        SeedCatalogueCache({{.id = "klemheist", .internalId = "006"}});
    });
    TapTab("btn-finder");
    EXPECT_FALSE(Says("Make a loop"));
    TapText("Adjust or control a line");
    EXPECT_FALSE(Says("Lower a load under control"));
    EXPECT_TRUE(Says("Grip a rope with a loop of cord"));
}

TEST_F(Finder, TwoQuickChoicesDoNotMixTheirRows) {
    The<GuidedFinder>().FilterBySpecificId(RecommendedNumbers(538), 538);
    stage->Frames();
    // The second choice comes while rows of the first may still be on their way; none of them may
    // end up in the panel.
    The<GuidedFinder>().FilterBySpecificId({"131"}, 539);
    stage->Frames(8);
    EXPECT_THAT(Titles(Panel(9)), ElementsAre("Bow Tie"));
}

TEST_F(Finder, ItsPanelsFollowTheFavouritesAndTheLanguage) {
    TapText("Home and work");
    TapText("Necktie");
    The<GuidedFinder>().FilterBySpecificId({"131"}, 539);
    stage->Frames(3);
    const KnotData bowTie = KnotsByNumber(Catalogue().AllKnots(), {"131"}).at(0);
    // The same knot has a row in panel 2 and in panel 9, so a tap on one must colour the icon of
    // the other.
    Tap(*FindRowByKnotId(Panel(2), bowTie.id)->Find(RowPart::FavoriteButton));
    EXPECT_EQ(Panel(9).Child(0).Find<Image>(RowPart::FavoriteIcon)->color, KnotRowBinder::FavoriteColor);

    SwitchLanguage("es");
    EXPECT_EQ(The<GuidedFinder>().Interactivelabel2->text, "Corbata");
    EXPECT_EQ(Title(&Panel(9).Child(0)), Catalogue().ResolveCurrentKnot(bowTie).name);
}

}  // namespace
}  // namespace tovrel
