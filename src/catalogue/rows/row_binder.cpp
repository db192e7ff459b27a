/*
 * Fills rows with knots, forwards their taps as signals and keeps their favourite, list and
 * download marks current. PopulateKnotRow is the centre: it writes the texts, replaces the tap
 * handlers and notes which knot the row shows. That note lets RefreshRows recolour the rows when
 * the lists change, without filling them again. Rows come either from CreateKnotUIElement, or from
 * a caller that passes an existing row to be refilled.
 */
#include "catalogue/rows/row_binder.h"

#include "catalogue/rows/learned_card.h"
#include "catalogue/rows/row_parts.h"
#include "engine/ui/control.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

// Colours the icon, or the button's own image when there is no separate icon. White stands for
// unmarked.
void Mark(SceneObject& row, const char* iconPath, const char* buttonPath, bool marked, Color color) {
    Image* icon = row.Find<Image>(iconPath);
    if (!icon) icon = row.Find<Image>(buttonPath);
    if (icon) icon->color = marked ? color : Color::White();
}

QString SummaryOf(const KnotData& knot) {
    // Tests for null, not for empty: a description that is present but blank is shown as it is.
    return knot.shortDescription.isNull() ? LocaleText::Display("No Description Yet for this Knot")
                                          : knot.shortDescription;
}

}  // namespace

KnotRowBinder::KnotRowBinder(Component& host, KnotListStore& lists, ThumbnailLoader& thumbnails,
                             const InstalledModels& models)
    : host_(host), lists_(lists), thumbnails_(thumbnails), models_(models) {
    lists.Changed.Connect(host, [this] { RefreshRows(); });
}

void KnotRowBinder::PopulateKnotRow(SceneObject& row, const KnotData& knot) {
    SetRowText(row, RowPart::Title, knot.name);
    SetRowText(row, RowPart::Id, knot.id);
    SetRowText(row, RowPart::Description, SummaryOf(knot));
    SetRowText(row, RowPart::Abok, knot.abok);
    SetActive(row.Find(RowPart::AbokCaption), !knot.abok.isEmpty());
    KnotLearnedCard::Bind(row, knot.id);
    if (Image* picture = row.Find<Image>(RowPart::Thumbnail)) thumbnails_.BindThumbnail(*picture, knot.imageUrl);

    // The handlers hold their own copy of the knot, so they do not depend on the list it came
    // from.
    Forward(&row, [this, knot] { RowTapped.Emit(knot); });
    Forward(row.Find(RowPart::FavoriteButton), [this, knot] { FavoriteTapped.Emit(knot); });
    // Asked at the tap, as a recycled row is not filled again when the page starts or stops adding to one list.
    Forward(row.Find(RowPart::ListButton), [this, row = Ref(row), knot] {
        if (row) OnListButton(*row, knot);
    });

    // True when the row was not yet in the map. Entries of destroyed rows are swept out at that
    // moment, so the map does not grow with every rebuilt list; refilling a known row skips the
    // sweep.
    const bool isNew = knotIdByRow_.insert_or_assign(row, knot.id).second;
    if (isNew) std::erase_if(knotIdByRow_, [](const auto& entry) { return !entry.first; });
    RefreshRow(row, knot.id);
}

SceneObject& KnotRowBinder::CreateKnotUIElement(const KnotData& knot, SceneObject& container) {
    SceneObject& row = KnotLearnedCard::CloneTemplate(*knotPrefab, container);
    PopulateKnotRow(row, knot);
    return row;
}

Routine KnotRowBinder::InstantiateKnotsToParent(KnotList knots, Ref<SceneObject> container) {
    if (!container || !knotPrefab) co_return;
    // Numbers the fills of a container so that a newer one stops the older. If run 1 is waiting
    // for a frame when run 2 starts, run 1 resumes, finds 2 and ends before adding rows to the new
    // list.
    const int run = ++latestRunByContainer_[container];
    container->DestroyChildren();
    for (const KnotData& knot : knots) {
        // Checked again for each row, because the container may also have been destroyed during
        // the wait.
        if (!container || latestRunByContainer_[container] != run) co_return;
        CreateKnotUIElement(knot, *container);
        co_await NextFrame();
    }
}

void KnotRowBinder::RefreshRows() {
    for (const auto& [row, knotId] : knotIdByRow_) {
        if (row) RefreshRow(*row, knotId);
    }
}

void KnotRowBinder::AddToOneList(Ref<SceneObject> container, const QString& listName) {
    // While this container is set, list buttons on rows within it toggle the named list directly.
    // A null container ends that, and the list marks go back to meaning membership of any list.
    targetContainer_ = container;
    targetList_ = listName;
    RefreshRows();
}

void KnotRowBinder::Forward(SceneObject* button, std::function<void()> action) const {
    Button* control = button ? button->Get<Button>() : nullptr;
    if (!control) return;
    // A recycled row still carries the handlers of its earlier knot, which would otherwise fire
    // along with the new one.
    control->onClick.DisconnectAll();
    control->onClick.Connect(host_, std::move(action));
}

const QString* KnotRowBinder::TargetListOf(const SceneObject& row) const {
    // Null means that the row is not adding to one particular list.
    return targetContainer_ && row.IsWithin(*targetContainer_) ? &targetList_ : nullptr;
}

void KnotRowBinder::OnListButton(const SceneObject& row, const KnotData& knot) const {
    if (const QString* list = TargetListOf(row)) return ListToggleTapped.Emit(knot, *list);
    ListTapped.Emit(knot);
}

void KnotRowBinder::RefreshRow(SceneObject& row, const QString& knotId) const {
    RefreshFavoriteButtonColor(row, knotId);
    RefreshMyListButtonColor(row, knotId);
    RefreshKnotDownloadIconOnRow(row, knotId);
}

void KnotRowBinder::RefreshFavoriteButtonColor(SceneObject& row, const QString& knotId) const {
    Mark(row, RowPart::FavoriteIcon, RowPart::FavoriteButton, lists_.IsFavorite(knotId), FavoriteColor);
}

void KnotRowBinder::RefreshMyListButtonColor(SceneObject& row, const QString& knotId) const {
    const QString* target = TargetListOf(row);
    const CustomKnotList* list = target ? FindList(lists_.CustomLists(), *target) : nullptr;
    // With a target the mark means membership of that list, and a name that matches no list counts
    // as not listed. Without one, any list will do.
    const bool listed = target ? list && FindKnot(list->knots, knotId) : lists_.IsInAnyList(knotId);
    Mark(row, RowPart::ListIcon, RowPart::ListButton, listed, ListedColor);
}

void KnotRowBinder::RefreshKnotDownloadIconOnRow(SceneObject& row, const QString& knotId) const {
    Image* icon = row.Find<Image>(RowPart::DownloadIcon);
    if (!icon) return;
    const bool supported = Supports3DDownload(knotId);
    // The icon's parent goes with it, so that no empty button remains on knots without a 3D model
    // to download.
    icon->Object().Parent()->SetActive(supported);
    icon->Object().SetActive(supported);
    if (supported) icon->sprite = models_.isDownloaded(knotId) ? availableSprite : notAvailableSprite;
}

}  // namespace tovrel
