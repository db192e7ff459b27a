/*
 * Puts the recently viewed strip on the home page and connects it to what changes it. Knots arrive
 * from taps on rows and from the player's own stepping, and both are recorded and then drawn. A
 * rebuilt catalogue or a reset list updates the strip without recording anything.
 */
#include "app/collections/collection_parts.h"
#include "collections/recently_viewed.h"
#include "frame/navigation/home_page_switcher.h"

namespace tovrel {

void BuildRecentStrip(const Shell& shell, load_knotList& knotList, const PlayerPage& player) {
    shell.home.recent.SetActive(true);
    // The component sits on the holder and not on the section inside it, so hiding the section
    // leaves the component's own object active.
    auto& recent = shell.home.recent.Add<recentlyviewed>();
    SceneObject& section = AddColumn(shell.home.recent, "pnl-recent");
    SceneObject& heading = AddRow(section, "heading");
    Grow(AddText(heading, "txt-title", "Recently viewed", Style::Heading).Object());

    auto& stepper = section.Add<StripStepper>();
    stepper.backButton = AddIconButton(heading, "btn-previous", "chevron_left");
    stepper.backButton->onClick.Bind(recent, "ScrollBack", &recentlyviewed::ScrollBack);
    stepper.forwardButton = AddIconButton(heading, "btn-next", "chevron_right");
    stepper.forwardButton->onClick.Bind(recent, "ScrollForward", &recentlyviewed::ScrollForward);
    stepper.scrollRect = AddScrollView(section, "Scroll View", 0, Space::Gap);
    // Exactly one small card high, since the strip scrolls sideways only.
    FixHeight(stepper.scrollRect->Object(), SmallCardSize.y);
    shell.home.pager.otherScrollRects.emplace_back(stepper.scrollRect);

    recent.knotListManager = knotList;
    recent.stepper = stepper;
    recent.section = section;
    recent.contentParent = stepper.scrollRect->content;
    // AddSmallCard emits RowTapped as well, so opening a knot from the strip also passes through
    // the handlers below.
    recent.knotPrefab = AddSmallCard(Scene::Templates(), {"btn-recent", "KnotText", "Thumbnail", "knotID"},
                                     Palette::Card, knotList, player);

    // Recording is bound ahead of drawing, here and for the player; in the opposite order the
    // strip would be drawn without the knot just opened.
    knotList.rows.RowTapped.Bind(recent, "AddToRecentlyViewed", &recentlyviewed::AddToRecentlyViewed);
    knotList.rows.RowTapped.Bind(recent, "PopulateRecentlyViewedUI", &recentlyviewed::PopulateRecentlyViewedUI);
    // A knot reached with the player's arrows has been viewed as surely as one tapped in a list.
    player.viewer.onOpenedByIndex.Bind(recent, "AddToRecentlyViewed", &recentlyviewed::AddToRecentlyViewed);
    player.viewer.onOpenedByIndex.Bind(recent, "PopulateRecentlyViewedUI", &recentlyviewed::PopulateRecentlyViewedUI);
    knotList.CatalogueRebuilt.Bind(recent, "PopulateRecentlyViewedUI", &recentlyviewed::PopulateRecentlyViewedUI);
    knotList.ListReset.Bind(recent, "RefreshRecentlyViewedUI", &recentlyviewed::RefreshRecentlyViewedUI);
}

}  // namespace tovrel
