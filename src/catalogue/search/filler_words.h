#pragma once

#include <QString>

namespace tovrel {

/// Whether a normalised query word says nothing of a knot by itself: a single letter, or one of the short words
/// that join a phrase in `language` or in English ("moor a boat", "nœud de chaise"). Such words must not match
/// inside names. A single kana or ideograph is a word of its own and is not filler.
bool IsFillerWord(QStringView word, const QString& language);

}  // namespace tovrel
