/*
 * Downloads the missing models of the rows in a scroll list with one button. The batch notes the
 * missing ids, then presses the rows' own download buttons, a few at a time, and polls the rows to
 * see when they finish. A ring on the button shows the progress and, for a moment, whether all
 * succeeded. Outside a batch, a check each second and one after a filter change choose the
 * button's sprite.
 */
#include "downloads/row/download_active_knots.h"

#include "downloads/manua_download.h"
#include "downloads/row/download_icon.h"
#include "engine/base/log.h"
#include "engine/ui/builders.h"

namespace tovrel {
namespace {

constexpr double VerdictSeconds = 1.5;
const QString Tag = "DownloadActiveKnots: ";

QString KnotIdOf(const manua_download& row) {
    return row.syncKnotID ? row.syncKnotID->text.trimmed() : QString();
}

}  // namespace

void DownloadActiveKnots::OnEnable() {
    if (triggerButton && !triggerImage) triggerImage = triggerButton->Object().Get<Image>();
    // Taken once only: on a later enable the image may already show the completed sprite.
    if (triggerImage && !defaultSprite_) defaultSprite_ = triggerImage->sprite;
    Restart(watchCoroutine_, WatchDownloadState());
    OnFilterChanged();
}

void DownloadActiveKnots::OnStart() {
    if (!triggerButton) return;
    triggerButton->onClick.Connect(*this, [this] { TriggerAllActiveDownloads(); });
    CreateProgressBar();
}

void DownloadActiveKnots::OnDisable() {
    watchCoroutine_.Stop();
    batchCoroutine_.Stop();
}

void DownloadActiveKnots::CreateProgressBar() {
    Image& ring = AddPicture(triggerButton->Object(), "ProgressBar", Sprite::FromResource("circle_fill"));
    ring.fill = Image::Fill::Radial;
    // Upside down, it fills from the bottom.
    ring.Object().box.rotation = 180;
    ring.Object().SetActive(false);
    progressBarImage_ = ring;
}

void DownloadActiveKnots::ShowRing(float fill, Color color) const {
    if (!progressBarImage_) return;
    progressBarImage_->fillAmount = fill;
    progressBarImage_->color = color;
    progressBarImage_->Object().SetActive(true);
}

std::vector<manua_download*> DownloadActiveKnots::Rows() const {
    return scrollRect && scrollRect->content ? scrollRect->content->GetAllInChildren<manua_download>()
                                             : std::vector<manua_download*>();
}

QStringList DownloadActiveKnots::MissingIds() const {
    // Sorted by upper edge, greatest y first, so the batch follows the rows' places on screen.
    std::vector<manua_download*> rows = Rows();
    // Pooled rows are in no order in the tree.
    std::ranges::stable_sort(rows, std::greater(),
                             [](const manua_download* row) { return row->Object().ScreenRect().max.y; });
    QStringList ids;
    for (manua_download* row : rows) {
        if (row->downloadButton && !row->IsBundleDownloaded(KnotIdOf(*row))) ids << KnotIdOf(*row);
    }
    return ids;
}

void DownloadActiveKnots::UpdateButtonSpriteIfAllDownloaded() const {
    // Without rows nothing is missing either, and an empty list would pass for completed.
    if (!triggerImage || !completedSprite || Rows().empty()) return;
    triggerImage->sprite = MissingIds().isEmpty() ? completedSprite : defaultSprite_;
}

void DownloadActiveKnots::TriggerAllActiveDownloads() {
    if (!scrollRect || !scrollRect->content)
        return Log::Warning(Tag + "The scroll view or its content is not assigned.");
    Restart(batchCoroutine_, BatchDownloadCoroutine());
}

Routine DownloadActiveKnots::BatchDownloadCoroutine() {
    // Fixed for the whole batch; rows that appear later are not added.
    const QStringList pending = MissingIds();
    Log::Info(Tag + QString::number(pending.size()) + " knot(s) queued for download.");
    // Set up before the early return, so the button and the ring are put back on that path as
    // well.
    const Finally end([this] {
        if (progressBarImage_) progressBarImage_->Object().SetActive(false);
        if (triggerButton) triggerButton->interactable = true;
        UpdateButtonSpriteIfAllDownloaded();
    });
    if (pending.isEmpty()) co_return Log::Info(Tag + "All knots already downloaded.");

    if (triggerButton) triggerButton->interactable = false;
    co_await WorkThrough(pending);
    // Asks the store instead of counting presses, so a knot whose row was gone is also counted as
    // failed.
    const qsizetype failed = DownloadableKnots::GetMissingKnotIds(pending).size();
    ShowRing(1, failed == 0 ? SuccessColor : FailureColor);
    co_await Seconds(VerdictSeconds);
    if (failed == 0) {
        Log::Info(Tag + "Batch download complete.");
    } else {
        Log::Warning(Tag + QString::number(failed) + " knot(s) could not be downloaded.");
    }
}

// Takes its own copy of the list, because it empties it while the caller still needs the full one
// for the verdict.
Routine DownloadActiveKnots::WorkThrough(QStringList pending) {
    const qsizetype total = pending.size();
    std::vector<Ref<manua_download>> active;
    while (!pending.isEmpty() || !active.empty()) {
        // A batchSize of 0 or less is treated as 1; otherwise nothing would start and the loop
        // would not end.
        while (!pending.isEmpty() && std::ssize(active) < std::max(batchSize, 1))
            active.emplace_back(PressRowOf(pending.takeFirst()));
        // Drops finished rows, destroyed ones and the nulls from PressRowOf. A row whose press did
        // not set isDownloadInProgress at once is dropped here too.
        std::erase_if(active, [](const manua_download* row) { return !row || !row->isDownloadInProgress; });
        // With 10 in total, 4 pending and 3 active, 3 are done and the ring is at 0.3. Failed and
        // skipped knots count as done here.
        ShowRing(float(total - pending.size() - std::ssize(active)) / total, DownloadProgressColor);
        co_await NextFrame();
    }
}

manua_download* DownloadActiveKnots::PressRowOf(const QString& knotId) const {
    // The list may have scrolled since the batch began, and the button of an installed knot opens it.
    if (BundleStore::IsBundleDownloadedCached(knotId)) return nullptr;
    for (manua_download* row : Rows()) {
        // Looked up by id at each press, since a pooled row may show another knot by now.
        if (!row->downloadButton || KnotIdOf(*row) != knotId) continue;
        // Emitting the click runs the same handlers as a tap on the row.
        row->downloadButton->onClick.Emit();
        return row;
    }
    return nullptr;
}

void DownloadActiveKnots::OnFilterChanged() {
    if (IsActiveAndEnabled()) Start(CheckCompletedNextFrame());
}

Routine DownloadActiveKnots::CheckCompletedNextFrame() {
    // Waits a frame, so that the check reads the rows after the current frame's changes.
    co_await NextFrame();
    UpdateButtonSpriteIfAllDownloaded();
}

Routine DownloadActiveKnots::WatchDownloadState() {
    while (true) {
        co_await Seconds(1);
        // Leaves the sprite alone during a batch, which updates it when it ends.
        if (!batchCoroutine_.IsRunning()) UpdateButtonSpriteIfAllDownloaded();
    }
}

}  // namespace tovrel
