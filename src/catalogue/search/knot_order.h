#pragma once

#include "catalogue/installed_models.h"
#include "model/knot_data.h"
#include "model/knot_sort_mode.h"

namespace tovrel {

// Comparers give a negative number when `a` comes first, and a positive one when `b` does.

/// Numbers by value, before everything that is not a number whatever the direction; the rest by text.
int CompareCatalogueIds(const QString& a, const QString& b, bool descending);
int CompareDownloadedBundleSizeThenName(const KnotData& a, const KnotData& b, const InstalledModels& models);
int Compare3DDownloadedThenName(const KnotData& a, const KnotData& b, const InstalledModels& models);
int CompareLearnedThenName(const KnotData& a, const KnotData& b);
int CompareKnots(KnotSortMode mode, const KnotData& a, const KnotData& b, const InstalledModels& models);

bool Is3DDownloaded(const KnotData& knot, const InstalledModels& models);

/// Knots that compare equal keep their order.
void SortKnots(KnotList& knots, KnotSortMode mode, const InstalledModels& models);

/// The mode kept in the preference `key`; A to Z when there is none, or it is not a mode.
KnotSortMode LoadSortMode(const QString& key);
void SaveSortMode(const QString& key, KnotSortMode mode);

}  // namespace tovrel
