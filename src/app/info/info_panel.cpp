#include "app/info/info_parts.h"
#include "app/player/player_page.h"
#include "frame/helpers/scroll_helpers.h"

namespace tovrel {
namespace {

constexpr float RowSpacing = 16;

/// Beside the player page: shows the button and the headings that fit the panel's state, and closes the panel when the
/// page is left, so that the next knot opens on its animation.
class InfoPanelState : public Component {
public:
    struct Section {
        Ref<SceneObject> whole;
        Ref<SceneObject> container;
        QString button;  // the button that scrolls to it, in the page's button row
    };

    Ref<SceneObject> panel, openButton, closeButton, content;
    std::vector<Section> sections;

private:
    void OnLateUpdate() override {
        openButton->SetActive(!panel->IsActive());
        closeButton->SetActive(panel->IsActive());
        for (const Section& section : sections) {
            const bool filled = section.container->ChildCount() > 0;
            section.whole->SetActive(filled);
            // A button to an empty section would scroll to nothing.
            if (SceneObject* button = content->FindDescendant(section.button)) button->SetActive(filled);
        }
    }

    void OnDisable() override { panel->SetActive(false); }
};

/// A headed part of the page. Returns the column under the heading.
SceneObject& AddSection(InfoPanelState& state, SceneObject& column, const QString& name, const QString& key,
                        const QString& button) {
    SceneObject& whole = AddColumn(column, name, Space::Gap, {.top = Space::Gutter});
    AddText(whole, "txt-heading", Words::Key("knotinfo", key), Style::Heading);
    SceneObject& container = AddColumn(whole, "container", RowSpacing);
    state.sections.push_back({whole, container, button});
    return container;
}

/// Two buttons that scroll down to the last two sections.
SceneObject& BuildButtonSection(ScrollView& scroll, const load_knotinfo& info) {
    auto& scroller = scroll.Object().Add<scrollOnButtonClick>();
    scroller.scrollRect = scroll;
    scroller.content = scroll.content;
    scroller.scrollDuration = 0.3F;

    SceneObject& row = Scene::Templates().AddChild("info-buttons");
    RowLayout& layout = MakeRow(row, Space::Gap, {.top = Space::Tight});
    layout.equalLengths = layout.fillAcross = true;
    const auto add = [&](const QString& name, const QString& key, const SceneObject& container) {
        Button& button = AddTextButton(row, name, Words::Key("knotinfo", key), Emphasis::Secondary);
        button.onClick.Bind(scroller, "ScrollToAndHighlight", &scrollOnButtonClick::ScrollToAndHighlight,
                            Ref<SceneObject>(container.Parent()));
    };
    add("btn-usecases", "btn_usecase", *info.useCaseContainer);
    add("btn-similar", "btn_similar", *info.similarKnotContainer);
    return row;
}

SceneObject& AddPanelButton(const PlayerPage& player, const QString& name, const QString& key, const QString& icon) {
    Button& button = AddTextButton(player.infoActions, name, Words::Key("knotinfo", key), Emphasis::Secondary, icon);
    FitLines(*button.Object().Find<Label>("Text"));
    return button.Object();
}

void AddKeepButtons(const PlayerPage& player, load_knotinfo& info) {
    // In one colour for both themes, which leaves the colouring to the page.
    info.outsidefavoriteButton = AddIconButton(player.keepActions, "btn-favorites", "favorite", Color::White());
    info.outsidefavoriteButtonImage = info.outsidefavoriteButton->targetGraphic;
    info.outsidemyListButton = AddIconButton(player.keepActions, "btn-mylist", "playlist_add", Color::White());
    info.outsidemyListButtonImage = info.outsidemyListButton->targetGraphic;
}

}  // namespace

SceneObject& BuildInfoPanel(const PlayerPage& player, load_knotinfo& info) {
    SceneObject& panel = player.infoLayer.AddChild("pnl-knotinfo");
    panel.SetActive(false);
    panel.Add<DismissOnBack>();
    Paint(panel, Palette::Ground);
    player.viewer.knotInfoPanel = panel;

    auto& state = player.page.Add<InfoPanelState>();
    state.panel = panel;
    state.openButton = AddPanelButton(player, "btn-info", "lbl_about", "info");
    state.closeButton = AddPanelButton(player, "btn-animation", "btn_animation", "play_arrow");
    state.closeButton->SetActive(false);
    Shows(*state.openButton->Get<Button>(), panel);
    Hides(*state.closeButton->Get<Button>(), panel);
    AddKeepButtons(player, info);

    // The player's header stays in view above the panel, and shows the same two lines.
    SceneObject& title = panel.AddChild("title");
    title.SetActive(false);
    info.KnotName = AddText(title, "txt-name", Words::Plain());
    info.abokText = AddText(title, "txt-abok", Words::Plain());

    ScrollView& scroll = AddScroller(panel, "Scroll View");
    scroll.content->Get<ColumnLayout>()->padding.top = Space::Gutter;
    info.contentParent = AddColumn(*scroll.content, "content", RowSpacing);
    info.useCaseContainer = AddSection(state, *scroll.content, "use-cases", "btn_usecase", "btn-usecases");
    info.similarKnotContainer = AddSection(state, *scroll.content, "similar-knots", "btn_similar", "btn-similar");
    state.content = info.contentParent;
    info.buttonSectionPrefab = BuildButtonSection(scroll, info);

    info.loadStatusText = AddText(panel, "txt-data-load-status", Words::Plain());
    info.loadingPanel = AddSpinner(panel, "loading").Object();
    info.loadingPanel->box.position.y = 140;
    info.loadStatusText->Object().SetActive(false);
    info.loadingPanel->SetActive(false);
    return panel;
}

}  // namespace tovrel
