/*
 * Fills the two grids of the home pager with one tile for each category and type in the manifest.
 * A tile starts with the manifest's count, then recounts its knots from the catalogue each time
 * that is rebuilt, and hides itself when there are none. A tap opens the list page, empties the
 * search and filters by the tile's caption. The list page must be built first, because the tiles
 * bind to its search field.
 */
#include "app/catalogue/catalogue_parts.h"
#include "app/catalogue/group_icons.h"
#include "catalogue/search/knot_order.h"
#include "frame/text/locale_text.h"
#include "model/content_manifest.h"

namespace tovrel {
namespace {

using Group = CatalogueManifest::Group;

/// A category or a type on the home pager. It is offered only while it holds knots.
class GroupTile : public Component {
public:
    QString englishName;
    // Picks which of a knot's lists the tile counts by; type tiles switch it to the types.
    QStringList KnotData::*groups = &KnotData::category;
    Ref<Label> caption;
    Ref<Label> count;
    /// Shows one of the group's knots, if the tile has no icon.
    Ref<Image> picture;

    void ShowCount(qsizetype knots) const {
        count->text = QString::number(knots);
        Object().SetActive(knots > 0);
    }

    void Follow(load_knotList& knotList) const {
        // The name is compared with those in the knots, so it is first put into the catalogue's
        // current language.
        const QString name = LocaleText::For(knotList.CurrentLanguage(), englishName);
        // A list of its own, because it is thinned out and sorted below.
        KnotList members = knotList.AllKnots();
        std::erase_if(members, [&](const KnotData& knot) { return !(knot.*groups).contains(name); });
        ShowCount(std::ssize(members));
        // Without members there is no front() to show; the tile is hidden by now and keeps the
        // picture it had.
        if (!picture || members.empty()) return;

        // The lowest numbers are the classics, and a knot stands best for its first type, above all its only one.
        SortKnots(members, KnotSortMode::Oldest, {});
        // The pairs compare by place first, then by number of groups. For tile B, a knot with only
        // B gives (0, 1) and comes before one with B and C at (0, 2) or with A and B at (1, 2).
        // Being stable, the sort keeps the earlier order among equals.
        std::ranges::stable_sort(members, {}, [&](const KnotData& knot) {
            return std::pair((knot.*groups).indexOf(name), (knot.*groups).size());
        });
        knotList.BindKnotThumbnail(*picture, members.front());
    }
};

SceneObject& AddGrid(SceneObject& parent) {
    SceneObject& grid = parent.AddChild("grid");
    auto& flow = grid.Add<FlowLayout>();
    flow.columns = 2;
    flow.spacing = {Space::Gap, Space::Gap};
    return grid;
}

/// The caption fills the foot of a card whose head is `headHeight` high and left to the caller.
GroupTile& AddTile(SceneObject& grid, const Group& group, float headHeight) {
    constexpr float Padding = 28;
    constexpr float CaptionHeight = 92;
    SceneObject& card = AddSurface(grid, QString("btn-") + group.key, Palette::Card).Object();
    // A category tile is 132 + 92 + 28 = 252 high, a type tile 244 + 92 + 28 = 364.
    MakeButton(FixHeight(card, headHeight + CaptionHeight + Padding));

    auto& tile = card.Add<GroupTile>();
    tile.englishName = group.name;
    tile.caption = FitLines(AddText(card, "Text", Words::Phrase(group.name), {34, Font::SemiBold}), 2);
    tile.caption->Object().box = Box::Bottom(CaptionHeight, {Padding, 0, Padding, Padding / 2});
    tile.count = AddText(card, "txt-count", Words::Plain(), Style::Small, Palette::Muted);
    tile.count->align = Align::TopRight;
    tile.count->Object().box = Box::At(Align::TopRight, {120, 48}, {-Padding - 4, -Padding});
    tile.ShowCount(group.knotCount);
    return tile;
}

GroupTile& AddCategoryTile(SceneObject& grid, const Group& group) {
    GroupTile& tile = AddTile(grid, group, 132);
    AddBadge(tile.Object(), "badge", CategoryIcon(group.key)).Object().box =
        Box::At(Align::TopLeft, {Space::Touch, Space::Touch}, {24, -24});
    return tile;
}

GroupTile& AddTypeTile(SceneObject& grid, const Group& group) {
    GroupTile& tile = AddTile(grid, group, 244);
    tile.groups = &KnotData::types;
    SceneObject& well = AddSurface(tile.Object(), "ImageMask", Palette::Well, Space::Radius - 8).Object();
    well.box = Box::Top(236, Insets::All(14));
    // The well is added last but belongs before the caption and the count, whose corner it shares.
    well.SetSiblingIndex(0);
    tile.picture = AddPicture(well, "Image", {});
    return tile;
}

/// Opens the list page with an empty search; the caller binds the filter.
Button& Connect(const Shell& shell, const CataloguePages& catalogue, GroupTile& tile) {
    load_knotList& knotList = catalogue.knotList;
    knotList.CatalogueRebuilt.Connect(tile, [&tile, &knotList] { tile.Follow(knotList); });
    Button& button = shell.Opens(*tile.Object().Get<Button>(), catalogue.listPage);
    button.onClick.Bind(*knotList.searchInput, "SetText", &InputField::SetText, QString());
    return button;
}

}  // namespace

void BuildHomeTiles(const Shell& shell, const CataloguePages& catalogue) {
    load_knotList& knotList = catalogue.knotList;
    SceneObject& categories = AddGrid(shell.home.categories);
    for (const Group& group : CatalogueManifest::Categories) {
        GroupTile& tile = AddCategoryTile(categories, group);
        Signal<>& onClick = Connect(shell, catalogue, tile).onClick;
        // Only categories also hand their caption to setlabeltobe; it is bound before the filter.
        onClick.Bind(knotList, "setlabeltobe", &load_knotList::setlabeltobe, tile.caption);
        onClick.Bind(knotList, "FilterByType", &load_knotList::FilterByType, tile.caption);
    }

    SceneObject& types = AddGrid(shell.home.types);
    for (const Group& group : CatalogueManifest::Types) {
        GroupTile& tile = AddTypeTile(types, group);
        Connect(shell, catalogue, tile)
            .onClick.Bind(knotList, "FilterByType2", &load_knotList::FilterByType2, tile.caption);
    }
}

}  // namespace tovrel
