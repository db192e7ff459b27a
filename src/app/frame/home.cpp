/*
 * Builds the home panel: a row of tabs above a pager with the pages for categories, types and
 * guides. A tab's click snaps the pager to its page, and `PagerTabs` colours the captions from the
 * pager's current index. Captions, indicators and pages are matched by position alone, so they
 * must be added together and in the same order.
 */
#include "app/frame/shell_parts.h"

namespace tovrel {
namespace {

// Used for the row's height and for the pager's top inset, so the two meet without a gap or an
// overlap.
constexpr float TabsHeight = 124;

/// Lights the caption of the pager's current page.
class PagerTabs : public Component {
public:
    Ref<homepageswitcher> pager;
    std::vector<Ref<Label>> captions;

private:
    // Follows the pager's index every frame, so a swipe moves the light just as a click does.
    void OnLateUpdate() override {
        for (int index = 0; index < std::ssize(captions); ++index) {
            captions[index]->color = (index == pager->currentIndex ? Palette::Accent : Palette::Muted).Now();
        }
    }
};

homepageswitcher& AddPager(SceneObject& panel) {
    ScrollView& host = AddScrollView(panel, "pager", 0);
    host.Object().box = Box::Fill({.top = TabsHeight});
    auto& strip = *host.content->Get<RowLayout>();
    // The row leaves the pages' widths alone and only stretches them to the strip's height.
    strip.sizeWidths = false;
    strip.fillAcross = true;
    // The wheel would leave the strip between two pages.
    host.wheelSensitivity = 0;

    auto& pager = host.Object().Add<homepageswitcher>();
    pager.parentScrollRect = host;
    pager.content = host.content;
    pager.activeColor = Palette::Gold;
    pager.inactiveColor = Color::Clear();
    pager.activeWidth = 180;
    pager.indicatorHeight = 8;
    return pager;
}

/// Adds a page with its tab, and returns the page's column.
SceneObject& AddPagerPage(PagerTabs& tabs, const QString& name, const Words& caption) {
    homepageswitcher& pager = *tabs.pager;
    SceneObject& tab = tabs.Object().AddChild("btn-" + name);
    // The child count is read before the page is added, so it equals the new page's index: 0 for
    // the first, then 1 and 2. Read after `AddScroller`, it would point one page too far.
    MakeButton(tab).onClick.Bind(pager, "SnapToIndex", &homepageswitcher::SnapToIndex, pager.content->ChildCount());
    Label& label = Centered(FitLines(AddText(tab, "Text", caption, Style::Strong, Palette::Brass)));
    label.Object().box = Box::Fill(Insets::All(Space::Tight));
    tabs.captions.emplace_back(label);
    pager.indicators.emplace_back(Paint(tab.AddChild("indicator", Box::At(Align::Bottom, {})), Color::Clear(), 4));

    SceneObject& column = *AddScroller(*pager.content, "page-" + name).content;
    column.Get<ColumnLayout>()->padding.top = Space::Gutter;
    return column;
}

}  // namespace

HomeSlots BuildHome(SceneObject& panel) {
    SceneObject& row = panel.AddChild("tabs", Box::Top(TabsHeight));
    Paint(row, Palette::Bar);
    RowLayout& layout = MakeRow(row, 0, Insets::Symmetric(Space::Gap, 0));
    layout.equalLengths = layout.fillAcross = true;
    auto& tabs = row.Add<PagerTabs>();
    // Must be set before the first `AddPagerPage`, which reaches the pager through `tabs`.
    tabs.pager = AddPager(panel);

    SceneObject& first = AddPagerPage(tabs, "categories", Words::Key("nav", "Categories"));
    SceneObject& recent = AddColumn(first, "recent", Space::Gap);
    recent.SetActive(false);
    // A braced list is evaluated from left to right, so "types" becomes page 1 and "guides" page
    // 2. The values must also follow the order of the members of `HomeSlots`.
    return {panel,
            *tabs.pager,
            recent,
            AddColumn(first, "tiles", Space::Gap),
            AddPagerPage(tabs, "types", Words::Key("nav", "Types")),
            AddPagerPage(tabs, "guides", Words::Key("nav", "Resources"))};
}

}  // namespace tovrel
