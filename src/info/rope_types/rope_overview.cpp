/*
 * Builds a tile for each entry that passed the filter, and shows their count and the choices in
 * force. Render only marks the tile sizes as stale; LayOut does the sizing, and waits until the
 * overview is showing.
 */
#include "info/rope_types/rope_overview.h"

#include "frame/appearance/font_adjuster.h"
#include "frame/text/locale_text.h"
#include "info/page/page_blocks.h"
#include "info/rope_types/rope_layout.h"

namespace tovrel {

void RopeOverview::Render(const RopeTypes& entries, const RopeFilter& filter) {
    scene_.tileGrid->DestroyChildren();
    visibleIds_.clear();
    tiles_.clear();
    for (const RopeType& entry : entries) AddTile(entry.Localized());

    const qsizetype count = visibleIds_.size();
    scene_.emptyResult->Object().SetActive(count == 0);
    scene_.typeCount->text =
        LocaleText::Template(count == 1 ? scene_.oneTypeFormat : scene_.manyTypesFormat, {{"0", count}});
    ShowChoices(filter);
    // No real body is this small, so the next LayOut with the overview showing sizes the new
    // tiles.
    lastBodySize_ = {};
}

void RopeOverview::AddTile(const RopeType& entry) {
    SceneObject& tile = *AddBlock(entry.brand.isEmpty() ? scene_.ropeTile : scene_.brandedRopeTile, *scene_.tileGrid);
    // The page reads the id back from this name after a change of language.
    tile.name = "Rope-" + entry.id;
    tile.Find<Image>("Image")->sprite = entry.image;
    tile.Find<Label>("Text (Legacy)")->text = entry.shortName;
    tile.Find<Label>("IdentifyingCue")->text = entry.clue;
    if (auto* brand = tile.Find<Label>("BrandLabel")) brand->text = entry.brand;
    // Copies the id, as `entry` is a temporary made in Render.
    tile.Get<Button>()->onClick.Connect([this, id = entry.id] { TileTapped.Emit(id); });
    visibleIds_ << entry.id;
    tiles_[entry.id] = tile;
}

void RopeOverview::ShowChoices(const RopeFilter& filter) const {
    // Looks among all entries, as the one that names the choice may itself be filtered out.
    scene_.browseByValue->text =
        RopeTypesCatalogue::BrowseValueLabel(scene_.entries, filter.BrowseAxis(), filter.BrowseValue());
    for (const auto& control : scene_.propertyControls) {
        control.value->text = RopeFilter::RequireProperty(control.key).ChoiceLabel(filter.GetPropertyMode(control.key));
    }
}

void RopeOverview::LayOut() {
    const Vec2 bodySize = scene_.scroll->Object().Size();
    const int delta = scene_.fonts->fontDelta;
    // Returns without noting a new size while the overview is hidden, so the sizing is still due
    // when it shows.
    if (!IsShown(scene_.overview) || ((bodySize - lastBodySize_).Length() <= 1 && delta == lastDelta_)) return;
    lastBodySize_ = bodySize;
    lastDelta_ = delta;
    EqualiseRopeTiles(scene_);
}

SceneObject* RopeOverview::TileOf(const QString& id) const {
    return tiles_.value(id);
}

}  // namespace tovrel
