#pragma once

#include <chrono>
#include <functional>

#include <QString>

#include "downloads/store/bundle_removal.h"

namespace tovrel {

/// A sentence with its figures filled in, which can be said again in another language.
using Phrase = std::function<QString(const QString& language)>;

/// Everything that the download manager says.
namespace panel_texts {

Phrase Plain(const QString& english);
Phrase Joined(const Phrase& first, const QString& between, const Phrase& second);

Phrase Starting(qsizetype done, qsizetype total);
/// Names the failures when there are some.
Phrase Progress(qsizetype done, qsizetype total, qsizetype failed = 0);
Phrase Resume(qsizetype remaining);
Phrase Cooldown(std::chrono::seconds remaining);

Phrase RefreshStarting(qsizetype total);
Phrase RefreshEnded(qsizetype done, qsizetype total, qsizetype failed, qsizetype skipped);

Phrase Calculating(qsizetype checkedCount, qsizetype total);
Phrase TotalSize(qint64 bytes);

Phrase RemoveQuestion(int count);
Phrase Removed(const RemovalCounts& counts);

}  // namespace panel_texts
}  // namespace tovrel
