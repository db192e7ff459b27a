/*
 * Compares two knots for sorting, by the chosen mode. Some modes go to comparisons shared with
 * other code; the rest compare names or first types through CompareDownloadStrings, which settles
 * blank texts before looking at letters.
 */
#include "downloads/page/download_order.h"

#include "catalogue/search/knot_order.h"
#include "downloads/store/bundle_store.h"
#include "engine/io/text.h"
#include "frame/text/alphabet.h"

namespace tovrel {

int CompareDownloadKnots(KnotSortMode mode, const KnotData& a, const KnotData& b) {
    switch (mode) {
        case KnotSortMode::Newest:
        case KnotSortMode::Oldest: return CompareKnots(mode, a, b, {});
        case KnotSortMode::AlphabeticalZA: return CompareDownloadStrings(b.name, a.name, true);
        case KnotSortMode::Size:
            return CompareDownloadedBundleSizeThenName(
                a, b, {BundleStore::IsBundleDownloadedCached, BundleStore::GetDownloadedBundleSizeBytes});
        case KnotSortMode::Type:
            // Only a difference decides here. Two knots whose first type is the same go on to the
            // comparison by name, and a knot without a type comes after those that have one.
            if (const int order = CompareDownloadStrings(FirstListValue(a.types), FirstListValue(b.types), true))
                return order;
            [[fallthrough]];
        default: return CompareDownloadStrings(a.name, b.name, true);
    }
}

int CompareDownloadStrings(const QString& a, const QString& b, bool ignoreCase) {
    // Decides only when exactly one text is blank: a blank against "Bowline" gives 1, the reverse
    // gives -1.
    if (IsBlank(a) != IsBlank(b)) return IsBlank(a) ? 1 : -1;
    return ignoreCase ? Alphabet::Compare(a, b) : a.compare(b);
}

QString FirstListValue(const QStringList& values) {
    const auto found = std::ranges::find_if_not(values, IsBlank);
    return found == values.end() ? QString() : found->trimmed();
}

}  // namespace tovrel
