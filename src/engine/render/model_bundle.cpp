/*
 * Reads packed bundles from disk under a size cap and turns their payload into models, on the
 * calling thread or inside background jobs. Each job unpacks or parses within its lambda, so
 * whatever standard exception that raises becomes the job's error text instead of reaching the
 * caller.
 */
#include "engine/render/model_bundle.h"

#include "engine/io/files.h"
#include "engine/render/gltf.h"

namespace tovrel {
namespace {

constexpr qint64 MaxFileSize = 160 << 20;

QByteArray ReadBundleFile(const QString& path) {
    // Checked before the read, so an oversized file is refused without being loaded. The cap is
    // inclusive: 167,772,160 bytes still pass.
    ModelError::Unless(Files::Size(path) <= MaxFileSize, "The bundle is too large.");
    return Files::Read(path);
}

}  // namespace

BundleJob<std::shared_ptr<ModelBundle>> ModelBundle::Open(const QString& path, std::uint32_t expectedCrc) {
    return BundleJob<std::shared_ptr<ModelBundle>>([=](auto& progress) {
        const QByteArray bytes = ReadBundleFile(path);
        progress = 0.5F;
        return std::make_shared<ModelBundle>(UnpackBundle(bytes, expectedCrc));
    });
}

BundleJob<bool> ModelBundle::Recompress(const QString& from, const QString& to, std::uint32_t expectedCrc) {
    return BundleJob<bool>([=](auto& progress) {
        // Unpacking comes before the write, so a source that fails its checks leaves `to`
        // untouched.
        const BundleContent content = UnpackBundle(ReadBundleFile(from), expectedCrc);
        progress = 0.5F;
        Files::Write(to, PackBundle(content, BundleCompression::Lz4));
        return true;
    });
}

BundleJob<std::shared_ptr<const Model>> ModelBundle::LoadModel(const QString& address) const {
    // Captures the content and not `this`, so the bundle may be let go of while the job runs.
    return BundleJob<std::shared_ptr<const Model>>([content = content_, address](auto& /*progress*/) {
        ModelError::Unless(content.address == address, "The bundle holds no such asset.");
        return std::make_shared<const Model>(ReadGlb(content.payload));
    });
}

std::shared_ptr<const Model> ReadBundledModel(const QString& path) {
    return std::make_shared<const Model>(ReadGlb(UnpackBundle(ReadBundleFile(path)).payload));
}

}  // namespace tovrel
