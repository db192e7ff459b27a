/*
 * Plays touches, wheel steps and keys to widgets on a small stage and checks positions, texts,
 * clicks and painted colours. The canvas measures 1080 by 2400 units on a screen of 540 by 1200
 * pixels, so one pixel is two units: gestures and colour samples are given in pixels, boxes and
 * sizes in units. The y axis points up, so the top of the screen is at 1200. Layout and input take
 * effect as frames run, while text can be measured without one.
 */
#include "engine/ui/ui.h"

#include <QPainter>
#include <gmock/gmock.h>

#include "engine/ui/text_block.h"
#include "engine/ui/ui_mesh.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/printers.h"
#include "support/stage.h"

namespace tovrel {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

/// Half the canvas's size, so that a mix-up of units and pixels shows.
class UiTest : public testing::Test {
protected:
    // Forty rows of 200 units make 8000, of which 2400 are in view, so the list can travel 5600
    // units. On screen each row is 100 pixels high, and row 0 is at the top.
    ScrollView& AddList(SceneObject& parent) {
        ScrollView& list = AddScrollView(parent, "list");
        for (int i = 0; i < 40; ++i) {
            Button& row = AddButton(*list.content, QString::number(i), i % 2 == 0 ? Red : Blue, 24);
            row.onClick.Connect([this, i] { clicks.push_back(i); });
            AddLabel(FixHeight(row.Object(), 200), "title", QString("Row %1").arg(i), 48, Color::White());
        }
        // The rows get their places only when a frame lays them out, and the gestures of the tests
        // depend on those places.
        stage.Frames();
        return list;
    }

    Label& AddText(const QString& text, Vec2 size) {
        Label& label = AddLabel(ui, "label", text, 40, Color::White());
        label.Object().box = Box::At(Align::Center, size);
        return label;
    }

    // Asks for the text block at the label's present rectangle, so a change to the box or the text
    // counts at once.
    static const TextBlock& Shown(const Label& label) { return label.Shown(label.Object().LocalRect()); }

    LogCapture log;
    FakeDevice device;
    Stage stage{[] { Canvas::Create("UI"); }, {540, 1200}};
    SceneObject& ui = Stage::At("UI");
    std::vector<int> clicks;
};

TEST_F(UiTest, ADragInAListScrollsAndDoesNotClick) {
    ScrollView& list = AddList(ui);
    stage.Press({270, 450});
    stage.SlideTo({270, 750});
    // The finger moves 300 pixels, which are 600 units.
    EXPECT_NEAR(list.content->box.position.y, 600, 1);
    stage.Release();
    stage.Frames(3);
    EXPECT_GT(list.content->box.position.y, 700) << "it glides on";

    // The list is still gliding from the release, so this tap is used up in stopping it and no row
    // is clicked.
    stage.Tap(Vec2{270, 600});
    EXPECT_EQ(list.velocity, Vec2{});
    EXPECT_TRUE(clicks.empty()) << "a tap on a gliding list only stops it";
    // Row 30 begins 6000 units down the list, so it is named by its path and not by a point on the
    // screen.
    stage.Tap("UI/list/Viewport/Content/30");
    EXPECT_THAT(clicks, testing::ElementsAre(30));
}

TEST_F(UiTest, AListSpringsBackFromItsEndAndTheWheelStopsThere) {
    ScrollView& list = AddList(ui);
    // Pulls the list down from its top, where there is nothing more to show: the content gives way
    // to a negative position and returns to the top, which is vertical position 1.
    stage.Drag({270, 900}, {270, 500});
    EXPECT_LT(list.content->box.position.y, -100);
    stage.Advance(1);
    EXPECT_NEAR(list.VerticalPosition(), 1, 1e-4);

    stage.Wheel({270, 600}, -2);
    // Two wheel steps make 264 units, 132 each. A thousand would be far more than the 5600 units
    // of travel, and the list halts exactly at its end, position 0, without overshooting.
    EXPECT_NEAR(list.content->box.position.y, 264, 1);
    stage.Wheel({270, 600}, -1000);
    EXPECT_NEAR(list.VerticalPosition(), 0, 1e-4);
}

TEST_F(UiTest, ASidewaysDragInANestedListReachesThePagerAroundIt) {
    ScrollView& pager = AddScrollView(ui, "pager", 0);
    const ScrollView& list = AddList(FixSize(pager.content->AddChild("first"), 1080, 2400));
    FixSize(pager.content->AddChild("second"), 1080, 2400);

    stage.Press({400, 600});
    // The finger goes 200 pixels sideways and 40 up. The larger part decides, so the pager moves
    // by 400 units, and the list that was touched first stays at exactly 0 and reports no click.
    stage.SlideTo({200, 640});
    EXPECT_NEAR(pager.content->box.position.x, -400, 1);
    EXPECT_EQ(list.content->box.position.y, 0);
    stage.Release();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiTest, AClickBetweenTwoFramesCountsUnlessItIsMaskedFadedOrCancelled) {
    ScrollView& list = AddList(ui);
    // The list now covers the top 400 units, screen heights 1000 to 1200. A point at 1050 is 300
    // units down, on row 1; a point at 950 would be on row 2, but lies outside the visible part.
    list.Object().box = Box::Top(400);
    const auto click = [&](Vec2 point, Touch::Phase end = Touch::Phase::Ended) {
        // Both events are posted before a frame runs, so a press that begins and ends between two
        // frames must still be noticed.
        Input::Post(raw::Finger{Touch::Phase::Began, point});
        Input::Post(raw::Finger{end, point});
        stage.Frames(3);
    };
    click({270, 1050});
    click({270, 950});
    click({270, 1050}, Touch::Phase::Cancelled);
    list.Object().Add<FadeGroup>().interactable = false;
    click({270, 1050});
    // Only the first of the four clicks counts: the second is masked, the third cancelled, and the
    // fourth is blocked by the group.
    EXPECT_THAT(clicks, testing::ElementsAre(1));
}

TEST_F(UiTest, SlidersAndTogglesFollowTheFinger) {
    auto& slider = AddImage(ui, "slider", Red).Object().Add<Slider>();
    slider.Object().box = Box::Top(100, Insets::Symmetric(40, 0));
    slider.handle = slider.Object().AddChild("handle", Box::At(Align::Center, {80, 80}));
    slider.maxValue = 10;
    // With 40 units off each side the slider spans pixels 20 to 520, so 145 is (145 - 20) / 500 =
    // 0.25 of the way, or 2.5 of 10.
    stage.Tap(Vec2{145, 1175});
    EXPECT_FLOAT_EQ(slider.Value(), 2.5);
    // The handle covers pixels 125 to 165, so the press at 155 grabs it off its centre. Moving 50
    // pixels adds a tenth of the range, 1; jumping to the finger would give 3.7 instead. The
    // finger also leaves the slider's height on the way without losing it.
    stage.Drag({155, 1175}, {205, 900});
    EXPECT_FLOAT_EQ(slider.Value(), 3.5) << "the handle does not jump to the finger";

    auto& toggle = AddImage(ui, "toggle", Red).Object().Add<Toggle>();
    toggle.checkMark = AddImage(toggle.Object(), "check", Blue);
    stage.Tap("UI/toggle");
    EXPECT_EQ(stage.ColorAt({10, 10}), Blue);
    stage.Tap("UI/toggle");
    EXPECT_EQ(stage.ColorAt({10, 10}), Red);
}

TEST_F(UiTest, GroupsShareOutRoomAndFollowTheirText) {
    SceneObject& column = AddColumn(ui, "column", 10, Insets::All(40));
    column.box = Box::Top(0);
    column.Add<SizeFitter>();
    SceneObject& row = AddRow(column, "row", 20);
    const SceneObject& icon = FixSize(row.AddChild("icon"), 80, 80);
    Label& text = AddLabel(row, "text", "Short", 40, Color::White());
    Grow(text.Object());
    auto& grid = column.AddChild("grid").Add<FlowLayout>();
    grid.columns = 2;
    grid.spacing = {20, 20};
    for (const float height : {100.0F, 150.0F, 60.0F}) FixHeight(grid.Object().AddChild("cell"), height);
    stage.Frames();
    EXPECT_EQ(icon.ScreenRect(), (Rect{{20, 1140}, {60, 1180}}));
    // Inside the padding 1080 - 2 × 40 = 1000 units are left; without the icon's 80 and the gap of
    // 20, the growing text gets 900.
    EXPECT_EQ(text.Object().Size(), (Vec2{900, 50}));
    // Two columns share 1000 - 20 units, 490 each, and both cells of a line take the height of the
    // taller one, 150.
    EXPECT_EQ(grid.Object().Child(0).Size(), (Vec2{490, 150}));
    // Padding 40, row 80, gap 10, grid 150 + 20 + 60 = 230, padding 40: 400 in all.
    EXPECT_EQ(column.Height(), 400);

    // Moves the row by hand, 7 units or 3.5 pixels. The shift survives a frame because no layout
    // runs, which shows that a layout is not repeated without cause.
    row.box.position.x += 7;
    stage.Frames();
    EXPECT_EQ(icon.ScreenRect().min.x, 23.5) << "nothing changed, so nothing is laid out";
    text.text = "One\nTwo\nThree";
    stage.Frames();
    EXPECT_EQ(icon.ScreenRect().min.x, 20);
    // Three lines of 50 raise the row from 80 to 150, so the column grows by 70. The same layout
    // puts the row back in its place.
    EXPECT_EQ(column.Height(), 470);
}

TEST_F(UiTest, TextWrapsInEveryScriptWithNoMissingGlyph) {
    for (const char* text :
         {"Ein Knoten, der hält und sich leicht lösen lässt", "Узел, который держит и не ползёт",
          "もやい結びはロープの端に固定した輪を作る結び方です", "这个绳结在绳端形成一个固定的绳圈"}) {
        const Label& label = AddText(text, {300, 600});
        EXPECT_GT(Shown(label).LineCount(), 1) << text;
        EXPECT_TRUE(label.Fits()) << text;
        // Glyph index 0 is what a font draws for a character it lacks, so no run may contain it.
        for (const TextBlock::Run& run : Shown(label).Runs())
            EXPECT_FALSE(run.glyphs.glyphIndexes().contains(0)) << text;
    }
}

TEST_F(UiTest, TextThatIsTooLongShrinksOrEndsInAnEllipsis) {
    Label& label = AddText("Doppelter Spierenstich", {200, 100});
    EXPECT_FALSE(label.Fits());
    label.bestFit = true;
    EXPECT_TRUE(label.Fits());
    // The size found lies below the authored 40, so best fit shrinks the text without stopping at
    // the first small size that would do.
    EXPECT_THAT(Shown(label).Request().size, testing::AllOf(testing::Gt(30), testing::Lt(40)));

    label.bestFit = false;
    label.maxLines = 1;
    for (const bool wrap : {true, false}) {
        label.wrap = wrap;
        EXPECT_EQ(Shown(label).LineCount(), 1);
        // The box is 200 wide; one more unit is allowed for rounding. The shortened line stays
        // within it, yet Fits() is false because part of the text is not shown.
        EXPECT_LE(Shown(label).Width(), 201);
        EXPECT_FALSE(label.Fits());
    }
}

TEST(RichText, ReadsKnownTagsAndLeavesTheRest) {
    // The tags overlap: `</b>` ends bold while the colour is still open, so "c" is bold and red
    // and "d" only red. The stray `</i>` disappears, but the unknown `<rope>` stays as text, which
    // makes five spans.
    const StyledText styled = ParseRichText("a<b>b<color=#FF0000>c</b>d</color></i><rope>");
    EXPECT_EQ(styled.text, "abcd<rope>");
    // Stops the test here on a mismatch, since the lines below index into the spans.
    ASSERT_EQ(styled.spans.size(), 5);
    EXPECT_TRUE(styled.spans[2].style.bold);
    EXPECT_FALSE(styled.spans[3].style.bold);
    EXPECT_EQ(styled.spans[3].style.color, Red);
    EXPECT_FALSE(styled.spans[4].style.color);
}

TEST_F(UiTest, ATextFieldEditsByKeysClipboardAndInputMethod) {
    auto& field = AddImage(ui, "field", Blue).Object().Add<InputField>();
    field.label = AddLabel(field.Object(), "text", "", 40, Color::White());
    field.characterLimit = 12;
    QStringList submitted;
    field.onSubmit.Connect([&](const QString& text) { submitted << text; });
    // The field has no focus yet, so these keys must not reach it.
    stage.Type("ignored");
    stage.Tap("UI/field");
    // Nine characters and an emoji of two UTF-16 units make 11, within the limit of 12. One
    // backspace removes the whole emoji, and the cut of the last word leaves "reef ".
    stage.Type("reef knot😀");
    stage.Key(Qt::Key_Backspace);
    stage.Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    stage.Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(device.clipboard, "knot");

    // Text still being composed shows in the label but is not part of Text() until the input
    // method commits it.
    Input::Post(raw::Composition{"", "むすび"});
    stage.Frames();
    EXPECT_EQ(field.Text(), "reef ");
    EXPECT_EQ(field.label->text, "reef むすび");
    Input::Post(raw::Composition{"結び", ""});
    stage.Key(Qt::Key_Home);
    // Line breaks become spaces in a single-line field. It holds 7 units and has room for 5; the
    // pasted "a bc" takes 4, and the emoji would need 2, so it is left out whole.
    device.clipboard = "a\nbc😀";
    stage.Key(Qt::Key_V, Qt::ControlModifier);
    stage.Key(Qt::Key_Return);
    EXPECT_THAT(submitted, testing::ElementsAre("a bcreef 結び")) << "the limit never splits a character";
    EXPECT_FALSE(field.IsFocused());

    field.multiLine = true;
    field.SetText("ab");
    field.Focus();
    // In a multi-line field Return inserts a line break instead of submitting. The text becomes
    // "ab", "c"; Up puts the caret after "a", and Delete removes the "b".
    stage.Key(Qt::Key_Return);
    stage.Type("c");
    stage.Key(Qt::Key_Up);
    stage.Key(Qt::Key_Delete);
    EXPECT_EQ(field.Text(), "a\nc");
}

TEST_F(UiTest, OnlyWhatChangedIsPaintedAndItMatchesAFreshPicture) {
    const ScrollView& list = AddList(ui);
    Engine& engine = stage.GetEngine();
    engine.paintEveryFrame = true;
    stage.Frames();
    // Step() returns the region it repainted. With nothing changed it is empty, even though a
    // paint is asked for in every frame.
    EXPECT_TRUE(engine.Step(Stage::FrameSeconds).isEmpty());

    list.content->Find<Label>("2/title")->text = "Changed, Äjg";
    // Row 2 covers 400 to 600 units from the top, pixels 200 to 300, and the repaint must not
    // reach beyond it.
    EXPECT_TRUE(QRect(0, 200, 540, 100).contains(engine.Step(Stage::FrameSeconds).boundingRect()));
    list.content->Child(4).box.rotation = 5;
    list.content->Child(6).Destroy();
    stage.Drag({270, 450}, {270, 523});
    // Lets the glide after the drag die out, so that the later steps show the same positions.
    stage.Advance(4);
    // A deep copy, because the engine goes on painting into its own picture.
    const QImage patched = engine.Frame().copy();

    // Changing the size and changing it back forces a complete repaint, and steps of 0 seconds let
    // nothing move meanwhile. The result must match the patched picture pixel for pixel.
    Screen::SetResolution(100, 100);
    engine.Step(0);
    Screen::SetResolution(540, 1200);
    engine.Step(0);
    EXPECT_TRUE(engine.Frame() == patched);
}

struct RedToBlue : Component, MeshModifier {
    void ModifyMesh(UiMesh& mesh, const Rect& rect) const override {
        // Vertices on the left edge turn red and the others blue, so the colours blend across the
        // image. The exact comparison relies on edge vertices taking their x from the rectangle
        // itself.
        for (UiMesh::Vertex& vertex : mesh.vertices) vertex.color = vertex.position.x == rect.min.x ? Red : Blue;
    }
};

TEST_F(UiTest, ImagesAreRoundedFilledSlicedAndReshaped) {
    Image& image = AddImage(ui, "image", Red, 100);
    image.Object().box = Box::At(Align::BottomLeft, {400, 400});
    // The corner radius of 100 units is 50 pixels, so a point 3 pixels from both edges is cut off,
    // while halfway up the left edge is covered.
    EXPECT_EQ(stage.ColorAt({3, 3}), Color::Black());
    EXPECT_EQ(stage.ColorAt({3, 100}), Red);

    image.fill = Image::Fill::Radial;
    image.fillAmount = 0.25F;
    // The image is 200 pixels wide with its centre at (100, 100); a quarter of the radial fill
    // covers only the part at the top right.
    EXPECT_EQ(stage.ColorAt({130, 130}), Red);
    EXPECT_EQ(stage.ColorAt({130, 70}), Color::Black());

    image.fillAmount = 1;
    image.sprite = Sprite::Icon("favorite");
    EXPECT_EQ(stage.ColorAt({100, 100}), Red);
    EXPECT_EQ(stage.ColorAt({30, 30}), Color::Black());
    Sprite::Icon("no_such_icon");
    EXPECT_EQ(log.Take("no_such_icon"), 1);

    QImage framed(60, 60, QImage::Format_RGB32);
    framed.fill(Qt::red);
    // The temporary painter ends with this statement, so the picture is complete before it becomes
    // a texture.
    QPainter(&framed).fillRect(20, 20, 20, 20, Qt::blue);
    image.sprite = Sprite::FromTexture(Texture::Make(framed));
    image.sprite.border = Insets::All(20);
    image.fit = Image::Fit::Sliced;
    // White leaves the picture's own colours alone; the red used so far would turn its blue centre
    // black.
    image.color = Color::White();
    // A border of 20 units is 10 pixels wide on screen, so 7 is in the red frame and 13 in the
    // blue centre. Plain stretching would make the frame 67 pixels wide, and both would be red.
    EXPECT_EQ(stage.ColorAt({7, 100}), Red);
    EXPECT_EQ(stage.ColorAt({13, 100}), Blue);

    image.Object().Add<RedToBlue>();
    // Pixel 50 of 200 is a quarter of the way from red to blue.
    EXPECT_NEAR(stage.ColorAt({50, 100}).r, 0.75, 0.02);
    EXPECT_NEAR(stage.ColorAt({50, 100}).b, 0.25, 0.02);
}

}  // namespace
}  // namespace tovrel
