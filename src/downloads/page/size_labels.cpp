/*
 * Turns byte counts into display text and fills labels with the size of a knot's bundle. Show
 * takes the first source that has an answer: the downloaded file, then the cache of earlier
 * answers, then a request to the host. That request ends in UpdateFileSizeText, which fills the
 * cache and writes to the label if it still waits for the same URL. Negative results travel the
 * same way as sizes and become words in SizeText.
 */
#include "downloads/page/size_labels.h"

#include "downloads/panel/catalogue_survey.h"
#include "downloads/panel/panel_texts.h"
#include "downloads/store/bundle_store.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "frame/text/locale_text.h"

namespace tovrel {

QString FormatByteSize(qint64 bytes) {
    const auto in = [bytes](qint64 unit, int decimals, const QString& name) {
        return panel_texts::SizeIn(LocaleText::Language(), double(bytes) / double(unit), decimals, name);
    };
    // The largest unit that fits wins: 1536 bytes fail the GB and MB tests and become 1536 / 1024
    // = 1.5 in KB.
    if (bytes >= 1 << 30) return in(1 << 30, 2, "GB");
    if (bytes >= 1 << 20) return in(1 << 20, 2, "MB");
    return bytes >= 1 << 10 ? in(1 << 10, 1, "KB") : in(1, 0, "B");
}

QString SizeText(qint64 result) {
    if (result >= 0) return LocaleText::Display("Size: ") + FormatByteSize(result);
    return LocaleText::Display(result == -1 ? "Knot Asset Not Yet Available" : "Not found");
}

QString DownloadedKnotsTotalSizeText() {
    QStringList bundles;
    try {
        bundles = Files::List(BundleStore::GetBundleSaveDirectory(), "*.bundle");
    } catch (const FileError& error) {
        Log::Warning("[Knot List] Could not calculate downloaded 3D storage: " + ErrorText(error));
    }
    qint64 totalBytes = 0;
    for (const QString& bundle : bundles) totalBytes += Files::Size(bundle);
    return LocaleText::Template(
        "Downloaded 3D: {FormatByteSize(totalBytes)} ({bundleCount})",
        {{"FormatByteSize(totalBytes)", FormatByteSize(totalBytes)}, {"bundleCount", bundles.size()}});
}

void SizeLabels::Show(Label& label, const QString& knotId) {
    // With the old entry gone, an answer still on its way for the label's previous knot finds
    // nothing to write to.
    downloadSizeUrlByText_.erase(label);
    const QString url = BundleStore::GetBundleUrl(knotId);
    if (const qint64 size = BundleStore::GetDownloadedBundleSizeBytes(knotId); size > 0) {
        label.text = SizeText(size);
    } else if (downloadSizeCache_.contains(url)) {
        label.text = SizeText(downloadSizeCache_[url]);
    } else {
        label.text = LocaleText::Display("Checking...");
        downloadSizeUrlByText_[label] = url;
        host_.Start(UpdateFileSizeText(url, label));
    }
}

Routine SizeLabels::UpdateFileSizeText(QString url, Ref<Label> label) {
    const qint64 result = co_await FetchStatedSize(url);
    // Negative results are cached as well, so a later Show for this URL does not ask the host
    // again.
    downloadSizeCache_[url] = result;
    const auto waiting = downloadSizeUrlByText_.find(label);
    if (label && waiting != downloadSizeUrlByText_.end() && waiting->second == url) label->text = SizeText(result);
}

}  // namespace tovrel
