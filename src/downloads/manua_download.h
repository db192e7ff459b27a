#pragma once

#include <memory>

#include "downloads/panel/panel_parts.h"
#include "downloads/row/row_parts.h"
#include "downloads/store/bundle_store.h"

namespace tovrel {

/// Downloads 3D models, in one of two roles that the scene chooses by the parts that it fills in: as the download
/// button of one knot (DownloadRowParts), or as the one manager of all models (DownloadPanelParts). Its static
/// operations, such as IsBundleDownloadedCached and ReportUnusableBundle, are the BundleStore's.
class manua_download : public Component, public BundleStore, public DownloadRowParts, public DownloadPanelParts {
public:
    manua_download();
    /// A copy has the parts of its original, and none of its work.
    manua_download(const manua_download& original);
    ~manua_download() override;

    // The index. These answer at once, and ask for a scan if none has been made.

    bool IsBundleDownloaded(const QString& knotId);
    /// 0 while it is unknown.
    int GetDownloadedBundleCount();
    void RequestDownloadedBundleCountRefresh();
    static void RefreshDownloadRowsFromCachedBundleIndex();

    // One knot, whose id is the text of a label

    void DownloadKnotBundle(const Label* knotIdText);
    /// Throws FileError, and then the model is still there.
    void DeleteKnotBundle(const Label* knotIdText);
    /// Downloads over the installed model, which stays if that fails.
    void ForceRedownloadKnot(const Label* knotIdText);
    void ForceRedownloadCurrentKnot();
    void SyncUIToCurrentState();
    /// The button of a knot that is downloaded opens it: by the nearest panel_controller, or else as a tap on the
    /// row around it would.
    void TryTogglePanelsIfCompleted();

    // All knots

    /// Starts a run, or resumes the last one while its window is open.
    void TryStartDownloadAll();
    void DownloadAllBundles() { TryStartDownloadAll(); }
    /// Starts no further download of the running batch.
    void CancelDownloadAll();
    void RefreshUpdatedKnotBundles();
    /// Fetches the catalogue's ids and estimates the size of all models.
    void AutoPopulateKnotIds();

    void RemoveAll3DDownloads();
    void ConfirmRemoveAll3DDownloads();
    void CancelRemoveAll3DDownloads();
    void RefreshRemoveAllButtonState();

private:
    struct RowRole;
    struct PanelRole;

    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    RowRole& Row();
    PanelRole& Panel();
    bool IsRow() const;
    void Attach(Button* button, void (manua_download::*handler)());
    void ApplyDownloadManagerArrowPolicy();

    std::unique_ptr<RowRole> row_;
    std::unique_ptr<PanelRole> panel_;
};

}  // namespace tovrel
