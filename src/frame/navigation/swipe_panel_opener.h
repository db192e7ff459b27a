#pragma once

#include <functional>
#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

namespace tovrel {

/// Slides the user's lists in from the right over the favourites page, and keeps that page's top title in step.
class SwipePanelOpener : public Component {
public:
    /// What the page under the panel shows. Swipes are read only over the favourites.
    enum class View { Favorites, Edit, Other };

    /// Without it, the view is Favorites while `headerLabel` shows the favourites title.
    std::function<View()> currentView;
    Ref<Label> headerLabel;
    /// The title that is rewritten, and the labels that hold its two texts.
    Ref<Label> topHeaderLabel;
    Ref<Label> topHeaderLabel_favorites;
    Ref<Label> topHeaderLabel_mylist;
    Ref<SceneObject> panelToOpen;
    /// The left one is lit for the lists, the right one for the favourites.
    Ref<Image> leftIndicator, rightIndicator;
    Color activeColor = Color::Bytes(202, 183, 56);
    Color inactiveColor = Color::White();
    float animDuration = 0.25F;
    bool enableSwipeGestures = true;
    bool debugLogging = false;
    /// In pixels, and pixels a second.
    float minSwipeDist = 150;
    float minSwipeSpeed = 250;
    /// Worked out anew every frame.
    bool swipeEnabled = false;
    Ref<SceneObject> favoritesPage;
    /// Swipes are read only while this is active.
    Ref<SceneObject> swipeTargetPanel;
    /// Keeps an open panel from closing by itself.
    bool isfromseeallmylist = false;
    /// Lets a panel that is already open close by itself, once, over the favourites.
    bool isfrompanel = true;

    void OpenPanelFromButton();
    void HidePanel(bool instant);
    void SyncPanelVisibleStatus();
    bool IsPanelActive() const { return panelToOpen && panelToOpen->IsActive(); }
    /// Open or opening.
    bool IsPanelVisible() const { return panelVisible_; }

    void setisseeallmylist() { isfromseeallmylist = true; }
    void setisseeallmylistfalse() { isfromseeallmylist = false; }
    void setisfrompanel() { isfrompanel = true; }
    void setisfrompanelfalse() { isfrompanel = false; }

private:
    struct Swipe {
        Vec2 touchStartPos;
        double touchStartTime;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { SetActive(panelToOpen, false); }

    View CurrentView() const;
    bool SwipesAllowed() const;
    void UpdateTitle();
    void CopyTitle(const Label* source) const;
    Routine ShowListsTitleSoon();
    void UpdateIndicators() const;
    void AutoClose();
    void WatchFavoritesPage();
    Routine CloseAfterLeaving();
    void ReadSwipe();
    void ResolveSwipe(const Swipe& swipe, Vec2 end);

    void ShowPanel();
    Routine Slide(bool open);
    float ClosedX() const;
    void Trace(const QString& line) const;

    std::optional<Swipe> swipe_;
    bool panelVisible_ = false;
    bool lastFavoritesActive_ = false;
    RoutineHandle slide_;
    RoutineHandle swipeDelayCoroutine_;
    RoutineHandle myListLabelCoroutine_;
};

}  // namespace tovrel
