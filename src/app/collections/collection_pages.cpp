/*
 * Builds the favourites page, the lists in its side panel and the recent strip, and supplies the
 * small picture card that the list cards and the strip share. The favourites page comes first
 * because the lists panel is built inside the side panel that page creates.
 */
#include "app/collections/collection_parts.h"

namespace tovrel {

void BuildCollectionPages(const Shell& shell, const CataloguePages& catalogue, const PlayerPage& player) {
    favorites_page& page = BuildFavoritesPage(shell, catalogue);
    BuildListsPanel(shell, page, player);
    BuildRecentStrip(shell, catalogue.knotList, player);
}

SceneObject& AddSmallCard(SceneObject& parent, const SmallCardNames& names, ThemeColor ground, load_knotList& knotList,
                          const PlayerPage& player) {
    constexpr float TitleHeight = 104;
    SceneObject& card = FixSize(parent.AddChild(names.card), SmallCardSize.x, SmallCardSize.y);
    Paint(card, ground, Space::Radius);

    Label& title = Centered(FitLines(AddText(card, names.title, Words::Plain(), Style::Small), 2));
    title.Object().box = Box::Bottom(TitleHeight - Space::Tight, Insets::All(Space::Tight));
    // The picture ends TitleHeight above the bottom edge, which is the title's height plus its
    // Space::Tight inset, so the two meet without overlapping.
    AddPicture(card, names.picture, {}).Object().box = Box::Fill({Space::Gap, Space::Gap, Space::Gap, TitleHeight});
    Label& id = AddText(card, names.id, Words::Plain());
    // Hidden, but its text is what the tap handler resolves the knot from.
    id.Object().SetActive(false);

    // The learned mark, which the card only shows.
    SceneObject& learned = card.AddChild("Learned-tag", Box::At(Align::TopRight, {48, 48}, {-16, -16}));
    AddIcon(learned, "icon-learned", "check_circle", {Color::Bytes(80, 220, 100), Color::Bytes(91, 115, 50)}, 48);
    learned.SetActive(false);

    // The labels are read at the moment of the tap, so the card opens whichever knot was last
    // written into it.
    const auto open = [open = player.open](const load_knotList& catalogue, const Label* knotId, const Label* name) {
        const KnotData knot = catalogue.ResolveCurrentKnot({.id = knotId->text, .name = name->text});
        open(knot);
        catalogue.rows.RowTapped.Emit(knot);
    };
    MakeButton(card).onClick.Bind(knotList, "Open", open, Ref<Label>(id), Ref<Label>(title));
    return card;
}

}  // namespace tovrel
