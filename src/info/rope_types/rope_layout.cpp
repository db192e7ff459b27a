/*
 * Places the scrolling body, evens out the tile heights and holds a scroll position while the
 * content settles. The y axis points up, so the body lies between the footer's highest edge and
 * the heading's lowest. Tiles are measured only after a layout update, as their widths and texts
 * must be current.
 */
#include "info/rope_types/rope_layout.h"

namespace tovrel {
namespace {

constexpr float LeastBodyHeight = 100;
constexpr int MostKeeperSteps = 30;
constexpr int SettledSteps = 3;
constexpr float ScrollTolerance = 0.001F;

/// The top of the footer, or of whatever visible sticks out of it.
float FooterLine(const SceneObject& footer, const SceneObject& space) {
    float line = footer.RectIn(space).max.y;
    // Disabled or fully transparent images don't push the line up.
    for (const Image* image : footer.GetAllInChildren<Image>()) {
        if (image->IsEnabled() && image->color.a > 0) line = std::max(line, image->Object().RectIn(space).max.y);
    }
    return line;
}

}  // namespace

void FitRopeTypesBody(const RopeTypesScene& scene) {
    SceneObject& body = scene.scroll->Object();
    const SceneObject& space = *body.Parent();
    const Rect safe = scene.safeRoot->RectIn(space);
    const Rect room{{safe.min.x + scene.sideMargin, FooterLine(*scene.footer, space) + scene.footerGap},
                    {safe.max.x - scene.sideMargin, scene.heading->Object().RectIn(space).min.y - scene.headerGap}};
    // If only 60 is left, the body still gets 100 and sticks out by 20 at either end, as it stays
    // centred on the room.
    const Vec2 size{room.Width(), std::max(LeastBodyHeight, room.Height())};
    body.box = Box::At(Align::Center, size, room.Center() - space.LocalRect().Center());
}

void EqualiseRopeTiles(const RopeTypesScene& scene) {
    UpdateLayout();
    std::vector<SceneObject*> tiles = scene.tileGrid->Children();
    std::erase_if(tiles, [](const SceneObject* tile) { return !tile->IsActive(); });

    float height = scene.tileMinHeight;
    for (const SceneObject* tile : tiles) {
        // With a minimum of 120, 144 from the width and 170 for the text, all tiles get 170.
        const float needed = tile->Get<ColumnLayout>()->Measure(1).preferred + scene.tileTextAllowance;
        height = std::max({height, tile->Width() * scene.tileHeightPerWidth, needed});
    }
    for (SceneObject* tile : tiles) tile->GetOrAdd<LayoutElement>().SetHeight(height);
    UpdateLayout();
}

Routine KeepScrollPosition(Ref<ScrollView> scroll, float position) {
    float lastHeight = -1;
    int stableSteps = 0;
    for (int step = 0; step < MostKeeperSteps && stableSteps < SettledSteps; ++step) {
        co_await NextFrame();
        const bool moved = std::abs(scroll->VerticalPosition() - position) > ScrollTolerance;
        // A shift at an unchanged height is taken for the reader's scrolling; one that comes with
        // a new height is undone below. The first step never stops here, as lastHeight is still
        // -1.
        if (moved && scroll->content->Height() == lastHeight) co_return;

        UpdateLayout();
        // A height that stays the same takes four steps: one to record it and three to confirm it.
        stableSteps = scroll->content->Height() == lastHeight ? stableSteps + 1 : 0;
        lastHeight = scroll->content->Height();
        scroll->SetVerticalPosition(position);
    }
}

}  // namespace tovrel
