#pragma once

#include "catalogue/loading/catalogue_cache.h"
#include "model/knot_data.h"
#include "model/knot_load_state.h"

namespace tovrel {

/// The page that a catalogue is loaded into.
class CatalogueDisplay {
public:
    virtual ~CatalogueDisplay() = default;

    virtual const QString& CurrentLanguage() const = 0;
    /// Whether the catalogue on screen is in the current language.
    virtual bool HasCurrentLanguageCatalogue() const = 0;
    virtual const KnotList& AllKnots() const = 0;

    virtual Routine ParseAndDisplayKnots(QString json) = 0;
    virtual void SetCatalogueLoadState(KnotLoadState state) = 0;
    virtual void ShowToast(const QString& message, float seconds) = 0;
};

/// Chooses where the catalogue comes from, offline first: a packaged edition wins outright; otherwise the cache file
/// is shown at once, and the network is asked only if the load is forced or the file is due.
///
/// A load that is no longer wanted is simply stopped, at whichever wait it has reached.
class CatalogueLoader {
public:
    explicit CatalogueLoader(CatalogueDisplay& page) : page_(page) {}

    CachePolicy policy;

    /// Without an edition, asks the network whenever the device is online.
    Routine CheckAndUpdateKnotListCache() { return LoadCatalogue(true); }
    /// Without an edition, asks the network only when the cache file is due.
    Routine LoadKnotList() { return LoadCatalogue(false); }
    /// Asks the network only when there is neither an edition nor a cache file.
    Routine LoadKnotListFromCacheOnly();
    /// Whether the cache file is missing, damaged (then it is deleted) or not the list on screen.
    bool ShouldReloadKnotsFromCache() const;

private:
    Routine LoadCatalogue(bool alwaysRefresh);
    /// Each tells whether its source had a catalogue text.
    Async<bool> DisplayEdition();
    Async<bool> DisplayCache();
    Routine LoadFromCacheAndNetwork(bool alwaysRefresh);
    /// Sets the state that follows from what is on screen.
    void Report(bool fresh);

    CatalogueDisplay& page_;
};

}  // namespace tovrel
