#pragma once

#include "catalogue/load_knot_list.h"
#include "collections/cards/strip_stepper.h"

namespace tovrel {

/// The strip of the knots that were opened last, newest first, and the file that remembers them.
class recentlyviewed : public Component {
public:
    static constexpr const char* recentlyViewedFileName = "recently_viewed.json";

    recentlyviewed() = default;
    recentlyviewed(const recentlyviewed&) = delete;

    int maxRecentlyViewed = 20;
    /// A card, with the labels "KnotText", "knotID", "btn-type" and "btn-abok" as far as it shows them.
    Ref<SceneObject> knotPrefab;
    Ref<SceneObject> contentParent;
    /// Works the strip's scroll view and its arrows.
    Ref<StripStepper> stepper;
    /// Hidden until a knot has been opened.
    Ref<SceneObject> section;
    Ref<load_knotList> knotListManager;

    const KnotList& RecentlyViewedKnots() const { return recentlyViewedKnots_; }
    /// May be called while the strip is hidden.
    void AddToRecentlyViewed(KnotData knot);
    /// Draws the cards again; a hidden strip does so when it is next shown.
    void PopulateRecentlyViewedUI();
    void RefreshRecentlyViewedUI();
    void ScrollForward() const { stepper->ScrollForward(); }
    void ScrollBack() const { stepper->ScrollBack(); }

    static Image* FindThumbnailImage(const SceneObject& row);

private:
    void OnEnable() override { RefreshRecentlyViewedUI(); }

    void LoadRecentlyViewed();
    void SaveRecentlyViewed() const;
    void AddCard(const KnotData& saved) const;
    void LearnMissingAddresses();

    ListFile file_{recentlyViewedFileName, "[Recently Viewed] ", "recently viewed"};
    KnotList recentlyViewedKnots_;
};

}  // namespace tovrel
