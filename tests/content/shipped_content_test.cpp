/*
 * Checks the content packaged beside the test executable against the manifests the program
 * declares, and the necktie images against their captions. Everything is read through one helper
 * that starts at the folder of the executable, so the packaged folder must be in place before the
 * tests run.
 */
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "engine/io/binary.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"
#include "engine/io/json.h"
#include "model/content_manifest.h"
#include "model/knot_data.h"

namespace tovrel {
namespace {

QByteArray Packaged(const QString& path) {
    return Files::Read(Paths::Join(QCoreApplication::applicationDirPath(), "packaged", path));
}

TEST(ShippedContent, MatchesTheManifest) {
    // An empty manifest would let the loop below pass without checking a file, so the size is
    // asserted first.
    ASSERT_EQ(BundledTextManifest::Hashes.size(), 12U);
    for (const auto& [language, digest] : BundledTextManifest::Hashes) {
        const QByteArray file = Packaged(QString("KnotText/%1.json.bytes").arg(language));
        // The digest covers the compressed bytes, so a file packed differently fails even when its
        // JSON is the same.
        EXPECT_EQ(Sha256Hex(file), digest);
        EXPECT_EQ(std::ssize(ParseJsonBytes(Gunzip(file))["catalogue"]), BundledTextManifest::KnotCount);
    }
    EXPECT_EQ(std::ssize(BundledThumbnailManifest::Files), BundledTextManifest::KnotCount);
    for (const auto& [address, stem, digest] : BundledThumbnailManifest::Files) {
        const QByteArray file = Packaged(QString("KnotThumbnails/%1.png").arg(stem));
        EXPECT_EQ(Sha256Hex(file), digest) << address;
        EXPECT_EQ(QImage::fromData(file).size(), QSize(96, 96)) << address;
    }
}

TEST(ShippedContent, EveryNecktieHasBothViewsAndACaptionForEachStep) {
    const Json captions = ParseJsonBytes(Packaged("Resources/necktie_step_texts-fil.json"));
    EXPECT_EQ(std::ssize(captions), Hidden3dKnotIds().size());
    for (const QString& id : Hidden3dKnotIds()) {
        for (const char* view : {"Top", "Front"}) {
            const QString folder = Paths::Join("AssetBundles/sprite/necktie", id, view);
            const QStringList frames = QString(Packaged(folder + "/index.txt")).split('\n', Qt::SkipEmptyParts);
            // With 7 captions, the last frame in the index must lie in the folder "Step 7".
            EXPECT_EQ(Paths::Folder(frames.last()), QString("Step %1").arg(JsonMember(captions, id).size()));
            EXPECT_FALSE(QImage::fromData(Packaged(Paths::Join(folder, frames.last()))).isNull());
        }
    }
}

}  // namespace
}  // namespace tovrel
