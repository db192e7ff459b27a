/*
 * Decides which knots count for downloading and answers small questions about the panel's parts.
 * Ids are cleaned by Eligible first, and GetMissingKnotIds then drops those that the store's cache
 * reports as downloaded.
 */
#include "downloads/panel/panel_parts.h"

#include "downloads/store/bundle_store.h"

namespace tovrel {

bool DownloadableKnots::IsKnotExcluded(const QString& id) const {
    // Both sides are trimmed, so stray spaces in the exclusion list do not matter.
    const QStringView wanted = QStringView(id).trimmed();
    return std::ranges::any_of(excludedKnotIds, [&](QStringView excluded) { return excluded.trimmed() == wanted; });
}

QStringList DownloadableKnots::Eligible(const QStringList& ids) const {
    QStringList eligible;
    for (const QString& id : ids) {
        if (BundleStore::IsStorableId(id) && !IsKnotExcluded(id)) eligible << id.trimmed();
    }
    // Comes after trimming, so that "a" and " a" count as one id.
    eligible.removeDuplicates();
    return eligible;
}

QStringList DownloadableKnots::GetMissingKnotIds(const QStringList& ids) {
    QStringList missing = ids;
    missing.removeIf(BundleStore::IsBundleDownloadedCached);
    return missing;
}

bool DownloadPanelParts::IsDownloadManagerController() const {
    return downloadAllButton || refreshUpdatedKnotsButton || downloadAllProgressBar || downloadAllProgressText ||
           totalSizeLabel;
}

QString DownloadPanelParts::Language() const {
    return currentLanguage.isEmpty() ? "en" : currentLanguage.toLower();
}

}  // namespace tovrel
