/*
 * Puts knots in order by three-way comparers. CompareKnots picks the comparer for a mode, and
 * SortKnots turns its sign into the "comes first" test of a stable sort. Type, size, 3D and
 * learned modes put their own criterion first and fall back on the name, while the newest and
 * oldest modes go by catalogue id. The chosen mode is kept in the preferences as a plain integer.
 */
#include "catalogue/search/knot_order.h"

#include <algorithm>
#include <optional>

#include <QHash>

#include "catalogue/lists/learned_knots.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "frame/text/alphabet.h"

namespace tovrel {
namespace {

// Takes ASCII digits with blanks around them, so " 12 " is a number and "-5" or "12a" is not. An
// empty text passes the digit test and is left to ParseInt64.
std::optional<qint64> CatalogueNumber(const QString& text) {
    const QStringView digits = QStringView(text).trimmed();
    const auto isDigit = [](QChar unit) { return unit >= u'0' && unit <= u'9'; };
    return std::ranges::all_of(digits, isDigit) ? ParseInt64(digits) : std::nullopt;
}

int CompareNames(const KnotData& a, const KnotData& b) {
    return Alphabet::Compare(a.name, b.name);
}

// Puts the larger weight first. A bool works as a weight too: true is greater than false, so knots
// with the property lead.
template <class Weigh>
int CompareHeavierThenName(const KnotData& a, const KnotData& b, Weigh weigh) {
    const auto weightA = weigh(a);
    const auto weightB = weigh(b);
    if (weightA == weightB) return CompareNames(a, b);
    return weightA > weightB ? -1 : 1;
}

int CompareTypeThenName(const KnotData& a, const KnotData& b) {
    // value(0) yields a default value for a knot without types, where indexing would be out of
    // range.
    const int byType = Alphabet::Compare(a.types.value(0), b.types.value(0));
    return byType != 0 ? byType : CompareNames(a, b);
}

}  // namespace

int CompareCatalogueIds(const QString& a, const QString& b, bool descending) {
    const auto numberA = CatalogueNumber(a);
    const auto numberB = CatalogueNumber(b);
    // Settled before the direction is applied: with "7" and "x", "7" comes first both ascending
    // and descending.
    if (numberA.has_value() != numberB.has_value()) return numberA ? -1 : 1;
    // Two empty optionals are equal, so this also compares two non-numbers by text. Equal numbers
    // spelt differently get a fixed order: ascending, "07" precedes "7".
    const int ascending = numberA == numberB ? a.compare(b) : (numberA < numberB ? -1 : 1);
    return descending ? -ascending : ascending;
}

int CompareDownloadedBundleSizeThenName(const KnotData& a, const KnotData& b, const InstalledModels& models) {
    return CompareHeavierThenName(a, b, [&](const KnotData& knot) { return models.sizeBytes(knot.id); });
}

int Compare3DDownloadedThenName(const KnotData& a, const KnotData& b, const InstalledModels& models) {
    return CompareHeavierThenName(a, b, [&](const KnotData& knot) { return Is3DDownloaded(knot, models); });
}

int CompareLearnedThenName(const KnotData& a, const KnotData& b) {
    return CompareHeavierThenName(a, b, [](const KnotData& knot) { return LearnedKnots::IsLearned(knot.id); });
}

int CompareKnots(KnotSortMode mode, const KnotData& a, const KnotData& b, const InstalledModels& models) {
    switch (mode) {
        // Knots are numbered as they join the catalogue, so the newest has the highest number.
        case KnotSortMode::Newest: return CompareCatalogueIds(a.internalId, b.internalId, true);
        case KnotSortMode::Oldest: return CompareCatalogueIds(a.internalId, b.internalId, false);
        case KnotSortMode::Type: return CompareTypeThenName(a, b);
        case KnotSortMode::AlphabeticalAZ: return CompareNames(a, b);
        case KnotSortMode::AlphabeticalZA: return CompareNames(b, a);
        case KnotSortMode::Downloaded3D: return Compare3DDownloadedThenName(a, b, models);
        case KnotSortMode::Size: return CompareDownloadedBundleSizeThenName(a, b, models);
        case KnotSortMode::LearnedFirst: return CompareLearnedThenName(a, b);
    }
    // Reached by a value that matches no case; every pair is then equal and the stable sort leaves
    // the list as it was.
    return 0;
}

bool Is3DDownloaded(const KnotData& knot, const InstalledModels& models) {
    return Supports3DDownload(knot.id) && models.isDownloaded(knot.id);
}

void SortKnots(KnotList& knots, KnotSortMode mode, const InstalledModels& models) {
    // Each size is asked once: it comes from the disk, and must not change under the sort.
    QHash<QString, qint64> sizes;
    const auto rememberedSize = [&](const QString& id) {
        const auto known = sizes.constFind(id);
        return known != sizes.cend() ? *known : *sizes.insert(id, models.sizeBytes(id));
    };
    // The lambda refers to the local `sizes`, so `steady` must not outlive this call.
    const InstalledModels steady{models.isDownloaded, rememberedSize};
    std::ranges::stable_sort(
        knots, [&](const KnotData& a, const KnotData& b) { return CompareKnots(mode, a, b, steady) < 0; });
}

KnotSortMode LoadSortMode(const QString& key) {
    // -1 stands for a missing preference, and relies on ToSortMode giving no mode for it.
    return ToSortMode(Preferences::GetInt(key, -1)).value_or(KnotSortMode::AlphabeticalAZ);
}

void SaveSortMode(const QString& key, KnotSortMode mode) {
    // The enumerator's number is what is stored, so renumbering KnotSortMode would change the
    // meaning of saved preferences.
    Preferences::SetInt(key, static_cast<int>(mode));
    Preferences::Save();
}

}  // namespace tovrel
