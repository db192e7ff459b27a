/*
 * Makes the parts that list pages share: a scroller for knot rows, and a sort bar of chips with
 * the button that folds it away.
 */
#include "app/catalogue/list_widgets.h"

namespace tovrel {
namespace {

/// Keys of the page "sort", by mode.
constexpr const char* SortKeys[]{"newest", "oldest", "type", "az", "za", "downloaded", "size", "learned"};

void ToggleActive(SceneObject& object) {
    object.SetActive(!object.IsActive());
}

}  // namespace

ScrollView& AddKnotScroll(SceneObject& parent, QString name, load_knotList& knotList) {
    ScrollView& scroll = AddScroller(parent, std::move(name));
    // Narrows the content by one gutter on each side; with the column's padding and spacing
    // cleared below, rows can use all of that width and touch each other.
    scroll.content->box.size.x = -2 * Space::Gutter;
    auto& column = *scroll.content->Get<ColumnLayout>();
    column.padding = {};
    column.spacing = 0;
    knotList.thumbnails.Watch(scroll);
    return scroll;
}

Button& AddSortChip(SortBar& bar, const QString& key, KnotSortMode mode) {
    Button& chip = AddChip(bar.Object(), "btn-sort-" + key, Words::Key("sort", key));
    // The bar colours the face, so the theme must leave it alone.
    Outline(Paint(chip.Object(), Color::White(), Image::FullyRound), Palette::Accent, 0);
    bar.AddButton(chip, mode);
    return chip;
}

SortBar& AddSortBar(SceneObject& parent, QString name, const std::vector<KnotSortMode>& modes) {
    SceneObject& chips = parent.AddChild(std::move(name));
    chips.Add<FlowLayout>().spacing = {16, 16};
    auto& bar = chips.Add<SortBar>();
    bar.selectedOutlineWidth = 6;
    // The mode's number is the index into SortKeys, so the keys must stand in the enum's order,
    // and a new mode needs one there before a bar may offer it.
    for (const KnotSortMode mode : modes) AddSortChip(bar, SortKeys[static_cast<int>(mode)], mode);
    return bar;
}

Button& AddSortToggle(SceneObject& parent, SortBar& bar) {
    Button& button = AddIconButton(parent, "btn-sorting", "sort", Palette::Text, Palette::Well);
    button.onClick.Bind(bar.Object(), "ToggleActive", &ToggleActive);
    bar.Object().SetActive(false);
    return button;
}

}  // namespace tovrel
