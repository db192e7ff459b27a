#pragma once

#include "content/source/sources.h"
#include "engine/io/json.h"

namespace tovrel::content {

/// The catalogue in one language. Each object is both a catalogue record and an information record.
Json KnotRecords(const Sources& sources, const QString& language);

/// For the id of each necktie, the captions of its steps.
Json NecktieCaptions(const Sources& sources, const QString& language);

}  // namespace tovrel::content
