/*
 * Two templates, one per direction, do the work with shifts, so the host's byte order does not
 * matter; the public functions only pick the width.
 */
#include "Spindra/ByteConversion.h"

#include <type_traits>

namespace spindra {

namespace {

template <typename T> QByteArray bigEndianBytes(T value)
{
    using U = std::make_unsigned_t<T>;
    // Shifting works on the unsigned bit pattern: qint16 -2 becomes 0xFFFE, giving FF, FE.
    const U bits = U(value);
    QByteArray out(int(sizeof(T)), '\0');
    for (int i = 0; i < int(sizeof(T)); ++i)
        out[i] = char(quint8(bits >> (8 * (int(sizeof(T)) - 1 - i))));
    return out;
}

template <typename U> U readBigEndian(const QByteArray& data)
{
    U value = 0;
    for (int i = 0; i < int(sizeof(U)); ++i) {
        // Going through quint8 keeps a byte such as 0x80 from being sign-extended where char is
        // signed.
        const U byte = i < data.size() ? U(quint8(data[i])) : U(0);
        value = U(value << 8) | byte;
    }
    return value;
}

} // namespace

QByteArray bytes(qint16 value)
{
    return bigEndianBytes(value);
}

QByteArray bytes(qint32 value)
{
    return bigEndianBytes(value);
}

QByteArray bytes(qint64 value)
{
    return bigEndianBytes(value);
}

quint8 uint8(const QByteArray& data)
{
    // One pass only; an empty buffer gives 0.
    return readBigEndian<quint8>(data);
}

quint16 uint16(const QByteArray& data)
{
    return readBigEndian<quint16>(data);
}

quint32 uint32(const QByteArray& data)
{
    return readBigEndian<quint32>(data);
}

quint64 uint64(const QByteArray& data)
{
    return readBigEndian<quint64>(data);
}

} // namespace spindra
