/*
 * Requests an asset pack, unpacks its ZIP into the data folder and then writes a marker file
 * there. OnStart does nothing when the marker exists. A failed request, a missing archive or a
 * failed extraction is logged and ends the attempt, which leaves the work to a later start.
 */
#include "downloads/notices/pad_zip_extractor.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/zip_archive.h"
#include "engine/platform/device.h"

namespace tovrel {
namespace {

QString MarkerIn(const QString& folder) {
    return Paths::Join(folder, "marker.txt");
}

void ExtractAndMark(const QString& archive, const QString& folder) {
    try {
        ExtractZip(archive, folder);
    } catch (const std::runtime_error&) {
        // The archive may have held a file of that name.
        Files::TryDelete(MarkerIn(folder));
        // Passed on so that ExtractZipFromPAD, which awaits the task, can log the reason.
        throw;
    }
    // The marker has to come after the whole archive: written any earlier, it could make the next
    // start skip a half-filled folder.
    Files::AtomicWriteText(MarkerIn(folder), "done");
}

}  // namespace

void PADZipExtractor::OnStart() {
    const QString extractPath = DataPath("StreamingAssets");
    if (!Files::Exists(MarkerIn(extractPath))) Start(ExtractZipFromPAD(extractPath));
}

Routine PADZipExtractor::ExtractZipFromPAD(QString extractPath) {
    Task<AssetPackStatus> request(Device::Current().RequestAssetPack(assetPackName));
    const AssetPackStatus status = co_await request;
    if (status != AssetPackStatus::Available) co_return Log::Error("❌ Asset pack request failed: " + NameOf(status));

    const QString archive = DataPath(Paths::Join("assetpacks", assetPackName.toLower(), "my_streamingassets.zip"));
    if (!Files::Exists(archive)) co_return Log::Error("❌ ZIP file not found at: " + archive);

    // The paths are captured by value, so the task does not depend on the routine's own variables
    // while it works.
    auto extraction = RunTask([archive, extractPath] { ExtractAndMark(archive, extractPath); });
    try {
        co_await extraction;
        Log::Info("✅ Extracted ZIP to: " + extractPath);
    } catch (const std::runtime_error& error) {
        Log::Error("❌ Could not extract " + archive + ": " + ErrorText(error));
    }
}

}  // namespace tovrel
