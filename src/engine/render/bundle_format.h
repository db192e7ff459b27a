#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "engine/render/model_error.h"

// A model bundle, all numbers big-endian:
//
//   "TOVBNDL" 0        signature
//   u32                format version
//   text 0, text 0     the payload's format, and the maker
//   i64                size of the whole file
//   u8                 compression
//   u32, u32           size and CRC-32 of the plain payload
//   text 0             the address of the one asset
//   ...                the payload, a binary glTF: one zstd frame, or LZ4 chunks that each follow their u32 size

namespace tovrel {

inline constexpr char BundleSignature[] = "TOVBNDL";
/// Where a bundle keeps its model unless it is told otherwise.
inline const QString BundleModelAddress = QStringLiteral("assets/model.glb");

enum class BundleCompression : std::uint8_t {
    /// Small, for delivery.
    Zstd = 1,
    /// Quick to open, for keeping on the device.
    Lz4 = 2,
};

struct BundleContent {
    QByteArray payload;
    QString address = BundleModelAddress;

    /// The check value of the bundle. Recompressing does not change it.
    std::uint32_t Crc() const;
};

QByteArray PackBundle(const BundleContent& content, BundleCompression compression = BundleCompression::Zstd);

/// Checks the payload against the bundle's own CRC, and against `expectedCrc` unless that is 0. Throws ModelError.
BundleContent UnpackBundle(const QByteArray& bundle, std::uint32_t expectedCrc = 0);

/// The file size that a bundle's header declares, given the file's first bytes; -1 if they hold no whole header.
std::int64_t DeclaredBundleSize(QByteArrayView start);

}  // namespace tovrel
