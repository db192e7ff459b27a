/*
 * Swipes a strip of three pages with simulated touches and checks where it comes to rest. Nearly
 * every step ends in Settled, which lets the movement finish, checks that the current page fills
 * the screen width and that its indicator has the active colour, and returns its index. A test
 * that compares an index therefore checks the position as well.
 */
#include "frame/navigation/home_page_switcher.h"
#include "frame/small_scene.h"

namespace tovrel {
namespace {

/// Three long pages on a screen 1000 pixels wide, with a nested strip at the top of the first.
class Pager : public SmallScene {
protected:
    // Screen y grows upwards, so this point lies below the nested strip, which a touch at y 1900
    // meets.
    static constexpr Vec2 Middle{500, 1000};

    void SetUp() override {
        const auto build = [this](SceneObject& ui) {
            ScrollView& host = AddScrollView(ui, "host", 0);
            host.content->Get<RowLayout>()->sizeWidths = false;
            host.content->Get<RowLayout>()->fillAcross = true;
            pager = host.Object().Add<homepageswitcher>();
            pager->parentScrollRect = host;
            pager->content = host.content;
            for (int i = 0; i < 3; ++i) {
                SceneObject& column = *AddScrollView(*host.content, "page").content;
                if (i == 0) strip = AddScrollView(FixHeight(column.AddChild("slot"), 400), "strip", 0);
                // The filler is taller than the screen, so each page can scroll up and down and
                // compete with the pager for a drag.
                FixHeight(column.AddChild("filler"), 5000);
                pager->indicators.emplace_back(AddPicture(ui, "dot", {}));
            }
            // The cards are wider than the screen, which gives the strip something to scroll
            // sideways.
            FixSize(strip->content->AddChild("cards"), 3000, 100);
            pager->otherScrollRects = {strip};
        };
        Run(build, {1000, 2000});
        stage->Advance(0.4);
    }

    /// The page that the pager comes to rest on, exactly centred.
    int Settled() {
        stage->Advance(0.4);
        const Rect page = pager->content->Child(pager->currentIndex).ScreenRect();
        EXPECT_NEAR(page.min.x, 0, 0.01);
        EXPECT_NEAR(page.max.x, Screen::Size().x, 0.01);
        EXPECT_EQ(pager->indicators[pager->currentIndex]->color, pager->activeColor);
        return pager->currentIndex;
    }

    Ref<homepageswitcher> pager;
    Ref<ScrollView> strip;
};

// A slow swipe turns the page by distance: 179 pixels in a second do not, 181 do. A quick one
// needs less: 70 pixels in 0.03 seconds turn it, 29 do not. Swipes past the first or last page
// stay there, and one of 250 across and 800 up is left to vertical scrolling.
TEST_F(Pager, ALongOrAFastSwipeTurnsOnePage) {
    const struct {
        int from;
        Vec2 travel;
        double seconds;
        int to;
    } cases[] = {{0, {-179, 0}, 1, 0},  {0, {-181, 0}, 1, 1},  {0, {-70, 0}, 0.03, 1}, {0, {-29, 0}, 0.03, 0},
                 {1, {400, 0}, 0.3, 0}, {0, {400, 0}, 0.3, 0}, {2, {-400, 0}, 0.3, 2}, {1, {-250, 800}, 0.3, 1}};
    for (const auto& swipe : cases) {
        // Each case sets its own starting page, since the previous one may have ended elsewhere.
        pager->SnapToIndex(swipe.from);
        Settled();
        stage->Drag(Middle, Middle + swipe.travel, swipe.seconds);
        EXPECT_EQ(Settled(), swipe.to) << "from " << swipe.from << " by " << swipe.travel.x;
    }
}

TEST_F(Pager, ANestedStripKeepsItsDragAndHandsThePagerBack) {
    stage->Drag({900, 1900}, {100, 1900});
    EXPECT_EQ(Settled(), 0);
    EXPECT_GT(strip->HorizontalPosition(), 0);

    // The second gesture starts outside the strip. The position is read while the finger is still
    // down, so it proves that the pages follow the drag and not merely that they snap on release.
    stage->Press(Middle);
    stage->SlideTo(Middle - Vec2{300, 0});
    EXPECT_LT(pager->content->box.position.x, -100) << "the strip of pages follows the finger again";
    stage->Release();
    EXPECT_EQ(Settled(), 1);
}

TEST_F(Pager, IgnoresTouchesThatAreNotMeantForIt) {
    homepageswitcher::IgnoreAllSwitchersUntilPointerUp();
    stage->Drag(Middle, {50, Middle.y});
    EXPECT_EQ(Settled(), 0);

    // The release of the first drag has ended the ignoring, so this time it is the image lying
    // over the pager that takes the touch.
    AddImage(Stage::At("UI"), "pop-up", Color::Black());
    stage->Drag(Middle, {50, Middle.y});
    EXPECT_EQ(Settled(), 0);
}

TEST_F(Pager, RecentresAfterEveryInterruption) {
    Time::scale = 0;
    // Index 9 is clamped to the last page, 2. The pager must arrive there although scaled time
    // stands still.
    pager->SnapToIndex(9);
    EXPECT_EQ(Settled(), 2);
    Time::scale = 1;

    pager->SnapToIndex(1);
    // Switching the object off interrupts the snap from page 2 to page 1; switching it on again
    // must still end centred.
    pager->Object().SetActive(false);
    pager->Object().SetActive(true);
    EXPECT_EQ(Settled(), 1);

    stage->Press(Middle);
    stage->SlideTo({100, Middle.y});
    // Focus is lost with the finger down and 400 pixels to the left. No release follows, and the
    // drag counts as abandoned, so page 1 returns instead of page 2.
    stage->GetEngine().SetFocused(false);
    EXPECT_EQ(Settled(), 1);

    // A new reference width changes the page width in canvas units, so the old offset would no
    // longer centre page 1.
    Stage::At("UI").Get<Canvas>()->referenceWidth = 1500;
    EXPECT_EQ(Settled(), 1);
}

}  // namespace
}  // namespace tovrel
