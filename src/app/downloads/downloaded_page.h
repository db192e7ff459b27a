#pragma once

#include "app/catalogue/catalogue_pages.h"

namespace tovrel {

/// The tab that lists the downloaded models and leads to `managerPage`. Its component goes on `host`.
void BuildDownloadedPage(const Shell& shell, SceneObject& host, load_knotList& knotList, SceneObject& managerPage);

}  // namespace tovrel
