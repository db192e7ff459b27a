#pragma once

#include "catalogue/messages/load_status.h"
#include "model/knot_load_state.h"

namespace tovrel {

/// The key of the status line for a state; null for those in which the rows speak for themselves.
const char* StatusKeyOf(KnotLoadState state);

/// What the list page says in place of rows: that it is loading, empty or unavailable, or that a search found nothing.
class ListStatus {
public:
    Ref<SceneObject> loadingPanel;
    /// These two are made by Prepare when the scene has not set them.
    Ref<Label> loadStatusText;
    Ref<Label> noSearchResultsText;
    QString noSearchResultsMessage = "No knots found";

    /// Makes the missing labels under `parent`, the status line in the style of `model`, and binds that line.
    void Prepare(SceneObject* parent, const Label* model, KnotLoadStatus::LanguageSource language, theme_change* theme,
                 KnotLoadStatus::Action retry);

    KnotLoadState LoadState() const { return loadState_; }
    void SetCatalogueLoadState(KnotLoadState state);
    void SetNoSearchResultsVisible(bool visible);
    void ApplyNoSearchResultsTheme();

private:
    void EnsureNoSearchResultsText(SceneObject* parent);

    KnotLoadState loadState_ = KnotLoadState::Idle;
    Ref<theme_change> theme_;
};

}  // namespace tovrel
