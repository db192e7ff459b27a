#pragma once

#include <memory>

#include "info/page/collection_buttons.h"
#include "info/page/info_loader.h"
#include "info/page/info_prefetcher.h"
#include "info/page/info_scene.h"
#include "info/record/cache_index.h"
#include "model/knot_info_data.h"

namespace tovrel {

/// The knot information page. Its object should stay active, as the player's heart, list and share buttons and the
/// prefetch depend on it while the page itself is hidden. A copy inside a knot row only hands requests on to it.
class load_knotinfo : public Component, public KnotInfoScene {
public:
    load_knotinfo() = default;
    /// A clone has the scene's settings, and starts with nothing loaded.
    load_knotinfo(const load_knotinfo& original) : Component(original), KnotInfoScene(original) {}

    /// The knot that is shown or being loaded, and its record once that is shown.
    QString currentKnotId;
    std::shared_ptr<const KnotInfoData> currentKnotData;
    QString currentLanguage = "en";
    KnotInfoCacheIndex cacheIndex{*this};

    // Asking for a knot

    /// While no page can take the request, it waits for the next one that can.
    void RequestKnot(const QString& knotId);
    /// The same for scene buttons, which pass a label that holds the id.
    void LoadKnotInfoFromAPI(const Label* knotID);
    void outsideLoadKnotInfoFromAPI(const Label* knotID) { LoadKnotInfoFromAPI(knotID); }
    /// Asks for the knot of `knotIdText`, a frame from now.
    void reloadknotinfo();
    /// Catches up with the player, unless its knot is on show already.
    void RefreshAfterMediaLoad();
    /// Asks the network even if the saved information is fresh.
    void ForceRefreshCurrentKnot();
    KnotLoadState LoadState() const { return loader_.State(); }

    void SetLanguage(const QString& language);
    void SetLanguageAndReload(const QString& language);
    /// Brings `currentLanguage` up to date and returns it.
    const QString& SyncCurrentLanguageFromSwitcher();

    // The page

    /// Builds the page from a record. False, with the page unchanged, for a text that is none.
    bool PopulateFromJson(const QString& json);
    /// Leaves only the name that the catalogue has for `knotId`.
    void ClearPreviousKnotInfo(const QString& knotId);
    void UpdateFavoriteAndListButtonColors() { buttons_.Recolour(); }
    void UpdateFavoriteButtonwothdelay();

    // Saved information

    /// Logs how many of these knots have none.
    void SaveAllActiveKnots(const QStringList& knotIds) { prefetcher_.SaveAllActiveKnots(knotIds); }
    void StartPrefetchingAllKnotInfo() { prefetcher_.StartPrefetchingAllKnotInfo(); }
    void UpdateKnotInfo(const QString& knotId) { prefetcher_.UpdateKnotInfo(knotId); }
    void ClearAllCache() { cacheIndex.ClearAllCache(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    // Which component takes a request, in load_knotinfo_requests.cpp
    bool IsRowCopy() const;
    bool IsUsableManager() const;
    static load_knotinfo* FindManager();
    void TakeOver();
    void Forward(const QString& knotId);
    Routine AwaitManager(QString knotId);
    Routine RequestPlayersKnot();

    void BindButtons();
    void RemoveContent();
    Routine RecolourSoon();

    KnotInfoLoader loader_{*this};
    KnotInfoPrefetcher prefetcher_{*this};
    CollectionButtons buttons_{*this};
};

}  // namespace tovrel
