/*
 * Builds the dialog that adds a knot to one of the user's lists, and wires it to load_knotList.
 * BuildAddToListDialog stores the parts in knotList.listPanel, where the catalogue code finds the
 * root, the entry template, the hint, the scroll content and the name field. Submitting the name
 * and pressing the button beside it both call CreateNewCustomList.
 */
#include "app/catalogue/catalogue_parts.h"

namespace tovrel {
namespace {

/// Makes a scroll view as high as its content, up to a limit.
class HugContent : public Component {
    static constexpr float MostHeight = 680;

    // Set again at each late update, so that the height follows entries that come and go: content
    // of 300 gives 300, while 900 gives 680 and the rest is scrolled. The component needs a
    // ScrollView on its own object.
    void OnLateUpdate() override {
        const float wanted = std::min(Object().Get<ScrollView>()->content->Height(), MostHeight);
        Object().GetOrAdd<LayoutElement>().SetHeight(wanted);
    }
};

SceneObject& BuildListButtonTemplate() {
    SceneObject& entry = AddRow(Scene::Templates(), "btn-list", Space::Gap, Insets::Symmetric(32, 28));
    Paint(entry, Palette::Well, Space::Radius);
    MakeButton(entry);
    AddIcon(entry, "icon", "list_alt", Palette::Accent);
    Label& name = AddText(entry, "Text", Words::Plain());
    name.maxLines = 3;
    Grow(name.Object());
    AddIcon(entry, "deleteicon", "remove_circle_outline", Palette::Danger);
    return entry;
}

InputField& AddNewListLine(SceneObject& body, load_knotList& knotList) {
    SceneObject& line = AddRow(body, "newlist", 16);
    InputField& name = AddTextField(line, "inp-name", "Name of a new list");
    // The limit comes from the store, so that the field and the store agree on the longest name.
    name.characterLimit = KnotListStore::LongestListName;
    Grow(name.Object());
    name.onSubmit.Bind(knotList, "CreateNewCustomList", &load_knotList::CreateNewCustomList);
    AddIconButton(line, "btn-create", "add", Palette::OnGold, Palette::Gold)
        .onClick.Bind(knotList, "CreateNewCustomList", &load_knotList::CreateNewCustomList);
    return name;
}

}  // namespace

void BuildAddToListDialog(const Shell& shell, load_knotList& knotList) {
    const Dialog dialog = AddDialog(shell.overlays, "pnl-addtolist", "Add to a list");
    AddToListPanel& panel = knotList.listPanel;
    panel.myListPanel = dialog.root;
    panel.myListButtonPrefab = BuildListButtonTemplate();
    panel.noListsHint =
        AddText(dialog.body, "txt-nolists", "You have no lists yet. Name one below, then tap it to add this knot.",
                Style::Body, Palette::Muted)
            .Object();

    ScrollView& lists = AddScrollView(dialog.body, "Scroll View", 1, Space::Tight);
    lists.Object().Add<HugContent>();
    panel.myListContentParent = lists.content;
    panel.newListInputField = AddNewListLine(dialog.body, knotList);

    // Relies on AddDialog having put a DismissOnBack on the root, as the pointer is not checked.
    auto& dismissal = *dialog.root.Get<DismissOnBack>();
    // The close button goes through Dismiss too, so this one binding serves it. std::nullopt
    // stands for no knot.
    dismissal.onDismiss.Bind(knotList, "ShowMyListPanel", &load_knotList::ShowMyListPanel, std::nullopt);
    AddTextButton(dialog.actions, "btn-close", Words::Key("action", "Cancel"), Emphasis::Secondary)
        .onClick.Bind(dismissal, "Dismiss", &DismissOnBack::Dismiss);
}

}  // namespace tovrel
