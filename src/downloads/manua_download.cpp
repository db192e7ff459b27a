/*
 * Ties a scene component to the helpers that do the downloading: one set for a single knot's
 * button and one for the panel over all models. Each set is built on first use, and one component
 * can hold both. Questions are answered from a cached index while a scan is asked for;
 * RefreshDownloadRowsFromCachedBundleIndex, handed over with that request, brings the active
 * components up to date.
 */
#include "downloads/manua_download.h"

#include "catalogue/load_knot_list.h"
#include "downloads/panel/remove_all.h"
#include "downloads/row/download_row.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "frame/navigation/panel_toggles.h"

namespace tovrel {

// Members are built in the order they are declared: download takes the icon, so the icon must come
// first.
struct manua_download::RowRole {
    explicit RowRole(manua_download& owner)
        : icon(owner, [&owner] { return BarParent(owner); }), download(owner, owner, icon) {}

    static Button* BarParent(const manua_download& owner) {
        for (Button* button : {owner.downloadButton, owner.downloadAllButton, owner.forceRedownloadButton,
                               owner.refreshUpdatedKnotsButton}) {
            if (button) return button;
        }
        return nullptr;
    }

    DownloadIcon icon;
    DownloadRow download;
};

// Order matters here too, since batches uses display and removal uses both. With an arrow image
// set, building this also builds the row role, whose icon the batches then share.
struct manua_download::PanelRole {
    explicit PanelRole(manua_download& owner)
        : display(owner),
          batches(owner, owner, display, owner.btn3ddlImage ? &owner.Row().icon : nullptr),
          removal(owner, owner, batches, display) {}

    PanelDisplay display;
    DownloadPanel batches;
    RemoveAll removal;
};

// Defined here, like the destructor, because the two roles are complete types only from this point
// on.
manua_download::manua_download() = default;

// The roles are built around their owner, so they are not copied; the copy builds its own when
// needed. The progress flags come over with the parts and are cleared, because no work came with
// them.
manua_download::manua_download(const manua_download& original)
    : Component(original), DownloadRowParts(original), DownloadPanelParts(original) {
    isDownloadInProgress = isDownloadAllRunning = false;
}

manua_download::~manua_download() = default;

manua_download::RowRole& manua_download::Row() {
    if (!row_) row_ = std::make_unique<RowRole>(*this);
    return *row_;
}

manua_download::PanelRole& manua_download::Panel() {
    if (!panel_) panel_ = std::make_unique<PanelRole>(*this);
    return *panel_;
}

// An arrow image alone makes a row only when this is not the manager; syncKnotID or a download
// button does so in either case.
bool manua_download::IsRow() const {
    return syncKnotID || downloadButton || (btn3ddlImage && !IsDownloadManagerController());
}

void manua_download::OnEnable() {
    RequestDownloadedBundleCountRefresh();
    if (!IsDownloadManagerController()) return;
    if (!knotListManager) knotListManager = Scene::Find<load_knotList>();
    Panel().removal.FindRemoveAllDownloadsButtonIfNeeded();
    Panel().batches.RefreshUpdatedKnotsButtonState();
    Panel().batches.StartWatching();
    RefreshRemoveAllButtonState();
    ApplyDownloadManagerArrowPolicy();
}

void manua_download::OnStart() {
    Attach(downloadButton, &manua_download::TryTogglePanelsIfCompleted);
    Attach(forceRedownloadButton, &manua_download::ForceRedownloadCurrentKnot);
    Attach(downloadAllButton, &manua_download::TryStartDownloadAll);
    Attach(refreshUpdatedKnotsButton, &manua_download::RefreshUpdatedKnotBundles);
    Attach(removeAllDownloadsButton, &manua_download::RemoveAll3DDownloads);
    Attach(confirmRemoveAllDownloadsButton, &manua_download::ConfirmRemoveAll3DDownloads);
    Attach(cancelRemoveAllDownloadsButton, &manua_download::CancelRemoveAll3DDownloads);
    SetActive(removeAllConfirmationPanel, false);
    if (!IsDownloadManagerController()) return;
    RemoveLegacyCdnProtectionData();
    AutoPopulateKnotIds();
}

void manua_download::OnLateUpdate() {
    // The row role is built here if need be, while the panel is followed only once something else
    // has made it.
    if (IsRow()) Row().download.Follow();
    if (!panel_) return;
    panel_->display.FollowLanguage();
    panel_->removal.RefreshButton();
}

void manua_download::OnDisable() {
    // The pointers are tested directly because Row() and Panel() would build a role just to stop
    // it.
    if (row_) row_->download.Interrupt();
    if (panel_) panel_->batches.StopWatching();
}

void manua_download::Attach(Button* button, void (manua_download::*handler)()) {
    if (button) button->onClick.Connect(*this, [this, handler] { (this->*handler)(); });
}

void manua_download::ApplyDownloadManagerArrowPolicy() {
    if (!btn3ddlImage) return;
    // For the manager the arrow is only a sign: it takes no pointer and no click, and the flag
    // below can hide it altogether.
    btn3ddlImage->hitTestable = false;
    if (Button* button = btn3ddlImage->Object().Get<Button>()) button->interactable = false;
    if (hideDownloadManagerArrowIcon) btn3ddlImage->Object().SetActive(false);
}

bool manua_download::IsBundleDownloaded(const QString& knotId) {
    RequestDownloadedBundleCountRefresh();
    // The scan may still be under way, so this can be the state before it.
    return IsBundleDownloadedCached(knotId);
}

int manua_download::GetDownloadedBundleCount() {
    RequestDownloadedBundleCountRefresh();
    // A cached count below 0, such as -1, is reported as 0.
    return std::max(CachedBundleCount(), 0);
}

void manua_download::RequestDownloadedBundleCountRefresh() {
    RequestScan(*this, RefreshDownloadRowsFromCachedBundleIndex);
}

void manua_download::RefreshDownloadRowsFromCachedBundleIndex() {
    // Inactive components are left out; they ask for a scan of their own in OnEnable.
    for (manua_download* component : Scene::FindAll<manua_download>(Inactive::Skip)) {
        if (component->IsRow()) component->SyncUIToCurrentState();
        if (!component->panel_) continue;
        component->panel_->batches.RefreshUpdatedKnotsButtonState();
        component->panel_->batches.RefreshDownloadAllCooldownState(true);
    }
}

void manua_download::DownloadKnotBundle(const Label* knotIdText) {
    RequestDownloadedBundleCountRefresh();
    if (knotIdText) Row().download.Download(*knotIdText);
}

void manua_download::DeleteKnotBundle(const Label* knotIdText) {
    if (knotIdText) RemoveBundle(knotIdText->text);
}

void manua_download::ForceRedownloadKnot(const Label* knotIdText) {
    if (!knotIdText || knotIdText->text.isEmpty()) {
        return Log::Warning("Cannot force re-download because the knot ID text is empty.");
    }
    Row().download.ForceRedownload(knotIdText->text);
}

void manua_download::ForceRedownloadCurrentKnot() {
    const QString id = Row().download.ResolveCurrentKnotId();
    if (id.isEmpty()) return Log::Warning("Cannot force re-download because no current knot ID was found.");
    Row().download.ForceRedownload(id);
}

void manua_download::SyncUIToCurrentState() {
    RequestDownloadedBundleCountRefresh();
    Row().download.Sync();
}

void manua_download::TryTogglePanelsIfCompleted() {
    if (!Row().download.ShowsCompleted()) return;
    if (panel_controller* panels = Object().GetInParents<panel_controller>()) {
        panels->TogglePanels();
    } else if (Button* row = downloadButton ? downloadButton->Object().Parent()->GetInParents<Button>() : nullptr) {
        row->onClick.Emit();
    } else {
        Log::Warning("No panel_controller was found on " + Object().name + " or its parents.");
    }
}

void manua_download::TryStartDownloadAll() {
    Panel().batches.TryStartDownloadAll();
}

void manua_download::CancelDownloadAll() {
    Panel().batches.CancelDownloadAll();
}

void manua_download::RefreshUpdatedKnotBundles() {
    Panel().batches.RefreshUpdatedKnotBundles();
}

void manua_download::AutoPopulateKnotIds() {
    Start(Panel().batches.AutoPopulateKnotIdsCoroutine(true));
}

void manua_download::RemoveAll3DDownloads() {
    RequestDownloadedBundleCountRefresh();
    Panel().removal.Ask();
    RefreshRemoveAllButtonState();
}

void manua_download::ConfirmRemoveAll3DDownloads() {
    Panel().removal.Confirm();
    RefreshRemoveAllButtonState();
}

void manua_download::CancelRemoveAll3DDownloads() {
    Panel().removal.Cancel();
}

void manua_download::RefreshRemoveAllButtonState() {
    // Works from what is known now; when that changes later, the RefreshButton call in
    // OnLateUpdate catches up.
    Panel().removal.RefreshButton();
    RequestDownloadedBundleCountRefresh();
}

}  // namespace tovrel
