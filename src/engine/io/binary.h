#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QtEndian>

namespace tovrel {

/// Bytes that are not in the format that they should have.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The same input always gives the same output.
QByteArray Gzip(QByteArrayView bytes);
/// Throws DataError for a damaged or truncated stream, and for one that unpacks to more than `limit` bytes.
QByteArray Gunzip(QByteArrayView bytes, qsizetype limit = 256 << 20);

/// Reads little-endian values from bytes that it does not own. Throws DataError at the end of them.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : rest_(bytes) {}

    /// An integer, float or double.
    template <class T>
    T Read() {
        return qFromLittleEndian<T>(Take(sizeof(T)).data());
    }
    QByteArrayView Take(qsizetype count);

    qsizetype Remaining() const { return rest_.size(); }
    bool AtEnd() const { return rest_.isEmpty(); }

private:
    QByteArrayView rest_;
};

template <class T>
void AppendLittleEndian(QByteArray& bytes, T value) {
    char encoded[sizeof(T)];
    qToLittleEndian(value, encoded);
    bytes.append(encoded, sizeof(T));
}

}  // namespace tovrel
