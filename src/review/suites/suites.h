#pragma once

#include "engine/scene/routine.h"

// Scripted checks of the running app. Each writes one PASS or FAIL line a check into its own file.

namespace tovrel::review {

/// The pair editor and the text size. Puts back all that it changes, and never fails for a FAIL line.
void Checks();
/// The pop-ups and the previews. These two write their file, and then fail if it has a FAIL line.
void RecordingChecks();
void RefinementChecks();
/// The settings page as it is painted. Fails if its file has a FAIL line.
Routine PolishChecks();

/// The home pager's swipe rule. Never fails for a FAIL line.
Routine PagerChecks();
/// The learned mark on the list's cards. Puts back all that it changes, and fails if its file has a FAIL line.
Routine LearnedChecks();
/// Asks for download-all, which only a build that cannot download is expected to refuse.
void DownloadCheck();

}  // namespace tovrel::review
