#include "engine/io/binary.h"

#include <array>

#include <QScopeGuard>
#define ZLIB_CONST
#include <zlib.h>

namespace tovrel {
namespace {

constexpr int GzipWindow = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

z_stream StreamOver(QByteArrayView bytes) {
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

/// Runs `step` until the stream ends and gathers what it gives.
QByteArray Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, qsizetype limit) {
    QByteArray result;
    std::array<char, 1 << 16> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) throw DataError("The gzip stream is damaged or incomplete");
        result.append(chunk.data(), chunk.size() - stream.avail_out);
        if (result.size() > limit) throw DataError("The gzip stream is too large");
    }
    return result;
}

}  // namespace

QByteArray Gzip(QByteArrayView bytes) {
    z_stream stream = StreamOver(bytes);
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindow, MemoryLevel, Z_DEFAULT_STRATEGY);
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });
    return Drain(stream, deflate, Z_FINISH, std::numeric_limits<qsizetype>::max());
}

QByteArray Gunzip(QByteArrayView bytes, qsizetype limit) {
    z_stream stream = StreamOver(bytes);
    inflateInit2(&stream, GzipWindow);
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    return Drain(stream, inflate, Z_NO_FLUSH, limit);
}

QByteArrayView ByteReader::Take(qsizetype count) {
    if (count < 0 || count > rest_.size()) throw DataError("The data ends too early");
    const QByteArrayView taken = rest_.first(count);
    rest_ = rest_.sliced(count);
    return taken;
}

}  // namespace tovrel
