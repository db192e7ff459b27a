#pragma once

#include "downloads/page/size_labels.h"
#include "model/knot_data.h"
#include "model/knot_sort_mode.h"

namespace tovrel {

class KnotRowPool;
class SortBar;
class load_knotList;

/// Lists the knots whose models are on the device, with their sizes, in an order of its own. Its rows are the
/// catalogue's. While it is shown it follows the models and the catalogue. Keep it on an object that stays active.
class DownloadedKnotsPage : public Component {
public:
    static inline const QString DownloadSortModePrefKey = QStringLiteral("DownloadKnotSortModeV2");

    DownloadedKnotsPage() = default;
    DownloadedKnotsPage(const DownloadedKnotsPage&) = delete;

    Ref<load_knotList> catalogue;
    /// The rows' parent. With a KnotRowPool on it, they are pooled.
    Ref<SceneObject> downloadContentParent;
    Ref<Label> downloadedKnotsTotalSizeText;
    Ref<SortBar> sortBar;
    /// Shown when no model is on the device, and when there is no catalogue to name them by.
    Ref<SceneObject> emptyMessage;
    Ref<SceneObject> unavailableMessage;
    bool useVirtualizedDownloadList = true;
    int downloadSortRowsPerFrame = 40;

    /// Empties the catalogue's search and builds the list afresh, in place of any load that is still running.
    void ShowAllDownloadKnots();

    /// Ignores a number that is not a KnotSortMode.
    void SortDownloadPage(int mode);
    void SetDownloadPageSortMode(KnotSortMode mode);
    KnotSortMode DownloadListSortMode() const { return downloadListSortMode_; }
    /// In the order shown.
    const KnotList& DownloadedKnots() const { return downloadedKnots_; }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    KnotRowPool* Pool() const;
    void Reload();
    Routine LoadDownloadKnotList();
    Routine BuildPlainList();
    void PopulateDownloadKnotRow(SceneObject& row, const KnotData& knot);
    void ApplyDownloadPageSort(bool resetScroll);
    Routine ApplyDownloadPageSortCoroutine();
    void UpdateDownloadedKnotsTotalSizeLabel() const;

    KnotSortMode downloadListSortMode_ = KnotSortMode::AlphabeticalAZ;
    KnotList downloadedKnots_;
    /// Of the index when the list was made; none when the catalogue has changed since.
    std::optional<int> listedRevision_;
    /// The rows of the plain list, by knot id.
    QHash<QString, Ref<SceneObject>> downloadInstantiatedKnots_;
    RoutineHandle loadCoroutine_;
    RoutineHandle downloadSortCoroutine_;
    SizeLabels sizes_{*this};
};

}  // namespace tovrel
