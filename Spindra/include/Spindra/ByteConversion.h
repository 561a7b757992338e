#pragma once
// Big-endian conversions between integers and byte buffers, for frame formats that carry
// numbers wider than a byte. The default frame does not need them.

#include <QByteArray>
#include <QtGlobal>

namespace spindra {

// The bytes of a value, most significant first (two's complement for negative values).
QByteArray bytes(qint16 value);
QByteArray bytes(qint32 value);
QByteArray bytes(qint64 value);

// The first 1, 2, 4 or 8 bytes of a buffer as an unsigned number, most significant first.
// Bytes past the width are ignored; a shorter buffer reads as if zero bytes followed it,
// so the bytes it has are the most significant ones (uint16 of "12" is 0x1200).
quint8 uint8(const QByteArray& data);
quint16 uint16(const QByteArray& data);
quint32 uint32(const QByteArray& data);
quint64 uint64(const QByteArray& data);

} // namespace spindra
