/*
 * Runs the list page as a whole: categories, search, headings, sorting, text that must fit, and
 * the recycling of rows while scrolling. Tests go in through the home tiles or the list tab, then
 * compare the heading and the visible knots with the manifests that come with the app. Where the
 * position of a row matters, a made-up catalogue of known length is used, so that the height of
 * one row can be worked out from the height of the content. The last test runs twice, with
 * recycled and with plain rows.
 */
#include "app/kit/look.h"
#include "catalogue/catalogue_test.h"
#include "catalogue/page/headings.h"
#include "engine/ui/builders.h"
#include "frame/appearance/font_adjuster.h"
#include "model/content_manifest.h"

namespace tovrel {
namespace {

class ListPage : public CatalogueTest {
protected:
    static QString Heading() { return Catalogue().label->text; }
    static QStringList ShownIds() { return KnotIds(Catalogue().view.VisibleKnots()); }
    // A row knows only its knot's id, so the number is looked up in the current catalogue. It is
    // the same in every language, unlike the title.
    static QString FirstNumber() { return Catalogue().GetCurrentKnotById(RowKnotId(*Rows().at(0)))->internalId; }

    // Returns the texts and not just a verdict, so that a failure names what was cut.
    static QStringList CutTexts(const SceneObject& root) {
        QStringList cut;
        for (const Label* label : root.GetAllInChildren<Label>()) {
            if (!label->Fits()) cut.append(label->text);
        }
        return cut;
    }

    void OpenCategory(const char* key) {
        TapTab("btn-home");
        Tap(OnPage("pnl-home", QString("btn-") + key));
    }
};

TEST_F(ListPage, SearchesWithinACategoryInAnyLanguageAndResets) {
    constexpr const char* Bowline = "005";
    Launch();
    OpenCategory("boating");
    EXPECT_EQ(Heading(), "Boating / Marine");
    EXPECT_TRUE(Says("Knots frequently used in boating or sailing."));
    EXPECT_FALSE(Catalogue().IsSpriteOnlyCategory());
    const QStringList boating = ShownIds();

    // Swapped letters, capitals with a stray accent, a number behind a hash sign and a phrase of
    // use must all put the same knot first.
    for (const char* query : {"bowlnie", "BÔWLINE", "#1010", "moor a boat"}) {
        Search(query);
        EXPECT_EQ(FirstNumber(), Bowline) << query;
    }
    Search("windsor");
    EXPECT_TRUE(Says("No knots found"));
    Tap(OnPage("pnl-knotlist", "btn-clear"));

    SwitchLanguage("es");
    EXPECT_EQ(Heading(), "Náutica / Marina");
    // The order may change with the language, but the set of knots may not.
    EXPECT_THAT(ShownIds(), testing::UnorderedElementsAreArray(boating));
    // The English name must still find the knot while the interface is Spanish.
    Search("Bowline");
    EXPECT_EQ(FirstNumber(), Bowline);

    TapTab("btn-completeList");
    EXPECT_EQ(Heading(), "Lista completa");
    EXPECT_EQ(ShownIds().size(), BundledTextManifest::KnotCount);
}

TEST_F(ListPage, ATappedSearchFieldShowsItsCaretInsideARing) {
    OpenList();
    const InputField& field = *Catalogue().searchInput;
    const Image& ground = *field.Object().Get<Image>();
    // Copied before the tap, because `ground` refers to the live image and changes with it.
    const float idleWidth = ground.outlineWidth;

    Tap(field.Object());
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(field.label->editing && field.label->editing->caretShown);
    EXPECT_GT(ground.outlineWidth, idleWidth);
    EXPECT_TRUE(ground.outlineColor == Palette::Accent.Now());

    // A tap on the heading, outside the field, must take the focus away.
    stage->Tap(Catalogue().label->Object().ScreenRect().Center());
    stage->Frames();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ground.outlineWidth, idleWidth);
}

TEST_F(ListPage, InEveryLanguageTheHeadingFollowsAndEveryTileLeadsToItsKnots) {
    OpenList();
    for (const auto& edition : BundledTextManifest::Hashes) {
        SwitchLanguage(edition.language);
        EXPECT_EQ(Heading(), GetCompleteListLabel(edition.language));
        for (const auto groups : {CatalogueManifest::Categories, CatalogueManifest::Types}) {
            for (const CatalogueManifest::Group& group : groups) {
                SceneObject& tile = OnPage("pnl-home", QString("btn-") + group.key);
                // Emitted directly, since the home page is not the open one and a tile without
                // knots is inactive. Such a tile must still filter down to zero rows.
                tile.Get<Button>()->onClick.Emit();
                EXPECT_EQ(ShownIds().size(), group.knotCount) << edition.language << " " << group.key;
                EXPECT_EQ(tile.IsActive(), group.knotCount > 0);
            }
        }
        // Drops the filter of the last tile; without this the next language would begin inside a
        // group and not with the complete list.
        Catalogue().ResetList();
    }
}

TEST_F(ListPage, AFullResetAlsoClearsTheFilter) {
    Launch();
    OpenCategory("necktie");
    EXPECT_TRUE(Catalogue().IsSpriteOnlyCategory());
    // The heading now disagrees with the necktie filter. The tab press must log one full reset and
    // bring back the heading, the rows and the filter together, not just the text.
    Catalogue().label->text = "favorites";
    TapTab("btn-completeList");
    EXPECT_EQ(log.Take("[Knot List] Data changed, performing full reset."), 1);
    EXPECT_EQ(Heading(), "Complete List");
    EXPECT_EQ(ShownIds().size(), BundledTextManifest::KnotCount);
    EXPECT_FALSE(Rows().empty());
    EXPECT_FALSE(Catalogue().IsSpriteOnlyCategory());
}

TEST_F(ListPage, ALearnedKnotMovesToTheTopAtOnceAndStaysThereAfterARestart) {
    OpenList();
    Tap(OnPage("pnl-knotlist", "btn-sorting"));
    Tap(OnPage("pnl-knotlist", "btn-sort-learned"));
    // Read before the tap, as another knot may stand in this row afterwards.
    const QString third = Title(Rows()[2]);
    Tap(*Rows()[2]->Find(RowPart::LearnedButton));
    EXPECT_EQ(Titles()[0], third);

    Restart();
    // The sorting is not chosen again here, so both it and the learned mark have to come back from
    // what was saved.
    TapTab("btn-completeList");
    EXPECT_EQ(Titles()[0], third);
    EXPECT_TRUE(Rows()[0]->Find(RowPart::LearnedTag)->IsActive());
    EXPECT_FALSE(Rows()[1]->Find(RowPart::LearnedTag)->IsActive());
}

TEST_F(ListPage, NoRowOrTileIsCutShortInAnyLanguageAtTheLargestSize) {
    OpenList();
    The<fontadjuster>().SelectLarge();
    // The learned mark takes a line of the row.
    for (const KnotData& knot : Catalogue().AllKnots()) LearnedKnots::Toggle(knot.id);
    for (const auto& edition : BundledTextManifest::Hashes) {
        SwitchLanguage(edition.language);
        QStringList cut;
        // The list tab comes last so that its rows are active when Rows() is asked for one below.
        for (const char* tab : {"btn-home", "btn-finder", "btn-completeList"}) {
            TapTab(tab);
            cut += CutTexts(*The<backfeature>().CurrentPanel());
        }
        SceneObject& row = *Rows().at(0);
        // The list shows only a few rows at a time, so one row is filled with every knot in turn.
        for (const KnotData& knot : Catalogue().AllKnots()) {
            Catalogue().rows.PopulateKnotRow(row, knot);
            cut += CutTexts(row);
        }
        EXPECT_THAT(cut, testing::IsEmpty()) << edition.language;
    }
}

TEST_F(ListPage, AddingKnotsToAListShowsTheWholeCatalogueAgain) {
    Launch();
    OpenCategory("necktie");
    // The text of the label passed in names the list, and turns up in the heading. The necktie
    // filter must not limit which knots can be added.
    Catalogue().AddKnotList(&AddLabel(Scene::Templates(), "header", "Boat", 30, {}));
    stage->Advance(0.5);
    EXPECT_EQ(Heading(), "Add Knots - Boat");
    EXPECT_EQ(ShownIds().size(), BundledTextManifest::KnotCount);
}

TEST_F(ListPage, AFewRecycledRowsShowTheRightKnotsWhereverTheListIsScrolled) {
    const KnotList knots = ManyKnots(321);
    OpenListOf(knots);
    SceneObject& content = *Catalogue().view.contentParent;
    // Content height divided by 321 knots is the height of one row. A quarter of a row past
    // `first` keeps that knot in view at the top. Going from 200 to 199 tests a single step back,
    // and 310 the end of the list.
    const float pitch = content.Height() / 321;
    for (const int first : {1, 2, 200, 199, 310}) {
        content.box.position.y = pitch * (static_cast<float>(first) + 0.25F);
        stage->Frames(2);
        const QStringList titles = Titles();
        for (int row = 0; row < titles.size(); ++row) EXPECT_EQ(titles[row], knots.at(first + row).name);
        // The last row must reach the lower edge of the viewport, or a gap would show.
        EXPECT_LE(Rows().back()->ScreenRect().min.y, Catalogue().view.knotScrollRect->Viewport().ScreenRect().min.y);
    }
    EXPECT_LT(content.ChildCount(), 20);

    const KnotRowPool& pool = *content.Get<KnotRowPool>();
    // At position 310 the row that once showed knot 200 has been given to another. The tap must
    // therefore mark the knot the row shows now, not one it showed before.
    EXPECT_EQ(pool.FindVirtualizedRowByKnotId(knots[200].id), nullptr);
    stage->Tap(*pool.FindVirtualizedRowByKnotId(knots[311].id)->Find(RowPart::FavoriteButton));
    EXPECT_EQ(KnotIds(Catalogue().lists.FavoriteKnots()), QStringList{knots[311].id});
}

class EitherKindOfRows : public ListPage, public testing::WithParamInterface<bool> {};

TEST_P(EitherKindOfRows, ALanguageSwitchKeepsTheKnotAtTheTopAndSearchStillWorks) {
    KnotList knots = ManyKnots(60);
    KnotList backwards = knots;
    // The Spanish list has the same ids with the names in reverse: knot 20 bears the name of knot
    // 39, and so moves to place 39.
    for (int index = 0; index < 60; ++index) backwards[index].name = knots[59 - index].name;
    SeedCatalogueCache(backwards, "es");
    OpenListOf(knots);
    // Set after the launch, so the reload below is what builds the rows of the chosen kind.
    Catalogue().view.useVirtualizedCompleteList = GetParam();
    const auto reload = [&](const char* language) {
        SwitchLanguage(language);
        stage->Advance(3);
    };
    reload("en");
    SceneObject& content = *Catalogue().view.contentParent;
    const float pitch = content.Height() / 60;
    content.box.position.y = pitch * 20.5F;
    stage->Frames(2);

    // The French load is overtaken by the Spanish one at once, and must not cost the list its
    // place.
    Catalogue().SetLanguageAndReload("fr");
    reload("es");
    // Half a row past place 20 becomes half a row past place 39, with the same knot at the top.
    EXPECT_NEAR(content.box.position.y, pitch * 39.5F, 1);

    Search(knots[7].name);
    // Name 7 belongs to knot 59 - 7 = 52 in the Spanish list.
    EXPECT_EQ(RowKnotId(*Rows()[0]), knots[52].id);
}

INSTANTIATE_TEST_SUITE_P(, EitherKindOfRows, testing::Bool(),
                         [](const auto& test) { return test.param ? "Recycled" : "Plain"; });

}  // namespace
}  // namespace tovrel
