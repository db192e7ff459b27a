/*
 * Looks up and removes knots in a list, and turns catalogue JSON into records. Text goes through
 * ParseKnotList to KnotListFromJson, where ids are screened; the lookups compare ids exactly and
 * do no such check.
 */
#include "model/knot_data.h"

#include <algorithm>

#include "engine/io/files.h"
#include "model/content_manifest.h"

namespace tovrel {

const KnotData* FindKnot(const KnotList& knots, const QString& id) {
    if (id.isEmpty()) return nullptr;
    const auto found = std::ranges::find(knots, id, &KnotData::id);
    // Points into the caller's vector, so adding or removing records there can invalidate it.
    return found == knots.end() ? nullptr : &*found;
}

bool RemoveKnot(KnotList& knots, const QString& id) {
    // By value: the id may belong to one of the records that are about to move.
    return std::erase_if(knots, [id](const KnotData& knot) { return knot.id == id; }) > 0;
}

QStringList KnotIds(const KnotList& knots) {
    QStringList ids;
    for (const KnotData& knot : knots) ids.append(knot.id);
    return ids;
}

KnotList ParseKnotList(const QString& json) {
    return KnotListFromJson(ParseJson(json));
}

KnotList KnotListFromJson(const Json& array) {
    auto knots = FromJson<KnotList>(array);
    std::erase_if(knots, [](const KnotData& knot) { return !Paths::IsPlainFileName(knot.id); });
    return knots;
}

bool IsValidKnotListJson(const QString& json) {
    // Tests only the conversion to records. Ids are not screened, so a text that passes may still
    // parse to fewer knots, or to none.
    return TryFromJsonText<KnotList>(json).has_value();
}

const QStringList& Hidden3dKnotIds() {
    // Built at the first call and then kept, so the returned reference stays valid.
    static const QStringList ids = [] {
        QStringList written;
        for (const char* id : CatalogueManifest::KnotIdsWithoutModel) written.append(QString::fromUtf8(id));
        return written;
    }();
    return ids;
}

bool Supports3DDownload(const QString& knotId) {
    return !knotId.isEmpty() && !Hidden3dKnotIds().contains(knotId);
}

}  // namespace tovrel
