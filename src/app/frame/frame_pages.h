#pragma once

#include "app/frame/shell.h"

namespace tovrel {

/// The pages of plain reading, each with its menu entry.
void BuildFramePages(const Shell& shell);

void BuildTerminologyPage(const Shell& shell);
void BuildTutorial(const Shell& shell);
void BuildContactPage(const Shell& shell);
void BuildAboutPage(const Shell& shell);
void BuildDisclaimerPage(const Shell& shell);

}  // namespace tovrel
