/*
 * Keeps the progress of a download-all run in a JSON file, so that a run can resume within its
 * time window. `Begin` writes the entries, `ReserveAttempt` counts a request, and `MarkDone` and
 * `Reconcile` set done marks. These all write through `Save`, which first loads the file and
 * merges a checkpoint of the same window, so the caller's copy can gain attempts, marks and
 * entries. Whatever is loaded must pass `IsConsistent` before it is used.
 */
#include <QSet>

#include "downloads/store/download_all_recovery.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"

namespace tovrel {
namespace {

using Checkpoint = DownloadAllRecovery::Checkpoint;
using Entry = DownloadAllRecovery::Entry;

constexpr int FormatVersion = 1;

// Requires the current format, a positive window start and at least one entry. Ids must be
// trimmed, non-empty and unique, as lookups and merging go by id, and attempts must lie within 0
// and the budget of 4.
bool IsConsistent(const Checkpoint& checkpoint) {
    QSet<QString> ids;
    for (const Entry& entry : checkpoint.entries) {
        if (entry.id.isEmpty() || entry.id != entry.id.trimmed() || ids.contains(entry.id)) return false;
        if (entry.attempts < 0 || entry.attempts > DownloadAllRecovery::RequestBudget) return false;
        ids.insert(entry.id);
    }
    return checkpoint.version == FormatVersion && checkpoint.windowStartUtc >= 1 && !ids.isEmpty();
}

// With a budget of 4, an entry with 3 attempts may be requested once more and one with 4 may not.
bool HasRequestLeft(const Entry& entry) {
    return !entry.done && entry.attempts < DownloadAllRecovery::RequestBudget;
}

/// Marks the chosen entries as done, on the disk and in memory or in neither.
bool MarkWhere(const QString& path, Checkpoint& checkpoint, const DownloadAllRecovery::InstalledTest& chosen) {
    // Works on a copy, since `Save` can throw; the caller's checkpoint is replaced only after the
    // write.
    Checkpoint marked = checkpoint;
    for (Entry& entry : marked.entries) entry.done = entry.done || chosen(entry.id);
    // Marks are only ever added here, so equal counts mean that nothing changed, and the file is
    // not written.
    if (DownloadAllRecovery::DoneCount(marked) == DownloadAllRecovery::DoneCount(checkpoint)) return false;
    DownloadAllRecovery::Save(path, marked);
    checkpoint = std::move(marked);
    return true;
}

}  // namespace

// The pointer leads into `entries` and must not be used after something is added to them, which
// `Save` may do while merging. Null if the id is unknown.
Entry* Checkpoint::Find(const QString& id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

DownloadAllRecovery::LoadResult DownloadAllRecovery::Load(const QString& path, Checkpoint& checkpoint) {
    // Reset first, so the caller gets an empty checkpoint, not its old content, when the file is
    // missing or corrupt.
    checkpoint = {};
    if (!Files::Exists(path)) return LoadResult::Missing;
    try {
        const Json document = ParseJsonBytes(Files::Read(path));
        auto stored = FromJson<Checkpoint>(document);
        // A difference in size shows that not every element of the stored array became an entry;
        // such a file is refused as a whole.
        const bool hasNullEntries = stored.entries.size() != JsonMember(document, "entries").size();
        if (hasNullEntries || !IsConsistent(stored)) return LoadResult::Corrupt;
        checkpoint = std::move(stored);
        return LoadResult::Valid;
    } catch (const std::runtime_error&) {
        return LoadResult::Corrupt;
    }
}

// With 1000 in memory, a file of window 2000 makes this throw before writing, one of window 1000
// is merged, and one of window 500 is overwritten. A missing or corrupt file is replaced as well.
void DownloadAllRecovery::Save(const QString& path, Checkpoint& checkpoint) {
    if (Checkpoint stored; Load(path, stored) == LoadResult::Valid) {
        if (stored.windowStartUtc > checkpoint.windowStartUtc) {
            throw FileError("a newer Download All window owns the checkpoint");
        }
        if (stored.windowStartUtc == checkpoint.windowStartUtc) Merge(checkpoint, stored);
    }
    Files::AtomicWriteText(path, ToJsonText(checkpoint));
}

void DownloadAllRecovery::Merge(Checkpoint& into, const Checkpoint& saved) {
    into.legacyRescue = into.legacyRescue || saved.legacyRescue;
    // Holds indexes and not pointers, because appending below can move the entries.
    QHash<QString, std::size_t> positions;
    for (std::size_t index = 0; index < into.entries.size(); ++index) positions.insert(into.entries[index].id, index);
    for (const Entry& entry : saved.entries) {
        if (const auto position = positions.constFind(entry.id); position != positions.cend()) {
            Entry& own = into.entries[*position];
            // The higher count wins: 2 in memory and 3 on the disk give 3, so an older copy cannot
            // win back requests.
            own.attempts = std::max(own.attempts, entry.attempts);
            own.done = own.done || entry.done;
        } else {
            into.entries.push_back(entry);
        }
    }
}

// Beginning again in the same window does not renew the budget, since `Save` merges the attempts
// already on the disk. A rescued id starts at 4 - 1 = 3 attempts.
std::optional<Checkpoint> DownloadAllRecovery::Begin(const QString& path, qint64 windowStartUtc,
                                                     const QStringList& missingIds, bool legacyRescue) {
    Checkpoint checkpoint{FormatVersion, windowStartUtc, legacyRescue};
    for (const QString& given : missingIds) {
        const QString id = given.trimmed();
        if (!id.isEmpty() && !checkpoint.Find(id))
            checkpoint.entries.push_back({id, legacyRescue ? RequestBudget - 1 : 0});
    }
    if (checkpoint.entries.empty()) return std::nullopt;
    Save(path, checkpoint);
    return checkpoint;
}

// Another window gives an empty list, whatever is left in it. Installed ids are left out but not
// marked; `Reconcile` does that.
QStringList DownloadAllRecovery::Resumable(const Checkpoint& checkpoint, qint64 windowStartUtc,
                                           const InstalledTest& isInstalled) {
    if (checkpoint.windowStartUtc != windowStartUtc) return {};
    QStringList ids;
    for (const Entry& entry : checkpoint.entries) {
        if (HasRequestLeft(entry) && !isInstalled(entry.id)) ids << entry.id;
    }
    return ids;
}

bool DownloadAllRecovery::ReserveAttempt(const QString& path, Checkpoint& checkpoint, const QString& id) {
    Entry* entry = checkpoint.Find(id);
    if (!entry || !HasRequestLeft(*entry)) return false;
    // Counted and saved before the request, so one cut short by a crash still uses up budget. From
    // 3 attempts this returns true and stores 4; the next call returns false.
    ++entry->attempts;
    Save(path, checkpoint);
    return true;
}

// Writes nothing if the id is unknown or already done.
void DownloadAllRecovery::MarkDone(const QString& path, Checkpoint& checkpoint, const QString& id) {
    MarkWhere(path, checkpoint, [&](const QString& other) { return other == id; });
}

bool DownloadAllRecovery::Reconcile(const QString& path, Checkpoint& checkpoint, qint64 windowStartUtc,
                                    const InstalledTest& isInstalled) {
    return checkpoint.windowStartUtc == windowStartUtc && MarkWhere(path, checkpoint, isInstalled);
}

int DownloadAllRecovery::DoneCount(const Checkpoint& checkpoint) {
    return static_cast<int>(std::ranges::count_if(checkpoint.entries, &Entry::done));
}

QString DownloadAllRecovery::GetPref(const QString& key, const QString& fallback) {
    return Preferences::GetString(key, fallback);
}

void DownloadAllRecovery::SetPref(const QString& key, const QString& value) {
    Preferences::SetString(key, value);
    Preferences::Save();
}

}  // namespace tovrel
