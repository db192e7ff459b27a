/*
 * Builds the list page from the top down: heading, search field with sort bar, and a scroller with
 * the messages laid over its viewport. Each step stores its widgets in knotList. The order
 * matters, since the scroller is bound to the search field and the sort bar that an earlier step
 * has stored, and the row template must already be in knotList when the page is returned.
 */
#include "app/catalogue/catalogue_parts.h"
#include "app/catalogue/list_widgets.h"
#include "app/catalogue/retry_cue.h"
#include "catalogue/page/headings.h"

namespace tovrel {
namespace {

/// Shows `target` only while `source` has something to say.
class ShownWithText : public Component {
public:
    ShownWithText(Label& source, SceneObject& target) : source_(source), target_(target) {}

private:
    // Asked again at every late update, so whoever changes the text need not tell this component.
    void OnLateUpdate() override { target_->SetActive(!source_->text.isEmpty()); }

    Ref<Label> source_;
    Ref<SceneObject> target_;
};

/// Returns the row for the heading's buttons.
SceneObject& AddHeading(SceneObject& header, load_knotList& knotList) {
    SceneObject& line = AddRow(header, "heading", Space::Gap);
    line.Add<LayoutElement>().minimum.y = Space::Touch;
    SceneObject& texts = Grow(AddColumn(line, "texts", 4));
    Label& title = FitLines(AddText(texts, "txt-title", Words::Plain(), Style::Title), 2);
    Label& description = AddText(texts, "txt-description", Words::Plain(), Style::Caption, Palette::Muted);
    knotList.label = title;

    auto& descriptions = texts.Add<titledescriptions>();
    descriptions.categoryLabel = title;
    descriptions.descriptionLabel = description;
    // The component sits on the column around the description, not on the label that it hides.
    texts.Add<ShownWithText>(description, description.Object());
    return AddRow(line, "actions");
}

InputField& AddSearchField(SceneObject& line) {
    InputField& field = AddTextField(line, "inp-search", "Name, use or ABOK number", "search");
    Box& textBox = field.label->Object().box;
    // Ends the text one touch width before the right edge, where the clear button lies; the other
    // offsets stay as they were.
    textBox.SetOffsets(textBox.OffsetMin(), {-Space::Touch, textBox.OffsetMax().y});

    Button& clear = AddIconButton(field.Object(), "btn-clear", "close", Palette::Muted);
    clear.Object().box = Box::At(Align::Right, {Space::Touch, Space::Touch});
    clear.onClick.Bind(field, "SetText", &InputField::SetText, QString());
    Grow(field.Object()).Add<ShownWithText>(*field.label, clear.Object());
    return field;
}

void AddSearchAndSort(SceneObject& header, load_knotList& knotList) {
    using enum KnotSortMode;
    SceneObject& line = AddRow(header, "search", 16);
    knotList.searchInput = AddSearchField(line);
    // The chips appear in the order given here, which is free to differ from that of the enum.
    knotList.sortBar = AddSortBar(
        header, "pnl-sort", {AlphabeticalAZ, AlphabeticalZA, Newest, Oldest, Type, LearnedFirst, Downloaded3D, Size});
    AddSortToggle(line, *knotList.sortBar);
}

/// Each of these lies over the rows, around a line of text at the middle.
void AddMessages(SceneObject& viewport, load_knotList& knotList) {
    const auto above = [](SceneObject& object, float height) -> SceneObject& {
        object.box.position.y = height;
        return object;
    };
    SceneObject& spinner = above(AddSpinner(viewport, "pnl-loading").Object(), 140);
    spinner.SetActive(false);
    // Both fields hold the same spinner, so hiding it through one hides it for the other too.
    knotList.status.loadingPanel = knotList.loadingSpinner = spinner;
    knotList.status.loadStatusText = AddText(viewport, "txt-data-load-status", Words::Plain());
    AddRetryCue(*knotList.status.loadStatusText);

    // Badge and hint are children of this label, so one SetActive shows or hides the whole
    // message. The label is 80 high and the hint starts 96 below its top, which leaves 16 between
    // them.
    Label& nothing = Centered(AddText(viewport, "txt-no-search-results", Words::Plain(), Style::Heading));
    nothing.Object().box = Box::At(Align::Center, {880, 80}, {0, 200});
    above(AddBadge(nothing.Object(), "badge", "search_off", 216).Object(), 190);
    Label& hint =
        AddText(nothing.Object(), "txt-hint", "Check the spelling, try a shorter word, or look in the complete list.",
                Style::Body, Palette::Muted);
    hint.align = Align::Top;
    hint.Object().box = Box::Top(240, {.top = 96});
    nothing.Object().SetActive(false);
    knotList.status.noSearchResultsText = nothing;
}

}  // namespace

CataloguePages BuildListPage(const Shell& shell, load_knotList& knotList) {
    SceneObject& page = shell.AddPage("pnl-knotlist");
    MakeColumn(page);
    SceneObject& header = AddColumn(page, "header", 20, Insets::Symmetric(Space::Gutter, Space::Gap));
    SceneObject& actions = AddHeading(header, knotList);
    AddSearchAndSort(header, knotList);

    ScrollView& scroll = AddKnotScroll(page, "Scroll View", knotList);
    knotList.view.knotScrollRect = scroll;
    knotList.view.contentParent = scroll.content;
    AddMessages(scroll.Viewport(), knotList);
    // A new query or order starts with its best knot.
    knotList.searchInput->onValueChanged.Bind(scroll, "SetVerticalPosition", &ScrollView::SetVerticalPosition, 1.0F);
    knotList.sortBar->onChosen.Bind(scroll, "SetVerticalPosition", &ScrollView::SetVerticalPosition, 1.0F);

    Button& tab =
        shell.AddTab(TabPlace::Knots, "btn-completeList", "format_list_bulleted", Words::Key("nav", "Knots"), page);
    // The tab also calls ResetList. The home tiles open this page without that call and bind a
    // filter of their own.
    tab.onClick.Bind(knotList, "ResetList", &load_knotList::ResetList);
    return {knotList, *knotList.rows.knotPrefab, page, actions};
}

}  // namespace tovrel
