#pragma once

#include "info/rope_types/rope_answer.h"
#include "info/rope_types/rope_choosers.h"
#include "info/rope_types/rope_overview.h"

namespace tovrel {

/// The rope types guide: an overview that can be filtered, and answers that link to one another. While it shows, a
/// back press closes its chooser or steps back through its answers. Unknown names throw std::invalid_argument.
class RopeTypesPage : public Component, public RopeTypesScene {
public:
    RopeTypesPage() = default;
    RopeTypesPage(const RopeTypesPage&) = delete;

    // Filtering. Every change redraws the grid and scrolls to the top.

    void SetQuery(const QString& query);
    void SetBrowse(const QString& axis, const QString& value);
    /// Browses the family that a group stands for.
    void SetGroup(const QString& group);
    void ResetBrowse();
    void ChooseProperty(const QString& key, int mode);
    void CycleProperty(const QString& key);
    void SetProperty(const QString& property);
    void ResetFilters();
    const RopeFilter& Filter() const { return filter_; }
    RopeTypes Filtered() const { return filter_.Apply(entries); }
    const QStringList& VisibleIds() const { return overview_.VisibleIds(); }

    // The choosers

    void OpenPicker();
    void PickerAxis(const QString& axis);
    void ChooseAllTypes();
    void OpenPropertyPicker(const QString& key);
    void ChoosePropertyMode(int mode);
    void ClosePicker();
    /// The panel of the open chooser, or null.
    SceneObject* Picker() const { return choosers_.OpenPanel(); }

    // The answers

    void Open(const QString& id);
    /// False unless the open answer links to `id`.
    bool OpenRelated(const QString& id);
    /// To the previous answer or the overview, as the reader left it.
    void Back();
    /// Empty while the overview shows.
    const QString& SelectedId() const { return selectedId_; }
    void FindOnlineSelected();
    void FindOnline(const Entry& entry);
    const QString& LastOnlineUrl() const { return lastOnlineUrl_; }

    /// Shows everything again in the interface language, keeping the reader's place.
    void RefreshLanguage();

private:
    /// Where the reader was on following a tile or a link.
    struct AnswerReturn {
        /// The answer that was left; empty for the overview.
        QString id;
        QString linkId;
        float scroll = 1;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override { LayOut(); }
    void OnDisable() override;

    void ChooseOption(const QString& axis, const QString& value);
    void FilterChanged();
    void Follow(const QString& id);
    /// Shows the view that `selectedId_` names.
    void ShowView(float scrollPosition);
    SceneObject* FindEntryButton(const QString& id) const;
    void LayOut();
    void RefreshPresentation() const;
    void UpdateBackAction();

    RopeFilter filter_;
    RopeOverview overview_{*this};
    RopeAnswer answer_{*this};
    RopeChoosers choosers_{*this, filter_};
    QString selectedId_;
    std::vector<AnswerReturn> history_;
    QString lastOnlineUrl_;
    RoutineHandle positionKeeper_;
    bool built_ = false;
    bool holdsBackAction_ = false;
};

}  // namespace tovrel
