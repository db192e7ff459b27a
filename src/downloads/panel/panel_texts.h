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
/// When Download All, within its window, can fetch only some of what is missing.
Phrase ResumeSome(qsizetype remaining, qsizetype missing, std::chrono::seconds windowLeft);
Phrase Cooldown(std::chrono::seconds remaining);
/// The progress of a run, and what is happening to it.
Phrase Stopping(qsizetype done, qsizetype total);
Phrase Stopped(qsizetype done, qsizetype total);
Phrase WaitingForConnection(qsizetype done, qsizetype total);
Phrase EndedOffline(qsizetype done, qsizetype total);

Phrase RefreshStarting(qsizetype total);
Phrase RefreshEnded(qsizetype done, qsizetype total, qsizetype failed, qsizetype skipped);

Phrase Calculating(qsizetype checkedCount, qsizetype total);
/// "1.5 KB", in the language's numbers and units; `unit` is "B", "KB", "MB" or "GB".
QString SizeIn(const QString& language, double amount, int decimals, const QString& unit);
Phrase TotalSize(qint64 bytes);

/// Says how long Download All will not fetch the models again, when `windowLeft` is not zero.
Phrase RemoveQuestion(int count, std::chrono::seconds windowLeft);
Phrase Removed(const RemovalCounts& counts);

}  // namespace panel_texts
}  // namespace tovrel
