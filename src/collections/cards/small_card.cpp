/*
 * Fills and activates a small card. The stored knot is first resolved through the catalogue, so
 * that name, picture, learned mark and id all come from the same current data.
 */
#include "collections/cards/small_card.h"

#include "catalogue/rows/learned_card.h"
#include "catalogue/rows/row_parts.h"

namespace tovrel {

void BindCustomListPreviewButton(SceneObject& card, const KnotData& storedKnot, load_knotList& catalogue) {
    const KnotData knot = catalogue.ResolveCurrentKnot(storedKnot);
    card.SetActive(true);
    if (auto* name = card.GetInChildren<Label>()) name->text = knot.name;
    if (auto* picture = card.Find<Image>("Imagew")) catalogue.BindKnotThumbnail(*picture, knot);
    KnotLearnedCard::Bind(card, knot.id);
    SetRowText(card, RowPart::Id, knot.id);
}

}  // namespace tovrel
