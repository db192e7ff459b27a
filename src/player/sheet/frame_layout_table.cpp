/*
 * Reads a compressed table of trimmed frame layouts and answers lookups in it. The reader has no
 * field markers, so the helpers must consume the data in exactly the stored order: tag, version,
 * sheet count, then for each sheet its digest, cell size, texture size, frame count and frames. A
 * helper that meets bad data throws DataError, and Read turns that into an empty table, so a
 * half-read one is not returned. Reading and lookup build their keys with the same function.
 */
#include "player/sheet/frame_layout_table.h"

#include "engine/io/binary.h"
#include "engine/io/hash.h"
#include "model/content_manifest.h"

namespace tovrel {
namespace {

constexpr char Tag[] = "TOVREL_FRAME_LAYOUT_1";
constexpr int MaxCount = 10000;
constexpr int DigestLength = 64;

QString KeyOf(const QString& digest, QSize cell) {
    return QString("%1:%2:%3").arg(digest).arg(cell.width()).arg(cell.height());
}

/// UTF-8 after its length, which comes seven bits a byte, lowest first.
QString ReadString(ByteReader& reader) {
    qsizetype length = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const auto byte = reader.Read<quint8>();
        length |= qsizetype{byte & 0x7F} << shift;
        // A byte below 0x80 is the last of the length. The bytes 0xAC 0x02 give 44 + (2 << 7) =
        // 300. If the fifth byte still asks for more, the loop ends and the table is rejected.
        if (byte < 0x80) return QString::fromUtf8(reader.Take(length));
    }
    throw DataError("Invalid prepared animation layout");
}

QSize ReadSize(ByteReader& reader) {
    // Braces evaluate their items from left to right, so the width is read before the height.
    // Parentheses would not promise that order.
    return QSize{reader.Read<qint32>(), reader.Read<qint32>()};
}

std::array<float, 4> ReadVector(ByteReader& reader) {
    std::array<float, 4> vector{};
    for (float& component : vector) {
        component = reader.Read<float>();
        if (!std::isfinite(component)) throw DataError("Invalid frame coordinate");
    }
    return vector;
}

FrameLayout ReadFrame(ByteReader& reader) {
    // The margins are stored as left, bottom, right, top, which is not the order in which Insets
    // is filled below.
    const auto [left, bottom, right, top] = ReadVector(reader);
    const auto [xMin, yMin, xMax, yMax] = ReadVector(reader);
    return {{.left = left, .top = top, .right = right, .bottom = bottom}, {{xMin, yMin}, {xMax, yMax}}};
}

std::pair<QString, SheetLayout> ReadSheet(ByteReader& reader) {
    const QString digest = ReadString(reader);
    const QSize cell = ReadSize(reader);
    SheetLayout sheet{.textureSize = ReadSize(reader)};
    const auto frameCount = reader.Read<qint32>();
    // The empty-cell test must stand before the division, which it protects from a zero side. The
    // count must match the grid exactly: a 2000 x 1280 sheet of 400 x 640 cells needs 5 * 2 = 10
    // frames. Callers rely on this to index the frames by cell number.
    if (digest.size() != DigestLength || cell.isEmpty() || frameCount < 0 || frameCount > MaxCount ||
        frameCount != qint64{sheet.textureSize.width() / cell.width()} * (sheet.textureSize.height() / cell.height())) {
        throw DataError("Invalid prepared animation layout");
    }
    std::generate_n(std::back_inserter(sheet.frames), frameCount, [&] { return ReadFrame(reader); });
    return {KeyOf(digest, cell), std::move(sheet)};
}

}  // namespace

FrameLayoutTable FrameLayoutTable::Read(const QByteArray& data, const QString& digest, const QString& version) {
    // The digest covers the compressed bytes, so a mismatch is found before anything is unpacked.
    if (Sha256Hex(data) != digest) return {};
    try {
        const QByteArray plain = Gunzip(data);
        ByteReader reader(plain);
        if (ReadString(reader) != Tag || ReadString(reader) != version) return {};
        const auto sheetCount = reader.Read<qint32>();
        // A negative count passes this test, but then the loop does not run and the table stays
        // empty.
        if (sheetCount > MaxCount) return {};

        FrameLayoutTable table;
        for (int read = 0; read < sheetCount; ++read) {
            auto [key, sheet] = ReadSheet(reader);
            // If a digest and cell size occur twice, the later entry replaces the earlier one.
            table.sheets_[key] = std::move(sheet);
        }
        return table;
    } catch (const DataError&) {
        return {};
    }
}

const FrameLayoutTable& FrameLayoutTable::Prepared() {
    // A static local is initialised once, even if several threads arrive together. The table is
    // not changed afterwards, so pointers from Find stay valid while the program runs.
    static const FrameLayoutTable table =
        Read(QByteArrayView(PreparedFrameManifest::Data.data(), std::ssize(PreparedFrameManifest::Data)).toByteArray(),
             PreparedFrameManifest::Digest, PreparedFrameManifest::Version);
    return table;
}

const SheetLayout* FrameLayoutTable::Find(const QString& sheetDigest, QSize cell, QSize textureSize) const {
    const auto found = sheets_.find(KeyOf(sheetDigest, cell));
    return found != sheets_.end() && found->second.textureSize == textureSize ? &found->second : nullptr;
}

Rect TrimmedQuad(const Rect& shown, Vec2 cell, const Insets& padding) {
    // Converts cell pixels to units of the shown rectangle. A 400 pixel wide cell drawn 200 wide
    // has a scale of 0.5, so a left margin of 40 pixels moves the left edge by 20.
    const Vec2 scale{shown.Width() / cell.x, shown.Height() / cell.y};
    return {shown.min + Vec2{padding.left, padding.bottom} * scale,
            shown.max - Vec2{padding.right, padding.top} * scale};
}

}  // namespace tovrel
