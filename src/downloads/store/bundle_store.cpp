/*
 * Holds the process-wide `store` behind the static methods of `BundleStore`: an index of installed
 * ids, a state per knot, and the live claims on downloads. A background scan fills the index,
 * while installs and removals change it directly and are replayed over the scan's result. Claims
 * set a knot to in progress and settle its state when the last one goes. Apart from the folder
 * listing, which runs as a task and touches no shared state, the code relies on running on the
 * main thread, as there are no locks.
 */
#include "downloads/store/bundle_store.h"

#include <QHash>
#include <QSet>

#include "downloads/store/download_all_recovery.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/scene/guard.h"
#include "engine/scene/startup.h"
#include "frame/addresses.h"

namespace tovrel {
namespace {

using DownloadState = BundleStore::DownloadState;

// Shared by all claims on one knot. `progress` is whatever any of them reported last.
struct Claims {
    int count = 0;
    float progress = 0;
};

struct Store {
    QHash<QString, DownloadState> downloadStates;
    QHash<QString, Claims> claims;
    int downloadGeneration = 0;

    QSet<QString> downloadedBundleIds;
    int cachedDownloadedBundleCount = -1;
    bool downloadedBundleIndexReady = false;
    bool downloadedBundleCountRefreshInProgress = false;
    int revision = 0;
    /// Installs (true) and removals since the scan began: its listing may be older than they are.
    QHash<QString, bool> changesDuringScan;

    // Changes the set alone, so that a scan can replay many changes and publish once. Other
    // callers go through `Record`.
    void Put(const QString& id, bool installed) {
        if (installed) {
            downloadedBundleIds.insert(id);
        } else {
            downloadedBundleIds.remove(id);
        }
    }

    void Publish() {
        cachedDownloadedBundleCount = static_cast<int>(downloadedBundleIds.size());
        ++revision;
    }

    // Notes the change even when no scan runs, because the next scan clears the notes at its
    // start. For one id the latest change wins.
    void Record(const QString& id, bool installed) {
        Put(id, installed);
        changesDuringScan[id] = installed;
        Publish();
    }
} store;

// Replaces the whole store, so states, claims, index and both counters start afresh in this phase.
const StartupHook resetHook(StartupPhase::Registration, [] { store = {}; });

// Runs off the main thread and so returns its own set. If the folder cannot be listed the result
// is empty, not partial.
QSet<QString> ListWholeBundles(const QString& folder) {
    QSet<QString> ids;
    try {
        for (const QString& file : Files::List(folder, "*.bundle")) {
            if (DownloadAllRecovery::IsValidBundleFile(file)) ids.insert(Paths::Stem(file));
        }
    } catch (const FileError&) {
        return {};
    }
    ids.remove({});
    return ids;
}

Routine RefreshDownloadedBundleCountAsync(std::function<void()> published) {
    {
        store.downloadedBundleCountRefreshInProgress = true;
        // Clears the flag however the block is left, also by an exception or when the routine is
        // destroyed while it waits. The block ends before `published` is called, so the callback
        // already sees that no scan is running.
        const Finally release([] { store.downloadedBundleCountRefreshInProgress = false; });
        // Has to happen before the task starts, or a change made while the folder is being read
        // could be lost.
        store.changesDuringScan.clear();
        auto listing = RunTask([folder = BundleStore::GetBundleSaveDirectory()] { return ListWholeBundles(folder); });
        // Whoever asked is in the middle of something, and must not be called back before that is over.
        co_await NextFrame();
        store.downloadedBundleIds = co_await listing;
    }
    // The listing replaces the set first, then the changes go on top. If a model was listed and
    // then deleted before the task ended, its note of false takes it out again.
    for (const auto& [id, installed] : store.changesDuringScan.asKeyValueRange()) store.Put(id, installed);
    store.downloadedBundleIndexReady = true;
    store.Publish();
    published();
}

}  // namespace

// A further claim on the same knot raises the count and keeps the progress reported so far; a
// first claim starts at 0.
BundleStore::Claim::Claim(QString knotId) : knotId_(std::move(knotId)) {
    ++store.claims[knotId_].count;
    SetState(knotId_, DownloadState::InProgress);
}

// Only the last claim decides. If one of two claims gave up and goes first, the count falls from 2
// to 1 and nothing else happens; the second then leaves its own ending. A state other than in
// progress was set elsewhere, or cleared by a new generation, and is left alone.
BundleStore::Claim::~Claim() {
    if (--store.claims[knotId_].count > 0) return;
    store.claims.remove(knotId_);
    if (StateOf(knotId_) != DownloadState::InProgress) return;
    // A failed download over an installed model leaves that model, which plays as before.
    const bool kept = ending_ == DownloadState::Failed && IsBundleDownloadedCached(knotId_);
    SetState(knotId_, kept ? DownloadState::Completed : ending_);
}

void BundleStore::Claim::Report(float progress) const {
    store.claims[knotId_].progress = progress;
}

QString BundleStore::GetBundleSaveDirectory() {
    return Paths::Join(DownloadAllRecovery::DataRoot(), "AssetBundles", "3d");
}

QString BundleStore::GetBundleSavePath(const QString& knotId) {
    return Paths::Join(GetBundleSaveDirectory(), knotId + ".bundle");
}

bool BundleStore::IsStorableId(const QString& knotId) {
    return Paths::IsPlainFileName(knotId.trimmed());
}

QString BundleStore::GetPlatformBaseUrl() {
    return Addresses::Current().contentHost + "/PlatformBundles/manual/" + DownloadAllRecovery::BundlePlatform + u'/';
}

QString BundleStore::GetBundleUrl(const QString& knotId) {
    return GetPlatformBaseUrl() + EscapeUrl(knotId) + ".bundle";
}

qint64 BundleStore::GetDownloadedBundleSizeBytes(const QString& knotId) {
    return IsStorableId(knotId) ? Files::Size(GetBundleSavePath(knotId.trimmed())) : 0;
}

// Either source is enough, so whoever removes a model must correct both the index and the state.
bool BundleStore::IsBundleDownloadedCached(const QString& knotId) {
    return store.downloadedBundleIds.contains(knotId.trimmed()) || StateOf(knotId) == DownloadState::Completed;
}

void BundleStore::MarkBundleDownloaded(const QString& knotId) {
    if (!IsStorableId(knotId)) return;
    store.downloadedBundleIndexReady = true;
    store.Record(knotId.trimmed(), true);
}

void BundleStore::MarkBundleDeleted(const QString& knotId) {
    if (IsStorableId(knotId)) store.Record(knotId.trimmed(), false);
}

// The set of ids stays, so `IsBundleDownloadedCached` keeps answering from it until a scan
// replaces it.
void BundleStore::MarkDownloadedBundleCountDirty() {
    store.cachedDownloadedBundleCount = -1;
    store.downloadedBundleIndexReady = false;
    ++store.revision;
}

bool BundleStore::ReportUnusableBundle(const QString& knotId) {
    const QString id = knotId.trimmed();
    const QString path = GetBundleSavePath(id);
    if (!IsStorableId(id) || !Files::Exists(path)) return false;
    try {
        // The new name no longer matches `*.bundle`, so scans pass over the file, and a bulk
        // removal deletes it as a leftover. Moving comes before the records change: if it throws,
        // index and state stay as they were.
        Files::Move(path, path + ".unusable");
        MarkBundleDeleted(id);
        SetState(id, DownloadState::NotStarted);
        Log::Warning("[Download] " + id + " could not be loaded; set aside so it can be downloaded again");
        return true;
    } catch (const FileError& error) {
        Log::Warning("[Download] Could not set aside " + id + ": " + ErrorText(error));
        return false;
    }
}

bool BundleStore::IsIndexReady() {
    return store.downloadedBundleIndexReady;
}

int BundleStore::CachedBundleCount() {
    return store.cachedDownloadedBundleCount;
}

int BundleStore::IndexRevision() {
    return store.revision;
}

void BundleStore::RequestScan(Component& host, std::function<void()> published) {
    // When no scan is started, `published` is dropped without being called.
    if (IsIndexReady() || IsScanning() || !host.IsActiveAndEnabled()) return;
    host.Start(RefreshDownloadedBundleCountAsync(std::move(published)));
}

bool BundleStore::IsScanning() {
    return store.downloadedBundleCountRefreshInProgress;
}

DownloadState BundleStore::StateOf(const QString& knotId) {
    return store.downloadStates.value(knotId.trimmed(), DownloadState::NotStarted);
}

void BundleStore::SetState(const QString& knotId, DownloadState state) {
    if (IsStorableId(knotId)) store.downloadStates[knotId.trimmed()] = state;
}

// A claim may outlive its state when a new generation begins, so both are checked.
std::optional<float> BundleStore::ProgressOf(const QString& knotId) {
    const auto claims = store.claims.constFind(knotId.trimmed());
    if (claims == store.claims.cend() || StateOf(knotId) != DownloadState::InProgress) return std::nullopt;
    return claims->progress;
}

int BundleStore::Generation() {
    return store.downloadGeneration;
}

// Claims are kept because their owners still live and will count them down. With the states
// cleared, they read as not started, and the destructors of those claims then write no ending.
void BundleStore::InvalidateDownloads() {
    ++store.downloadGeneration;
    store.downloadStates.clear();
}

}  // namespace tovrel
