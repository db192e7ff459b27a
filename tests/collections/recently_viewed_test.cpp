/*
 * Tests the strip of recently viewed knots and the JSON file behind it: its order and length, the
 * ways a knot gets into it, and what is left when the file cannot be read or written. Most checks
 * follow a restart, so that they see what the file holds and not what the running app remembers.
 */
#include "collections/recently_viewed.h"

#include "collections/collections_fixture.h"
#include "engine/io/files.h"
#include "player/viewer/load_3d_knot.h"

namespace tovrel {
namespace {

class RecentlyViewedTest : public CollectionsTest {
protected:
    static recentlyviewed& Recent() { return The<recentlyviewed>(); }
    static QString Path() { return DataPath("recently_viewed.json"); }

    static QStringList StripIds() {
        QStringList ids;
        for (const SceneObject* card : Recent().contentParent->Children()) ids << card->Find<Label>("knotID")->text;
        return ids;
    }
};

TEST_F(RecentlyViewedTest, HoldsTheLastTwentyNewestFirstEachOnce) {
    // These 19 and the three knots opened next make 22 different entries. The limit of 20 drops
    // "0" and "1", which leaves "2" as the oldest. Row 0 is opened twice, so it moves to the front
    // instead of appearing again: 0, 2, 1.
    for (int i = 0; i < 19; ++i) Recent().AddToRecentlyViewed({.id = QString::number(i)});
    for (const int row : {0, 1, 2, 0}) {
        Tap(Row(row), RowPart::Background);
        Back();
    }
    Restart();
    const QStringList ids = StripIds();
    ASSERT_EQ(ids.size(), 20);
    EXPECT_EQ(ids.first(3), Ids({0, 2, 1}));
    EXPECT_EQ(ids.last(), "2");

    const Vec2 middle = Recent().stepper->scrollRect->Object().ScreenRect().Center();
    stage->Drag(middle + Vec2{400, 0}, middle - Vec2{300, 0}, 1);
    stage->Advance(3);
    // Where the strip comes to rest is not fixed here, so the button's step is measured from the
    // index that was reached.
    const int dragged = Recent().stepper->CurrentIndex();
    EXPECT_GT(dragged, 1) << "the strip scrolls, and not the pager around it";
    stage->Tap(Recent().stepper->forwardButton->Object());
    EXPECT_EQ(Recent().stepper->CurrentIndex(), dragged + 1);
}

TEST_F(RecentlyViewedTest, KnotsReachedWithThePlayersArrowsAreRecordedToo) {
    Tap(Row(0), RowPart::Background);
    const load_3dKnot& viewer = The<load_3dKnot>();
    const auto step = [&](const Ref<SceneObject>& arrow) {
        stage->Tap(*arrow);
        stage->Advance(0.35);
        return viewer.assetbundleName;
    };
    const QString next = step(viewer.nextbutton);
    EXPECT_EQ(step(viewer.prevbutton), knots[0].id);
    const QString previous = step(viewer.prevbutton);
    // The expected strip needs three different knots. The visits run first, next, first, previous,
    // and the first knot keeps its latest place.
    ASSERT_NE(next, previous);

    Restart();
    EXPECT_EQ(StripIds(), QStringList({previous, knots[0].id, next}));
}

TEST_F(RecentlyViewedTest, NeverDestroysAFileThatItCannotUse) {
    Files::WriteText(Path(), R"({"recentlyViewed":[{"id":")" + knots[0].id + R"("}]})");
    {
        // The knot is added while the file cannot be read. Writing a list made without the old
        // entries would lose knot 0, so the file must stay as it is.
        const FileFaults faults("read", "recently_viewed.json");
        Recent().AddToRecentlyViewed(knots[1]);
    }
    Restart();
    EXPECT_EQ(StripIds(), Ids({0}));
    EXPECT_TRUE(Files::ReadText(Path()).contains(knots[0].imageUrl)) << "the file learns the picture's address";

    // Written as part of the restart, so that the new run meets a file cut off in the middle. Its
    // text has to survive under another name.
    Restart([] { Files::WriteText(Path(), "{\"recentlyViewed\":["); });
    EXPECT_FALSE(Recent().section->IsActive());
    EXPECT_EQ(Files::ReadText(Path() + ".damaged"), "{\"recentlyViewed\":[");
}

TEST_F(RecentlyViewedTest, AnyFailedStepOfASaveLeavesTheOldStripOrTheNewAfterARestart) {
    int step = 1;
    // Lets the first file operation of the save fail, then the second, and so on, until a round in
    // which no fault fires because the save has fewer steps. Each round starts from the same file
    // with knot 0.
    for (;; ++step) {
        SCOPED_TRACE(step);
        Restart([&] { Files::WriteText(Path(), R"({"recentlyViewed":[{"id":")" + knots[0].id + R"("}]})"); });
        bool fired = false;
        {
            const FileFaults faults(step);
            Recent().AddToRecentlyViewed(knots[1]);
            fired = faults.Fired();
        }
        Restart();
        EXPECT_THAT(StripIds(), testing::AnyOf(Ids({0}), Ids({1, 0})));
        if (!fired) break;
    }
    EXPECT_EQ(StripIds(), Ids({1, 0}));
    // Guards against a loop that ends at once: at least two different steps must have failed.
    EXPECT_GT(step, 2);
}

}  // namespace
}  // namespace tovrel
