/*
 * Tests the tarp picture, whose numbered points list the knots used there, and the tutorial button
 * beside it. A tapped point fills the content area with catalogue rows, and tapping a row opens
 * its knot. The matching of knots to a point is also tested alone, without a launched app.
 */
#include "catalogue/rows/row_parts.h"
#include "info/info_test.h"
#include "info/tarp/tarp_scene.h"
#include "info/tarp/tarp_scene_copy.h"

namespace tovrel {
namespace {

class TarpTest : public InfoTest {
protected:
    static TarpInteractiveScene& Tarp() { return The<TarpInteractiveScene>(); }

    QStringList RowsOf(const char16_t* hotspot) {
        Tap(*Tarp().Object().FindDescendant(hotspot));
        // Half a second passes before the rows are read, so that the list belongs to the point
        // just tapped and not to the previous one.
        stage->Advance(0.5);
        QStringList names;
        for (const SceneObject* row : Tarp().content->Children()) names << row->Find<Label>(RowPart::Title)->text;
        return names;
    }
};

TEST_F(TarpTest, EachNumberListsItsKnotsAndARowOpensOne) {
    Launch();
    OpenGuide("btn-tarp");
    EXPECT_TRUE(Says("Pinch the Image"));
    EXPECT_EQ(RowsOf(u"btn-point1"), (QStringList{"Taut-Line Hitch", "Trucker's Hitch"}));
    // The hint on pinching gives way to the list as soon as a point is chosen.
    EXPECT_FALSE(Says("Pinch the Image"));
    EXPECT_EQ(RowsOf(u"btn-point2"), QStringList{"Prusik Knot"});
    EXPECT_TRUE(Says("2. Slide and grip"));

    Tap(Tarp().content->Child(0));
    EXPECT_TRUE(stage->RunUntil([] { return ShownName() == "Prusik Knot"; }));
}

TEST_F(TarpTest, TheWheelZoomsThePicture) {
    Launch();
    OpenGuide("btn-tarp");
    const SceneObject& picture = *Tarp().Object().FindDescendant(u"picture");
    // The wheel is turned over the middle of the picture, and three notches must enlarge it to
    // more than one and a half times.
    stage->Wheel(picture.ScreenRect().Center(), 3);
    EXPECT_GT(picture.box.scale.x, 1.5F);
}

TEST_F(TarpTest, OffersTheTutorialOnceItHasAnAddress) {
    // The address has to be there before Launch, so that the button is set up with it.
    Addresses::Current().tarpVideo = "https://videos.test/tarp";
    Launch();
    OpenGuide("btn-tarp");
    auto& copy = The<TarpSceneCopy>();
    EXPECT_EQ(copy.label->text, "Watch the tutorial");
    Tap(*copy.face);
    EXPECT_EQ(device.openedUrls, QStringList{"https://videos.test/tarp"});

    copy.menuFace = true;
    copy.minWidth = 100;
    copy.Refresh();
    EXPECT_FLOAT_EQ(copy.face->Width(), copy.label->PreferredWidth() + 28);
    // The expected left edge is -187 - 160.605 = -347.605. It is worked out as the position less
    // half the width, so it stays in place however wide the label makes the button.
    EXPECT_NEAR(copy.face->box.position.x - copy.face->Width() / 2, -187 - 321.21 / 2, 0.01);
}

TEST(TarpCandidatesTest, NumbersMatchHoweverTheyArePadded) {
    KnotList knots(2);
    knots[0].id = knots[0].internalId = "2";
    knots[1].id = knots[1].internalId = "0024";
    // Both knots belong to the first point although one number is padded with zeros. The expected
    // order is the reverse of the input, so the result does not simply keep the order of the list.
    EXPECT_EQ(KnotIds(TarpInteractiveScene::Candidates(knots, 1)), (QStringList{"0024", "2"}));
    EXPECT_TRUE(TarpInteractiveScene::Candidates(knots, 2).empty());
}

}  // namespace
}  // namespace tovrel
