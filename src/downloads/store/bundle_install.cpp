/*
 * Proves that downloaded bytes are a bundle that can be played, then moves it to its save path. A
 * worker writes them to a temporary file, repacks them as Lz4 if a checksum is known, and reads
 * the file back. One validation runs at a time: ValidateAndInstall waits for a flag that each
 * Validation holds from construction to destruction.
 */
#include "downloads/store/bundle_install.h"

#include <atomic>

#include "downloads/store/download_all_recovery.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/gltf.h"

namespace tovrel {
namespace {

// Atomic because the last reference to a Validation may be dropped on the worker, whose destructor
// call then clears the flag there.
std::atomic<bool> bundleValidationBusy = false;

/// One validation: it holds the slot and owns the temporary files. The routine and the worker share it, so that a
/// stopped routine frees the slot only when its worker has stopped writing.
class Validation {
public:
    Validation(QString knotId, QString savePath) : knotId_(std::move(knotId)), savePath_(std::move(savePath)) {
        bundleValidationBusy = true;
    }
    ~Validation() {
        // The files go before the flag: a validation that started earlier could use the same paths
        // and lose its own files to these deletes.
        Files::TryDelete(Recompressed());
        Files::TryDelete(Temp());
        bundleValidationBusy = false;
    }
    Validation(const Validation&) = delete;
    Validation& operator=(const Validation&) = delete;

    bool Prove(const QByteArray& data) const {
        const quint32 crc = DownloadAllRecovery::ExpectedCrc(knotId_);
        // Stops at the first step that fails. The order matters, since recompression replaces the
        // file that the first step wrote and the last step reads. With a checksum of 0, the bytes
        // are tested and installed as they arrived.
        return TryWriteTemp(data) && (crc == 0 || TryRecompress(data, crc)) && IsPlayable(crc);
    }

    bool TryPromote() const {
        try {
            return DownloadAllRecovery::Promote(Temp(), savePath_);
        } catch (const FileError& error) {
            return Refuse("Could not install " + savePath_, error);
        }
    }

private:
    // Both temporary names lie beside the save path, so an installed model stays untouched until
    // TryPromote.
    QString Temp() const { return savePath_ + ".download"; }
    QString Recompressed() const { return savePath_ + ".recompress"; }

    static bool Refuse(const QString& what, const std::exception& error) {
        Log::Warning("[Download] " + what + ": " + ErrorText(error));
        return false;
    }

    bool TryWriteTemp(const QByteArray& data) const {
        try {
            Files::Write(Temp(), data);
            return true;
        } catch (const FileError& error) {
            return Refuse("Could not write " + Temp(), error);
        }
    }

    bool TryRecompress(const QByteArray& data, quint32 crc) const {
        try {
            Files::Write(Recompressed(), PackBundle(UnpackBundle(data, crc), BundleCompression::Lz4));
        } catch (const std::runtime_error& error) {
            return Refuse(knotId_ + " could not be prepared for loading", error);
        }
        return TryReplaceTemp();
    }

    bool TryReplaceTemp() const {
        try {
            Files::Move(Recompressed(), Temp());
            return true;
        } catch (const FileError& error) {
            return Refuse("Could not replace " + Temp(), error);
        }
    }

    /// Opens the very file that would be installed.
    bool IsPlayable(quint32 crc) const {
        try {
            const BundleContent content = UnpackBundle(Files::Read(Temp()), crc);
            // Unpacking is not enough: the bundle must carry the expected address, and its model
            // needs at least one node and one clip.
            return content.address == DownloadAllContractAddress && MeetsLoaderContract(ReadGlb(content.payload));
        } catch (const std::runtime_error& error) {
            return Refuse("Could not open " + Temp(), error);
        }
    }

    const QString knotId_;
    const QString savePath_;
};

}  // namespace

bool MeetsLoaderContract(const Model& model) {
    return !model.nodes.empty() && !model.clips.empty();
}

Async<bool> ValidateAndInstall(QString knotId, QByteArray data, QString savePath, std::function<bool()> owner) {
    // This test needs no slot, so cut-off data is turned away without waiting for another
    // validation.
    if (!DownloadAllRecovery::IsValidBundleBytes(data)) co_return false;
    co_await Until([] { return !bundleValidationBusy; });
    // The owner may have gone during the wait for the slot.
    if (!owner()) co_return false;

    // No wait may come between Until and this line: the constructor sets the flag without testing
    // it, so two validations could then run together.
    const auto validation = std::make_shared<const Validation>(knotId, savePath);
    // The worker lets go before it answers, so that the files are gone by the time this routine ends.
    auto proof = RunTask([shared = validation, data]() mutable { return std::exchange(shared, nullptr)->Prove(data); });
    const bool proven = co_await proof;
    // The owner is asked once more, as the proof took time too. If either test fails nothing is
    // moved, and the temporary files are deleted along with the validation.
    co_return proven&& owner() && validation->TryPromote();
}

}  // namespace tovrel
