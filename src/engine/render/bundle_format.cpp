/*
 * Writes and reads model bundles, in which a compressed payload follows a header with its sizes
 * and CRC. Packing joins the header's fields in a fixed order, and unpacking takes them in the
 * same order through a Cursor that checks each length. A size read from the file is held against
 * its limit before memory is set aside for it. Both compressions are decoded into a buffer of the
 * declared plain size, which they have to fill exactly. Failures surface as ModelError, except in
 * DeclaredBundleSize, which turns them into -1.
 */
#include "engine/render/bundle_format.h"

#include <cstring>

#include <QtEndian>
#include <lz4.h>
#include <zlib.h>
#include <zstd.h>

namespace tovrel {
namespace {

constexpr std::uint32_t FormatVersion = 1;
// 128 MiB, which also fits the header's 32-bit size field and the int lengths that LZ4 takes.
constexpr qsizetype MaxPayloadSize = 128 << 20;
// 128 KiB of plain data. The bundle does not record it, so changing it would make existing LZ4
// bundles unreadable.
constexpr qsizetype ChunkSize = 128 << 10;
constexpr int ZstdLevel = 9;
// sizeof counts the closing zero, which is part of the signature: 8 bytes for 7 letters.
const QByteArrayView Signature(BundleSignature, sizeof BundleSignature);
constexpr char Truncated[] = "The bundle is cut short.";
constexpr char Undecodable[] = "The bundle's data cannot be decompressed.";

// Reads forward through bytes that it does not own; they have to outlive it and the views it hands
// out.
class Cursor {
public:
    explicit Cursor(QByteArrayView bytes) : rest_(bytes) {}

    QByteArrayView Rest() const { return rest_; }

    QByteArrayView Take(qsizetype count) {
        // Checked before slicing, as sliced() requires a count within the view.
        ModelError::Unless(count <= rest_.size(), Truncated);
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    template <class T>
    T Number() {
        return qFromBigEndian<T>(Take(sizeof(T)).data());
    }

    QString Text() {
        const qsizetype length = rest_.indexOf('\0');
        ModelError::Unless(length >= 0, Truncated);
        // The closing zero is consumed but left out of the text, so the next read starts behind
        // it.
        return QString::fromUtf8(Take(length + 1).first(length));
    }

private:
    QByteArrayView rest_;
};

template <class T>
QByteArray BigEndian(T number) {
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    qToBigEndian(number, bytes.data());
    return bytes;
}

QByteArray Terminated(const QString& text) {
    return text.toUtf8() + '\0';
}

struct SizedHeader {
    std::uint32_t version = 0;
    std::int64_t fileSize = 0;
};

// Reads only as far as the file size, so that the first bytes of a file are enough. The two texts
// are skipped unchecked, and judging the version is left to the caller.
SizedHeader ReadSizedHeader(Cursor& cursor) {
    ModelError::Unless(cursor.Take(Signature.size()) == Signature, "This is not a model bundle.");
    const auto version = cursor.Number<std::uint32_t>();
    cursor.Text();
    cursor.Text();
    return {version, cursor.Number<std::int64_t>()};
}

QByteArray CompressZstd(QByteArrayView plain) {
    // Room for the worst case, cut down afterwards to what was used.
    QByteArray packed(static_cast<qsizetype>(ZSTD_compressBound(plain.size())), Qt::Uninitialized);
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), plain.data(), plain.size(), ZstdLevel);
    ModelError::Unless(!ZSTD_isError(size), "The bundle's data cannot be compressed.");
    return packed.first(static_cast<qsizetype>(size));
}

// Chunks are compressed independently. A payload of 300,000 bytes becomes chunks of 131,072,
// 131,072 and 37,856 plain bytes, each stored behind its compressed size; an empty payload gives
// none.
QByteArray CompressLz4(QByteArrayView plain) {
    QByteArray packed;
    QByteArray chunk(LZ4_compressBound(ChunkSize), Qt::Uninitialized);
    for (qsizetype at = 0; at < plain.size(); at += ChunkSize) {
        const int length = static_cast<int>(std::min(ChunkSize, plain.size() - at));
        const int size = LZ4_compress_default(plain.data() + at, chunk.data(), length, static_cast<int>(chunk.size()));
        packed.append(BigEndian<std::uint32_t>(size)).append(chunk.constData(), size);
    }
    return packed;
}

void DecompressZstd(QByteArrayView packed, QByteArray& plain) {
    const std::size_t size = ZSTD_decompress(plain.data(), plain.size(), packed.data(), packed.size());
    // A frame that holds too much ends in an error, and one that holds too little fails the
    // comparison of sizes.
    ModelError::Unless(!ZSTD_isError(size) && std::cmp_equal(size, plain.size()), Undecodable);
}

void DecompressLz4(QByteArrayView packed, QByteArray& plain) {
    Cursor cursor(packed);
    for (qsizetype at = 0; at < plain.size(); at += ChunkSize) {
        // The plain length of a chunk is not stored but worked out from the total, just as
        // CompressLz4 does it.
        const int length = static_cast<int>(std::min(ChunkSize, plain.size() - at));
        const QByteArrayView chunk = cursor.Take(cursor.Number<std::uint32_t>());
        // No valid chunk is larger than this, and the check comes before the size is narrowed to
        // int.
        ModelError::Unless(chunk.size() <= LZ4_compressBound(ChunkSize), Undecodable);
        const int size = LZ4_decompress_safe(chunk.data(), plain.data() + at, static_cast<int>(chunk.size()), length);
        // Also catches LZ4's errors, which are negative.
        ModelError::Unless(size == length, Undecodable);
    }
    // Bytes left over after the last chunk mean that the sizes do not agree.
    ModelError::Unless(cursor.Rest().isEmpty(), Undecodable);
}

}  // namespace

std::uint32_t BundleContent::Crc() const {
    // Taken over the plain payload, so both compressions of a model share one value.
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(payload.constData()), payload.size()));
}

QByteArray PackBundle(const BundleContent& content, BundleCompression compression) {
    const QByteArray& plain = content.payload;
    ModelError::Unless(plain.size() <= MaxPayloadSize, "The model is too large for a bundle.");

    // Kept apart from the body because the file size stands between them and counts everything,
    // itself included. This head has 28 bytes, so a body of 100 gives 28 + 8 + 100 = 136.
    const QByteArray head =
        Signature.toByteArray() + BigEndian(FormatVersion) + Terminated("glTF 2.0") + Terminated("Tovrel");
    const QByteArray body = BigEndian(static_cast<std::uint8_t>(compression)) +
                            BigEndian(static_cast<std::uint32_t>(plain.size())) + BigEndian(content.Crc()) +
                            Terminated(content.address) +
                            (compression == BundleCompression::Zstd ? CompressZstd(plain) : CompressLz4(plain));
    return head + BigEndian<std::int64_t>(head.size() + qsizetype{sizeof(std::int64_t)} + body.size()) + body;
}

BundleContent UnpackBundle(const QByteArray& bundle, std::uint32_t expectedCrc) {
    Cursor cursor(bundle);
    const SizedHeader header = ReadSizedHeader(cursor);
    ModelError::Unless(header.version == FormatVersion, "The bundle is of an unknown version.");
    ModelError::Unless(header.fileSize == bundle.size(), "The bundle is not as long as its header says.");

    const auto compression = static_cast<BundleCompression>(cursor.Number<std::uint8_t>());
    const qsizetype plainSize = cursor.Number<std::uint32_t>();
    const auto crc = cursor.Number<std::uint32_t>();
    ModelError::Unless(plainSize <= MaxPayloadSize, "The bundle's model is too large.");
    // Compares only the declared CRC, which spares decompressing the wrong bundle. The check at
    // the end ties the data to that same value.
    ModelError::Unless(expectedCrc == 0 || crc == expectedCrc, "The bundle's CRC is not the expected one.");

    // Braces evaluate from left to right, and reading the address leaves the cursor at the start
    // of the compressed data.
    BundleContent content{QByteArray(plainSize, Qt::Uninitialized), cursor.Text()};
    switch (compression) {
        case BundleCompression::Zstd: DecompressZstd(cursor.Rest(), content.payload); break;
        case BundleCompression::Lz4: DecompressLz4(cursor.Rest(), content.payload); break;
        default: throw ModelError("The bundle's compression is unknown.");
    }
    ModelError::Unless(content.Crc() == crc, "The bundle's data do not match its CRC.");
    return content;
}

std::int64_t DeclaredBundleSize(QByteArrayView start) {
    try {
        Cursor cursor(start);
        const std::int64_t size = ReadSizedHeader(cursor).fileSize;
        // A declared size below 1 counts as no header at all.
        return size >= 1 ? size : -1;
    } catch (const ModelError&) {
        // Too few bytes end up here as well: a header from PackBundle needs 36 before its size can
        // be read.
        return -1;
    }
}

}  // namespace tovrel
