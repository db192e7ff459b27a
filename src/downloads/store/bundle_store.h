#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "engine/scene/component.h"

namespace tovrel {

/// The process-wide record of the 3D models on the device: where they lie, which are there, and which are on their
/// way. Ids are trimmed; one that is not a plain file name is never downloaded. Main thread only.
class BundleStore {
public:
    enum class DownloadState { NotStarted, InProgress, Completed, Failed, Interrupted };

    /// Says, while it lives, that somebody is downloading a knot. Every row that shows the knot shows the progress.
    class Claim {
    public:
        explicit Claim(QString knotId);
        /// The last claim to go leaves an unfinished download interrupted, or failed if it has given up; a knot whose
        /// model is still installed is then completed.
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

        void Report(float progress) const;
        void GiveUp() { ending_ = DownloadState::Failed; }

    private:
        QString knotId_;
        DownloadState ending_ = DownloadState::Interrupted;
    };

    // Places

    static QString GetBundleSaveDirectory();
    /// Only for an id that IsStorableId.
    static QString GetBundleSavePath(const QString& knotId);
    static bool IsStorableId(const QString& knotId);
    static QString GetPlatformBaseUrl();
    static QString GetBundleUrl(const QString& knotId);
    /// 0 without a model.
    static qint64 GetDownloadedBundleSizeBytes(const QString& knotId);

    // The index of installed models

    /// From memory alone.
    static bool IsBundleDownloadedCached(const QString& knotId);
    static void MarkBundleDownloaded(const QString& knotId);
    static void MarkBundleDeleted(const QString& knotId);
    static void MarkDownloadedBundleCountDirty();
    /// Sets aside a bundle that the player cannot open, so that it can be downloaded again. Whether it was set aside;
    /// never throws.
    static bool ReportUnusableBundle(const QString& knotId);

    static bool IsIndexReady();
    /// -1 while unknown.
    static int CachedBundleCount();
    /// Grows whenever the index changes.
    static int IndexRevision();
    /// Has `host` scan the folder in the background, unless the index is ready, a scan runs or `host` cannot.
    static void RequestScan(Component& host, std::function<void()> published);
    static bool IsScanning();

    // Downloads

    static DownloadState StateOf(const QString& knotId);
    static void SetState(const QString& knotId, DownloadState state);
    /// None unless the knot is in progress and claimed.
    static std::optional<float> ProgressOf(const QString& knotId);

    /// A download drops its result when this is no longer what it was at its start.
    static int Generation();
    /// Starts a new generation and forgets every state.
    static void InvalidateDownloads();
};

}  // namespace tovrel
