/*
 * Builds the scene's skeleton and gives later builders the means to add pages, tabs, menu entries
 * and guides to it. `BuildShell` makes the services first, then the layers of the interface, and
 * returns references to them all in a `Shell`. Pages start hidden and are opened through the
 * navigation component. Entries may be added in any order, since `TakePlace` sorts them.
 */
#include "app/frame/shell.h"

#include "app/frame/shell_parts.h"
#include "frame/display/screen_fit.h"
#include "frame/helpers/scroll_helpers.h"

namespace tovrel {
namespace {

// Shared by `screens` and by pages placed directly in the container, so both fill the same area.
const Insets BetweenBars{.top = Space::TopBar, .bottom = Space::BottomBar};

struct EntryPlace : Component {
    int place = 0;
};

SceneObject& AddHiddenPanel(SceneObject& parent, QString name, const Box& box) {
    SceneObject& panel = parent.AddChild(std::move(name), box);
    panel.SetActive(false);
    return panel;
}

}  // namespace

Shell BuildShell() {
    // First in the scene, so that the services wake before the pages and a search finds them at once.
    SceneObject& systems = Scene::Root().AddChild("Systems");
    const FrameServices services = BuildServices(systems.AddChild("Frame"));

    SceneObject& ui = Canvas::Create("UI");
    ui.Add<CanvasScalerByScreen>();
    Paint(ui, Palette::Ground).hitTestable = false;
    SceneObject& container = ui.AddChild("screencontainer");
    container.Add<SafeAreaScaler>();
    SceneObject& screens = container.AddChild("screens", Box::Fill(BetweenBars));
    // Made after the container, so it is drawn over the bars and the pages.
    SceneObject& menu = BuildMenu(ui);

    // The values are evaluated in the order written, which also stacks the layers: overlays are
    // created after the menu, and notices after the overlays. Reordering them would change what
    // covers what.
    const Shell shell{services,
                      systems,
                      container,
                      screens,
                      BuildTopBar(container, services.navigation, menu),
                      BuildBottomBar(container),
                      menu,
                      ui.AddChild("overlays"),
                      ui.AddChild("notices"),
                      BuildHome(screens.AddChild("pnl-home"))};
    // Wired only now, as the home panel is the last part to be built.
    shell.navigation.homePanel = shell.home.panel;
    shell.home.pager.disableSwipeWhenActive = menu;
    shell.AddTab(TabPlace::Home, "btn-home", "home", Words::Key("nav", "Home"), shell.home.panel);
    return shell;
}

SceneObject& Shell::AddPage(QString name) const {
    return AddHiddenPanel(screens, std::move(name), {});
}

SceneObject& Shell::AddContainerPage(QString name) const {
    SceneObject& page = AddHiddenPanel(container, std::move(name), Box::Fill(BetweenBars));
    // Moves the page to just before the top bar, so that it lies above `screens` but the bar is
    // still drawn over it.
    page.SetSiblingIndex(topBar.SiblingIndex());
    return page;
}

ScrollPage Shell::AddScrollPage(QString name, const Words& title) const {
    SceneObject& page = AddPage(std::move(name));
    ScrollView& scroll = AddScroller(page, "Scroll View");
    page.Add<resetscrollview>().scrollRect = scroll;
    scroll.content->Get<ColumnLayout>()->padding.top = Space::Gutter;
    return {page, scroll, *scroll.content, AddText(*scroll.content, "txt-title", title, Style::Title)};
}

Button& Shell::Opens(Button& button, SceneObject& page) const {
    // Binds a `Ref`, as the handler outlives this call.
    button.onClick.Bind(navigation, "OpenPanel", &backfeature::OpenPanel, Ref<SceneObject>(page));
    return button;
}

Button& Shell::AddGuide(GuidePlace place, QString name, const QString& icon, const Words& title,
                        const Words& hint) const {
    Button& card = AddLinkCard(home.guides, std::move(name), icon, title, hint);
    TakePlace(card.Object(), static_cast<int>(place));
    return card;
}

// Puts the entry before the first sibling with a higher place. With 0 and 3 present, a 2 goes
// before the 3; a second 3 stays behind the first. Siblings without a place, such as the menu's
// header, are passed over, and if none is higher the entry stays last.
void TakePlace(SceneObject& entry, int place) {
    entry.Add<EntryPlace>().place = place;
    for (const SceneObject* sibling : entry.Parent()->Children()) {
        const auto* other = sibling->Get<EntryPlace>();
        // Returning at once also ends the walk over the children, whose order this call has just
        // changed.
        if (other && other->place > place) return entry.SetSiblingIndex(sibling->SiblingIndex());
    }
}

}  // namespace tovrel
