/*
 * Builds the page that shows numbered points on a drawing of a tarp above a scrolling list of
 * knots. One TarpInteractiveScene on the page gets the labels, the list's content and the
 * navigation, and decides what happens. Taps reach it through the hotspot components, the tutorial
 * button and the guide, which calls the scene's `Open` instead of showing the page directly.
 */
#include "app/catalogue/list_widgets.h"
#include "app/info/info_parts.h"
#include "frame/addresses.h"
#include "info/tarp/tarp_scene.h"
#include "info/tarp/tarp_scene_copy.h"
#include "player/interactive_image_zoom.h"

namespace tovrel {
namespace {

/// The drawing's own size, and where its numbers go, from its top left corner.
constexpr Vec2 PictureSize{1000, 720};
constexpr Vec2 Hotspots[]{{200, 172}, {772, 154}};

// `centre` counts y downwards from the picture's top, while the box's offset counts it upwards and
// places the target's corner. For {200, 172} and a target of 140, the offset is {200 - 70, 70 -
// 172} = {130, -102}.
void AddHotspot(SceneObject& picture, TarpInteractiveScene& scene, int point, Vec2 centre) {
    constexpr Vec2 Target{140, 140};
    SceneObject& spot =
        picture.AddChild("btn-point" + QString::number(point),
                         Box::At(Align::TopLeft, Target, {centre.x - Target.x / 2, Target.y / 2 - centre.y}));
    auto& hotspot = spot.Add<TarpSceneHotspot>();
    hotspot.scene = scene;
    hotspot.point = point;
    // This gives the spot a clear image that takes taps over all 140 units; the smaller disc then
    // becomes the graphic that shows the press.
    Button& button = MakeButton(spot);
    button.onClick.Bind(hotspot, "Select", &TarpSceneHotspot::Select);

    Image& disc = Paint(spot.AddChild("disc", Box::At(Align::Center, {92, 92})), Palette::Gold, Image::FullyRound);
    button.targetGraphic = Outline(disc, Color::White(), 5);
    Centered(AddText(spot, "Text", Words::Plain(QString::number(point)), {46, Font::Bold}, Palette::OnGold));
}

void AddDrawing(SceneObject& parent, TarpInteractiveScene& scene) {
    SceneObject& slot = FixHeight(parent.AddChild("scene"), PictureSize.y);
    SceneObject& window = slot.AddChild("window", Box::At(Align::Center, PictureSize));
    window.Add<ClipMask>();
    Image& drawing = AddPicture(window, "picture", Sprite::FromResource("art/tarp-scene"));
    drawing.cornerRadius = Space::Radius;
    drawing.hitTestable = true;
    drawing.Object().Add<interactiveimagezoom>();
    int point = 0;
    // The points are children of the drawing, not of the window, so they keep their places on it
    // when it moves or grows. Their numbers start at 1.
    for (const Vec2 centre : Hotspots) AddHotspot(drawing.Object(), scene, ++point, centre);
}

void AddTutorialButton(SceneObject& parent, TarpInteractiveScene& scene) {
    SceneObject& slot = FixHeight(parent.AddChild("tutorial"), Space::Touch);
    // The face starts without a width of its own; `copy` gets the limits for it, 640 and the
    // picture's 1000. The slot around it holds its place in the column.
    SceneObject& face = slot.AddChild("btn-tutorial", Box::At(Align::Center, {0, Space::Touch}));
    auto& copy = face.Add<TarpSceneCopy>();
    Paint(face, copy.brandedFace, Image::FullyRound);
    MakeButton(face).onClick.Bind(scene, "OpenTutorial", &TarpInteractiveScene::OpenTutorial);
    copy.label = Centered(AddText(face, "Text", Words::Plain(), Style::Strong, copy.brandedLabel));
    copy.key = "tutorial";
    // Must follow the line that sets `label`, whose first font it keeps.
    copy.latinFont = copy.label->font;
    copy.face = face;
    copy.brandedAction = true;
    copy.minWidth = 640;
    copy.maxWidth = PictureSize.x;
}

}  // namespace

void BuildTarpPage(const Shell& shell, load_knotList& knotList) {
    SceneObject& page = shell.AddPage("pnl-tarp");
    MakeColumn(page, Space::Gap, {.top = Space::Gutter});
    auto& scene = page.Add<TarpInteractiveScene>();
    scene.catalogue = knotList;
    scene.navigation = shell.navigation;

    SceneObject& top = AddColumn(page, "top", Space::Gap, Insets::Symmetric(Space::Gutter, 0));
    scene.landingLabel = FitLines(AddText(top, "txt-title", Words::Plain(), Style::Title));
    AddDrawing(top, scene);
    // While the video's address is a placeholder, the button is not made at all.
    if (!Addresses::IsPlaceholder(Addresses::Current().tarpVideo)) AddTutorialButton(top, scene);
    scene.selectionLabel = AddText(top, "txt-selection", Words::Plain(), Style::Strong);
    scene.selectionLatinFont = scene.selectionLabel->font;
    scene.gestureLabel =
        AddText(AddCard(top, "hint", Palette::Well), "Text", Words::Plain(), Style::Caption, Palette::Muted);
    scene.content = AddKnotScroll(page, "Scroll View", knotList).content;

    Button& guide = shell.AddGuide(GuidePlace::Tarp, "btn-tarp", "forest", "Pitch a tarp", "See which knot goes where");
    guide.onClick.Bind(scene, "Open", &TarpInteractiveScene::Open);
}

}  // namespace tovrel
