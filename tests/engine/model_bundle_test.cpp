/*
 * Checks that model bundles, glTF documents and textures load intact or are refused with an error.
 * Bundles are recompressed, opened and posed, then cut and altered byte by byte. The glTF tests
 * start from one valid sample, change a single value of its JSON through With and Edited, and read
 * the result, so that a refusal can be traced to that value. Bundle jobs run in the background,
 * and Finished waits for them before their results are read.
 */
#include "engine/render/model_bundle.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/render/gltf.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Waits for all background tasks, not just this job, then hands the job back so that its Result or
// Error can be read.
template <class T>
BundleJob<T> Finished(BundleJob<T> job) {
    WaitForAllTasks();
    return job;
}

/// The sample's glTF with its JSON chunk replaced by what `edit` makes of it.
QByteArray Edited(const std::function<std::string(nlohmann::json)>& edit) {
    // A GLB starts with a 12-byte header. The JSON chunk follows with its length at byte 12, its
    // type at 16 and its text from 20.
    const QByteArray glb = WriteGlb(SampleModel());
    const auto size = qFromLittleEndian<std::uint32_t>(glb.constData() + 12);
    // The text is then padded with spaces to a multiple of four, as GLB chunks require; JSON
    // ignores spaces at its end.
    QByteArray text = QByteArray::fromStdString(edit(nlohmann::json::parse(glb.mid(20, size).toStdString())));
    while (text.size() % 4 != 0) text += ' ';
    QByteArray edited = glb.first(20) + text + glb.sliced(20 + size);
    // The total length at byte 8 and the chunk length at byte 12 must both fit the new text, or
    // the file would be refused for its sizes and not for the edit.
    qToLittleEndian<std::uint32_t>(edited.size(), edited.data() + 8);
    qToLittleEndian<std::uint32_t>(text.size(), edited.data() + 12);
    return edited;
}

// The pointer may name a place that does not exist yet: "/buffers/1" adds a second buffer to a
// list of one.
QByteArray With(const std::string& pointer, const nlohmann::json& value) {
    return Edited([&](nlohmann::json document) {
        document[nlohmann::json::json_pointer(pointer)] = value;
        return document.dump();
    });
}

TEST(ModelBundle, SurvivesRecompressionWithItsCrcAndItsMotion) {
    const QTemporaryDir folder;
    const QString delivered = folder.filePath("a.bundle");
    const QString kept = folder.filePath("b.bundle");
    Files::Write(delivered, SampleBundle());
    // The CRC is that of the unpacked content, so the same value holds before and after
    // recompression.
    const std::uint32_t crc = UnpackBundle(SampleBundle()).Crc();

    // A wrong CRC must stop the job before anything appears at the target path.
    EXPECT_THAT(Finished(ModelBundle::Recompress(delivered, kept, crc + 1)).Error().toStdString(), HasSubstr("CRC"));
    EXPECT_FALSE(Files::Exists(kept));
    ASSERT_TRUE(Finished(ModelBundle::Recompress(delivered, kept, crc)).Result());
    EXPECT_EQ(DeclaredBundleSize(Files::ReadStart(kept, 64)), Files::Size(kept));
    EXPECT_FALSE(Finished(ModelBundle::Open(kept, crc + 1)).Result());
    EXPECT_FALSE(Finished(ModelBundle::Open(folder.filePath("missing"))).Result());

    const auto bundle = Finished(ModelBundle::Open(kept, crc)).Result();
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(Finished(bundle->LoadModel("elsewhere")).Result());
    const auto model = Finished(bundle->LoadModel()).Result();
    ASSERT_TRUE(model);
    // Measures how far the posed model extends along z at a given time, which shows whether the
    // clip moved it.
    const auto reachAt = [&](float seconds) {
        return BoundsOf(ModelSurfaces(*model, PoseAt(*model, model->clips.at(0), seconds))).max.z();
    };
    // Times outside the clip are held at its ends: -1 gives the start, 0.5, and 99 gives the end,
    // 1.5.
    EXPECT_NEAR(reachAt(-1), 0.5, 1e-5);
    EXPECT_NEAR(reachAt(1), 0.75, 1e-5);
    EXPECT_NEAR(reachAt(99), 1.5, 1e-5);
    const Material green = ModelSurfaces(*model, RestPose(*model)).at(1).material;
    EXPECT_EQ(green.name, "Green");
    EXPECT_EQ(green.texture->Pixels().pixel(0, 1), 0xFF20C040);
}

TEST(ModelBundle, NoCutOrFlippedByteYieldsOtherData) {
    const BundleContent content{QByteArray("rope ").repeated(60'000)};
    for (const auto compression : {BundleCompression::Zstd, BundleCompression::Lz4}) {
        const QByteArray whole = PackBundle(content, compression);
        ASSERT_EQ(UnpackBundle(whole).payload, content.payload);
        // The stride grows with the position: every byte is tried up to 64, but at 6400 the next
        // one is 101 further on. The start is covered densely without trying every byte of the
        // rest.
        for (qsizetype at = 0; at < whole.size(); at += 1 + at / 64) {
            EXPECT_THROW(UnpackBundle(whole.first(at)), ModelError) << at;
            QByteArray flipped = whole;
            flipped[at] = static_cast<char>(~flipped[at]);
            try {
                // A flipped byte may be refused or make no difference. Only a payload that differs
                // without an error fails the test.
                EXPECT_TRUE(UnpackBundle(flipped).payload == content.payload) << at;
            } catch (const ModelError&) {
            }
        }
    }
}

TEST(Gltf, RefusesHostileDocuments) {
    // Each case breaks one value and names part of the error expected for it. Some aim at
    // overflow: 2^62 elements of four bytes make 2^64, which wraps to 0 in 64 bits, and 1e300 fits
    // a double but not a float.
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* message;
    } cases[] = {
        {"/buffers/0/uri", "/etc/passwd", "another file"},
        {"/images/0", {{"uri", "$(reboot).png"}}, "another file"},
        {"/buffers/1", {{"byteLength", 4}}, "not a sound"},
        {"/bufferViews/0/byteOffset", 1ULL << 40, "past their buffer"},
        {"/accessors/0/byteOffset", ~0ULL, "past their buffer"},
        {"/accessors/0/count", 100'000, "past their buffer"},
        {"/accessors/1/count", 1ULL << 62, "too large"},
        {"/accessors/2/count", 3, "out of range"},
        {"/accessors/3/count", 3, "differ in length"},
        {"/nodes/1/children", {0}, "tree"},
        {"/nodes/2/mesh", 7, "lacks"},
        {"/nodes/0/scale", {1e300, 1, 1}, "misplaced"},
        {"/skins/0/joints", {0}, "out of range"},
        {"/images/0/bufferView", 0, "texture"},
        {"/animations/0/channels/0/target/node", 40, "lacks"},
    };
    for (const auto& [pointer, value, message] : cases) {
        const QByteArray glb = With(pointer, value);
        EXPECT_THAT([&] { ReadGlb(glb); }, ThrowsMessage<ModelError>(HasSubstr(message))) << pointer;
    }

    // The document's own opening brace is cut off with substr(1), so that the nested arrays become
    // the first entry of the same object.
    const QByteArray abyss = Edited([](const nlohmann::json& document) {
        return R"({"extras":)" + std::string(200'000, '[') + std::string(200'000, ']') + "," +
               document.dump().substr(1);
    });
    EXPECT_THROW(ReadGlb(abyss), ModelError);
}

TEST(Gltf, WhateverOneValueBecomesTheModelIsRefusedOrSafeToPose) {
    nlohmann::json leaves;
    // Edited is called only to get at the sample's JSON, and the file it builds is dropped.
    // Flattening gives one entry per leaf, keyed by the pointer that With takes.
    Edited([&](const nlohmann::json& document) { return (leaves = document.flatten()).dump(); });
    int refused = 0;
    for (const auto& leaf : leaves.items()) {
        for (const nlohmann::json& value : nlohmann::json::array({-2, 0, 3, 2'147'483'647, nullptr})) {
            try {
                const Model model = ReadGlb(With(leaf.key(), value));
                // The surfaces are not compared with anything: posing an accepted model just has
                // to finish without a crash or another kind of exception.
                for (const ModelClip& clip : model.clips) ModelSurfaces(model, PoseAt(model, clip, clip.Length() / 2));
            } catch (const ModelError&) {
                ++refused;
            }
        }
    }
    // Guards against edits that never take effect, with which the loop above would pass without
    // testing anything.
    EXPECT_GT(refused, 100);
}

TEST(Texture, DecodesOnlyWholePngAndJpegOfBoundedSize) {
    const auto texture = Texture::Filled(40, 8, Color::Hex(0xCAB738));
    const QByteArray png = texture->EncodePng();
    QBuffer bitmap;
    ASSERT_TRUE(texture->Pixels().save(&bitmap, "bmp"));

    EXPECT_EQ(Texture::Decode(png)->Pixels(), texture->Pixels());
    // The limit of 39 is one less than the picture's width of 40.
    EXPECT_FALSE(Texture::Decode(png, 39));
    EXPECT_FALSE(Texture::Decode(png.first(png.size() / 2)));
    // The bitmap is a valid picture that Qt itself has just written, so it is refused for its
    // format alone.
    EXPECT_FALSE(Texture::Decode(bitmap.data()));
}

}  // namespace
}  // namespace tovrel
