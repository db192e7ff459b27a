#pragma once

#include <optional>

#include "catalogue/lists/add_to_list_panel.h"
#include "catalogue/loading/catalogue_loader.h"
#include "catalogue/page/list_status.h"
#include "catalogue/page/list_view.h"
#include "catalogue/rows/sort_bar.h"
#include "catalogue/search/knot_filter.h"
#include "catalogue/search/knot_search.h"

namespace tovrel {

/// What the information page is told of every new catalogue.
struct KnotInfoHooks {
    std::function<void(const QStringList& knotIds)> SaveAllActiveKnots;
    std::function<void()> StartPrefetchingAllKnotInfo;
};

/// The catalogue of the current language and the front of the list page. It sits on an object that is always active,
/// so every page may use it, and its parts, at any time.
class load_knotList : public Component, public CatalogueDisplay {
public:
    static constexpr const char* SortModePrefKey = "KnotSortMode";

    load_knotList();
    load_knotList(const load_knotList&) = delete;

    InstalledModels models;
    KnotListStore lists;
    ThumbnailLoader thumbnails{*this};
    KnotRowBinder rows{*this, lists, thumbnails, models};
    ToastView toast{*this};
    AddToListPanel listPanel{*this, lists, toast};
    CatalogueLoader loader{*this};
    KnotListView view{rows};
    ListStatus status;

    // Set in the scene; any may be left out.

    Ref<InputField> searchInput;
    /// The page's heading.
    Ref<Label> label;
    Ref<SortBar> sortBar;
    /// Shown during a full reset.
    Ref<SceneObject> loadingSpinner;
    Ref<Button> refreshCacheButton;
    Ref<Button> clearCacheButton;
    Ref<theme_change> themeManager;
    std::optional<KnotInfoHooks> knotListManager;
    bool prefetchKnotInfoForOffline = true;
    /// Searches by matching a task against the tags.
    bool enableSmartSearch = false;

    /// A changed catalogue is on screen. Pages that show stored knots redraw themselves, if they are visible.
    Signal<> CatalogueRebuilt;
    /// ResetList has brought the complete list back.
    Signal<> ListReset;

    // The catalogue

    /// Empty until loaded. Pointers into it last until the next CatalogueRebuilt.
    const KnotList& AllKnots() const override { return allKnots_; }
    const KnotData* GetCurrentKnotById(const QString& id) const { return FindKnot(allKnots_, id); }
    /// The current-language record of a stored copy, or the copy itself when the catalogue lacks it.
    KnotData ResolveCurrentKnot(const KnotData& knot) const;
    const QString& CurrentLanguage() const override { return currentLanguage_; }
    bool HasCurrentLanguageCatalogue() const override { return displayedCatalogueLanguage_ == currentLanguage_; }
    KnotLoadState LoadState() const { return status.LoadState(); }

    /// Switches without loading.
    void SetLanguage(const QString& language);
    /// Switches and reloads, keeping the filter's knots and the reading position.
    void SetLanguageAndReload(const QString& language);
    void ForceRefreshCache();
    void HardReloadKnotList();
    void ClearKnotListCache();
    /// An unforced load, after which the spinner is hidden.
    Routine LoadKnotListWithSpinner();
    void OnApplicationLowMemory() { thumbnails.memory.ReleaseThumbnailMemoryCache(); }

    // The list page

    void SearchKnots();
    KnotSortMode CurrentSortMode() const { return currentSortMode_; }
    /// Chooses, saves and applies a KnotSortMode; other numbers are ignored. The favourites share the mode.
    void OnSortButtonClicked(int mode);
    void SortByLearned() { OnSortButtonClicked(static_cast<int>(KnotSortMode::LearnedFirst)); }
    void SortBy3DDownloaded() { OnSortButtonClicked(static_cast<int>(KnotSortMode::Downloaded3D)); }
    void FilterByLearned() { SortByLearned(); }
    void ToggleLearnedFilter() { SortByLearned(); }
    void SetLearnedFilter(bool enabled);
    /// The bar follows the theme by itself.
    void RefreshSortButtonHighlight() const;

    /// The label whose text becomes the heading of the next category.
    void setlabeltobe(Label* source) { labeltobe_ = source; }
    /// Narrow the list to the category, or the type, that the label names.
    void FilterByType(Label* type);
    void FilterByType2(Label* type);
    bool IsFiltered() const { return filter_.IsActive(); }
    bool IsSpriteOnlyCategory() const { return filter_.IsSpriteOnlyCategory(); }

    /// Back to the complete list; coming from a personal list, it is reloaded if its source has changed.
    void ResetList();
    /// Clears the search and the filter.
    void ResetKnotUIInstant();
    /// Shows the whole catalogue under a heading that invites adding knots to the list that `header` names. Until the
    /// list page shows something else, the list button of each row puts its knot into that list or takes it out.
    void AddKnotList(Label* header);

    // For every page

    /// Adds or removes the favourite and saves. False, after a toast, when it could not be saved.
    bool ToggleFavorite(const KnotData& knot);
    void ShowMyListPanel(std::optional<KnotData> knot) { listPanel.ShowMyListPanel(std::move(knot)); }
    void CreateNewCustomList() { listPanel.CreateNewCustomList(); }
    void ShowToast(const QString& message, float seconds) override { toast.ShowToast(message, seconds); }
    Routine InstantiateKnotsToParent(KnotList knots, Ref<SceneObject> container);
    /// Binds `image` to the picture of the knot's current-language record.
    void BindKnotThumbnail(Image& image, const KnotData& knot);
    /// Call when 3D models have come or gone: the icons change, and perhaps the order.
    void RefreshAllKnotDownloadIcons();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    // Loading and rebuilding, in load_knot_list_loading.cpp

    /// Stops the load in progress.
    void StartLoading(Routine load) { Restart(currentLoadingCoroutine_, std::move(load)); }
    void StartResetList();
    Routine ReloadForReset();
    Routine ParseAndDisplayKnots(QString json) override;
    Routine Rebuild(KnotList knots);
    void SetCatalogueLoadState(KnotLoadState state) override;
    void EnsureEnglishSearchIndex();
    Routine IndexEnglishCatalogue();
    void TellInformationPage();

    // Choosing what the list shows, in load_knot_list_browsing.cpp

    KnotList BuildVirtualizedFilteredKnots(const KnotQuery& query) const;
    void ShowKnots(bool resetScroll);
    void SelectCurrentFilter(Label& type, bool usesTypes);
    void ClearSearchAndFilter();
    bool ShowsPersonalList() const;
    void SetHeading(const QString& text);
    void RefreshLanguageContextHeading();

    KnotList allKnots_;
    QString currentLanguage_ = "en";
    QString displayedCatalogueLanguage_;
    /// The records as they were parsed, so that a change to any field is seen. None forces the next rebuild.
    std::optional<KnotList> lastDisplayedKnotListSignature_;
    RoutineHandle currentLoadingCoroutine_;
    RoutineHandle englishSearchIndexLoading_;
    /// Where the reader was before the rebuild that is under way. Searching, filtering and resetting drop it.
    std::optional<KnotLanguageScrollAnchor> pendingLanguageScroll_;

    /// Damaged files, to be told of together once the frame is over.
    std::vector<DamagedListFile> damagedFiles_;
    KnotSearch search_;
    KnotFilter filter_;
    Ref<Label> labeltobe_;
    KnotSortMode currentSortMode_ = KnotSortMode::AlphabeticalAZ;
    int learnedRevision_ = -1;
    bool lastSmartSearchEnabled_ = false;
};

}  // namespace tovrel
