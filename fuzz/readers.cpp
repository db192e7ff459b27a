#include "readers.h"

#include "catalogue/loading/bundled_knot_text.h"
#include "engine/io/binary.h"
#include "engine/io/files.h"
#include "engine/io/hash.h"
#include "engine/io/text.h"
#include "engine/render/bundle_format.h"
#include "engine/render/gltf.h"
#include "info/record/info_record.h"
#include "model/knot_data.h"
#include "model/knot_info_data.h"
#include "player/necktie/necktie_index.h"

namespace tovrel::fuzz {
namespace {

void Require(bool holds, const char* promise) {
    if (!holds) throw BrokenPromise(promise);
}

/// Each input is read as a whole bundle and, so that the model reader is reached without first matching a CRC, as
/// a bundle's payload.
void ReadBundle(const QByteArray& bytes) {
    const std::int64_t declared = DeclaredBundleSize(bytes);
    try {
        const BundleContent content = UnpackBundle(bytes);
        Require(declared == bytes.size(), "an open bundle is as long as its header says");
        const BundleContent kept = UnpackBundle(PackBundle(content, BundleCompression::Lz4), content.Crc());
        Require(kept.payload == content.payload && kept.address == content.address,
                "recompressing keeps the payload and its address");
        ReadGlb(content.payload);
    } catch (const ModelError&) {
    }
    try {
        ReadGlb(bytes);
    } catch (const ModelError&) {
    }
}

void ReadCatalogue(const QByteArray& bytes) {
    const QString text = DecodeText(bytes);
    const bool valid = IsValidKnotListJson(text);
    try {
        const KnotList knots = ParseKnotList(text);
        Require(valid, "a catalogue that can be read is valid");
        for (const KnotData& knot : knots) Require(Paths::IsPlainFileName(knot.id), "every id is a file name");
        Require(ParseKnotList(ToJsonText(knots)) == knots, "a catalogue reads back as it was written");
    } catch (const JsonError&) {
        Require(!valid, "a valid catalogue can be read");
    }
}

/// The language and knot count that an edition states, so that those checks can pass.
struct Claim {
    QString language = QStringLiteral("en");
    int knotCount = 64;
};

Claim ClaimOf(const QByteArray& plain) {
    Claim claim;
    const std::optional<Json> root = TryParseJson(DecodeText(plain));
    if (!root || !root->is_object()) return claim;
    claim.language = JsonScalarText(JsonMember(*root, "language"));
    if (const Json& catalogue = JsonMember(*root, "catalogue"); catalogue.is_array()) {
        claim.knotCount = static_cast<int>(catalogue.size());
    }
    return claim;
}

void ReadSealedEdition(const QByteArray& file, const Claim& claim) {
    const auto edition = BundledKnotText::Parse(file, claim.language, {Sha256Hex(file), claim.knotCount});
    if (!edition) return;
    Require(edition->KnotIds.size() == claim.knotCount && edition->Details.size() == claim.knotCount,
            "an edition holds the details of every knot of its catalogue, once");
    // The catalogue and its records go on to the readers of those from the network.
    static_cast<void>(TryFromJsonText<KnotList>(edition->CatalogueJson));
    for (const QString& details : edition->Details) static_cast<void>(TryFromJsonText<KnotInfoData>(details));
}

/// An edition is accepted only with the digest and knot count that the build recorded, so each input is given the
/// seal that it would need. It goes in both as it is and packed, so that its text reaches the decoder.
void ReadEdition(const QByteArray& bytes) {
    const Claim claim = ClaimOf(bytes);
    ReadSealedEdition(bytes, claim);
    ReadSealedEdition(Gzip(bytes), claim);
}

void ReadKnotInfo(const QByteArray& bytes) {
    const QString text = DecodeText(bytes);
    const bool valid = IsValidKnotInfoJson(text);
    const std::optional<KnotInfoData> record = TryFromJsonText<KnotInfoData>(text);
    if (!record) return;
    const QString written = ToJsonText(*record);
    Require(ToJsonText(FromJsonText<KnotInfoData>(written)) == written, "a record reads back as it was written");
    Require(IsValidKnotInfoJson(written) == valid, "writing a record keeps it valid or invalid");
    static_cast<void>(KnotInfoToKnotData(*record));
}

void ReadNecktieIndex(const QByteArray& bytes) {
    const QStringList lines = UsableIndexLines(DecodeText(bytes));
    for (const NecktieStepFiles& step : GroupIntoSteps(lines)) {
        Require(!step.name.isEmpty(), "every step has a name");
        for (const QString& frame : step.frames) {
            Require(lines.contains(frame), "a frame is one of the lines");
            Require(!frame.startsWith('/') && !frame.split('/').contains(".."), "a frame stays in its folder");
        }
    }
}

const Reader All[] = {
    {"bundle", ReadBundle}, {"catalogue", ReadCatalogue},        {"edition", ReadEdition},
    {"info", ReadKnotInfo}, {"necktie-index", ReadNecktieIndex},
};

}  // namespace

std::span<const Reader> Readers() {
    return All;
}

}  // namespace tovrel::fuzz
