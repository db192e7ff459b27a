/*
 * Checks bundles against the size that their own header declares, moves a checked file to its
 * final place and looks up expected checksums. Bytes in memory and files on disk go through the
 * same size comparison.
 */
#include "downloads/store/download_all_recovery.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "engine/render/bundle_format.h"
#include "model/content_manifest.h"

namespace tovrel {
namespace {

constexpr qint64 HeaderBytes = 256;

}  // namespace

QString DownloadAllRecovery::DataRoot() {
    return DataPath();
}

qint64 DownloadAllRecovery::DeclaredSize(const QByteArray& d, qsizetype length) {
    // The clamp keeps first() within its bounds: with 100 bytes of data and a length of 256, it
    // takes 100.
    return DeclaredBundleSize(QByteArrayView(d).first(std::clamp<qsizetype>(length, 0, d.size())));
}

bool DownloadAllRecovery::IsValidBundleBytes(const QByteArray& data) {
    return DeclaredSize(data, data.size()) == data.size();
}

bool DownloadAllRecovery::IsValidBundleFile(const QString& path) {
    try {
        const qint64 size = Files::Size(path);
        // Reading the start is enough to find a cut-off file: if the header declares 5000 bytes
        // and the file has 4000, it is refused. An empty one is refused before any read.
        return size > 0 && DeclaredSize(Files::ReadStart(path, HeaderBytes), HeaderBytes) == size;
    } catch (const FileError&) {
        return false;
    }
}

bool DownloadAllRecovery::Promote(const QString& temp, const QString& savePath) {
    if (!IsValidBundleFile(temp)) return false;
    // A failed move throws, which the caller has to handle; false means only that the check
    // failed.
    Files::Move(temp, savePath);
    return true;
}

const QHash<QString, quint32>& DownloadAllRecovery::KnownCrc() {
    // Validation reaches this from its worker; C++ initialises a local static once, even when
    // threads arrive together.
    static const QHash<QString, quint32> table = [] {
        QHash<QString, quint32> crcs;
        for (const auto& bundle : ModelBundleManifest::Crcs) crcs[BundlePlatform + u'/' + bundle.knotId] = bundle.crc;
        return crcs;
    }();
    return table;
}

quint32 DownloadAllRecovery::ExpectedCrc(const QString& knotId) {
    // Gives 0 for a knot that the table lacks, on which Validation::Prove skips the recompression.
    return KnownCrc().value(BundlePlatform + u'/' + knotId);
}

}  // namespace tovrel
