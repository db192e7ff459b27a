/*
 * Completes a catalogue with the knots listed in a bundled resource, so that an older text still
 * shows them. Parsing and completing happen in one task, and whoever awaits it gets the finished
 * list.
 */
#include "catalogue/loading/release_catalogue.h"

#include "engine/platform/device.h"

namespace tovrel {

void ReleaseKnotCatalogue::Include(KnotList& knots, const QString& language) {
    const std::optional<QString> resource = LoadTextResource("TovrelReleaseCatalogue");
    if (!resource) return;
    const Json manifest = ParseJson(*resource);
    const Json& languages = JsonMember(manifest, "languages");
    const Json& own = JsonMember(languages, language);
    const Json& additions = own.is_null() ? JsonMember(languages, "en") : own;
    if (additions.is_null()) return;
    for (KnotData& knot : KnotListFromJson(additions)) {
        // A knot already in the list wins over the release's copy. The search covers the knots
        // just appended, so an id that occurs twice in the additions goes in once.
        if (!FindKnot(knots, knot.id)) knots.push_back(std::move(knot));
    }
}

Task<KnotList> ParseCatalogue(const QString& json, const QString& language) {
    // Both strings are copied into the task, because the caller's references may be gone before it
    // runs.
    return RunTask([json, language] {
        KnotList knots = ParseKnotList(json);
        ReleaseKnotCatalogue::Include(knots, language);
        return knots;
    });
}

}  // namespace tovrel
