#pragma once

#include "engine/scene/task.h"
#include "model/knot_data.h"

namespace tovrel {

/// The knots that this release adds, which a catalogue text from the network or the cache may still lack.
class ReleaseKnotCatalogue {
public:
    /// Appends those that `knots` lacks, in `language` or else in English. Safe on any thread.
    static void Include(KnotList& knots, const QString& language);
};

/// Parses a catalogue text on the thread pool and adds the release's knots. Awaiting it throws JsonError.
Task<KnotList> ParseCatalogue(const QString& json, const QString& language);

}  // namespace tovrel
