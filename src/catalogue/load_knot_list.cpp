/*
 * Sets up the list page, follows changes once per frame and serves favourites, thumbnails and rows
 * to other pages. The constructor connects the row buttons and the damage queue, OnCreate restores
 * the language, sort mode and lists and connects the scene's controls, and OnStart begins the
 * load. From then on OnLateUpdate redraws the rows when the search scorer or the learned marks
 * have changed, and reports damaged files.
 */
#include "catalogue/load_knot_list.h"

#include "catalogue/lists/damage_notice.h"
#include "catalogue/rows/row_parts.h"
#include "catalogue/search/knot_order.h"
#include "engine/base/log.h"
#include "frame/appearance/theme_change.h"
#include "frame/text/app_languages.h"
#include "frame/text/locale_text.h"

namespace tovrel {
namespace {

constexpr float FavoriteToastSeconds = 2;
/// Long enough to read two lines, as the app opens.
constexpr float DamageNoticeSeconds = 10;

}  // namespace

load_knotList::load_knotList() {
    rows.FavoriteTapped.Connect([this](const KnotData& knot) { ToggleFavorite(knot); });
    rows.ListTapped.Connect([this](const KnotData& knot) { ShowMyListPanel(knot); });
    rows.ListToggleTapped.Connect(
        [this](const KnotData& knot, const QString& listName) { listPanel.ToggleKnotInList(knot, listName); });
    // Connected in the constructor because the loads in OnCreate may already emit Damaged. Queuing
    // lets two damaged files share one toast.
    lists.Damaged.Connect([this](const DamagedListFile& file) { damagedFiles_.push_back(file); });
}

// What is stored is read here and not on the first frame, on which other pages already ask for it.
void load_knotList::OnCreate() {
    currentLanguage_ = AppLanguages::Resolve(AppLanguages::Saved());
    currentSortMode_ = LoadSortMode(SortModePrefKey);
    EnsureThumbnailCacheVersion();
    lists.LoadFavorites();
    lists.LoadCustomLists();

    // The description label of the row prefab serves as the model for the status text; without a
    // prefab or such a label, the page heading takes its place.
    const Label* statusModel = rows.knotPrefab ? rows.knotPrefab->Find<Label>(RowPart::Description) : nullptr;
    SceneObject* overRows = view.contentParent ? view.contentParent->Parent() : nullptr;
    status.Prepare(
        overRows, statusModel ? statusModel : label.Get(), [this] { return currentLanguage_; }, themeManager,
        [this] { ForceRefreshCache(); });

    if (sortBar) sortBar->onChosen.Connect(*this, [this](int mode) { OnSortButtonClicked(mode); });
    if (searchInput) searchInput->onValueChanged.Connect(*this, [this](const QString&) { SearchKnots(); });
    if (refreshCacheButton) refreshCacheButton->onClick.Connect(*this, [this] { ForceRefreshCache(); });
    if (clearCacheButton) clearCacheButton->onClick.Connect(*this, [this] { ClearKnotListCache(); });
    if (themeManager) themeManager->ThemeApplied.Connect(*this, [this] { status.ApplyNoSearchResultsTheme(); });
}

void load_knotList::OnStart() {
    RefreshSortButtonHighlight();
    Log::Info("[Knot List] " + CatalogueCache(currentLanguage_).GetCacheInfo());
    StartLoading(loader.CheckAndUpdateKnotListCache());
}

void load_knotList::OnLateUpdate() {
    // std::exchange stores the new value while the old one is compared, so a change redraws once.
    // The revision of the marks is stored in every sort mode, but redraws only in LearnedFirst,
    // where the marks decide the order: going from revision 4 to 5 under AlphabeticalAZ is noted
    // and redraws nothing.
    const bool scorerChanged = std::exchange(lastSmartSearchEnabled_, enableSmartSearch) != enableSmartSearch;
    const bool marksChanged = std::exchange(learnedRevision_, LearnedKnots::Revision()) != LearnedKnots::Revision();
    if (scorerChanged || (marksChanged && currentSortMode_ == KnotSortMode::LearnedFirst)) ShowKnots(false);
    thumbnails.LateUpdate();
    if (!damagedFiles_.empty()) ShowToast(DamageNotice(std::exchange(damagedFiles_, {})), DamageNoticeSeconds);
}

KnotData load_knotList::ResolveCurrentKnot(const KnotData& knot) const {
    const KnotData* current = GetCurrentKnotById(knot.id);
    return current ? *current : knot;
}

bool load_knotList::ToggleFavorite(const KnotData& knot) {
    // By what the user saw: should the file only now turn out to hold the knot, a white heart must not remove it.
    const bool adding = !lists.IsFavorite(knot.id);
    // The favourites given here may just have been read from the file and differ from those
    // IsFavorite saw. Hence the second look before adding: a knot the file already holds is not
    // stored twice.
    const bool saved = lists.SaveFavorites([&](KnotList& favorites) {
        if (!adding) RemoveKnot(favorites, knot.id);
        if (adding && !FindKnot(favorites, knot.id)) favorites.push_back(knot);
    });
    if (!saved) toast.ShowSaveFailed();
    if (saved && adding) ShowToast(LocaleText::Display("Knot Added to Favorite"), FavoriteToastSeconds);
    return saved;
}

Routine load_knotList::InstantiateKnotsToParent(KnotList knots, Ref<SceneObject> container) {
    return rows.InstantiateKnotsToParent(std::move(knots), container);
}

void load_knotList::BindKnotThumbnail(Image& image, const KnotData& knot) {
    thumbnails.BindThumbnail(image, ResolveCurrentKnot(knot).imageUrl);
}

void load_knotList::RefreshAllKnotDownloadIcons() {
    rows.RefreshRows();
    // Elsewhere fresh icons are enough; these two orders depend on the models, so the list must be
    // sorted again.
    if (currentSortMode_ == KnotSortMode::Downloaded3D || currentSortMode_ == KnotSortMode::Size) ShowKnots(false);
}

}  // namespace tovrel
