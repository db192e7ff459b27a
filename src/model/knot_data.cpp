#include "model/knot_data.h"

#include <algorithm>

#include "engine/io/files.h"

namespace tovrel {

const KnotData* FindKnot(const KnotList& knots, const QString& id) {
    if (id.isEmpty()) return nullptr;
    const auto found = std::ranges::find(knots, id, &KnotData::id);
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
    return TryFromJsonText<KnotList>(json).has_value();
}

const QStringList& Hidden3dKnotIds() {
    static const QStringList ids{"e9f286e7-a27c-4ec7-a35b-30e25452cb40", "75107fce-f1a6-4b53-a983-deb0faced154",
                                 "042b2f57-6f9c-4eb4-a118-86f7dfd63167", "b256cccb-00d2-40af-b1bb-f6948097452b",
                                 "a2fde3f7-b305-4d82-a5bb-bc3cacd08b9e", "a9be2f2c-6fda-4e8a-b640-6337e6d7d69c",
                                 "1b2c1cd2-dacc-4e67-b10c-e77d2a0acbd1"};
    return ids;
}

bool Supports3DDownload(const QString& knotId) {
    return !knotId.isEmpty() && !Hidden3dKnotIds().contains(knotId);
}

}  // namespace tovrel
