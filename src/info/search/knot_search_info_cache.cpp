/*
 * Keeps parsed knot information in memory for each pair of knot and language, and looks at the
 * disk again only once the last look is five seconds old.
 */
#include "info/search/knot_search_info_cache.h"

#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/scene/time.h"
#include "info/record/info_files.h"

namespace tovrel {

std::optional<KnotInfoData> KnotSearchInfoCache::Read(const QString& id, QString language) {
    const auto isUsable = [](const QString& name) { return !IsBlank(name) && Paths::IsPlainFileName(name); };
    if (!isUsable(id)) return std::nullopt;
    if (!isUsable(language)) language = "en";

    Entry& entry = entries_[id + ':' + language];
    if (Time::Real() - entry.checkedAt >= RecheckSeconds) {
        entry.checkedAt = Time::Real();
        const QString own = GetKnotCachePath(id, language);
        Refresh(entry, Files::Exists(own) ? own : GetKnotCachePath(id, "en"));
    }
    return entry.info;
}

void KnotSearchInfoCache::Refresh(Entry& entry, const QString& path) {
    const Stamp stamp{path, Files::ModifiedAt(path), Files::Size(path)};
    // A failed read leaves no info, so the next check tries again even if the stamp is unchanged.
    // The stamp includes the path, so moving from the English file to the language's own forces a
    // read.
    if (entry.info && entry.stamp == stamp) return;
    entry.stamp = stamp;
    try {
        entry.info = TryFromJsonText<KnotInfoData>(Files::ReadText(path));
    } catch (const FileError&) {
        entry.info.reset();
    }
}

}  // namespace tovrel
