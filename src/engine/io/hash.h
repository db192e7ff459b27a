#pragma once

#include <QByteArray>
#include <QString>

namespace tovrel {

/// Digests in lower-case hexadecimal.
QString Sha1Hex(const QByteArray& bytes);
QString Sha256Hex(const QByteArray& bytes);

/// The CRC-32 of gzip and PNG.
quint32 Crc32(QByteArrayView bytes);

}  // namespace tovrel
