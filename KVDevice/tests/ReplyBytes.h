#pragma once

// Reply fixtures for the device-model tests. Replies are written as explicit hex and changed
// with withByte / withWord, never produced by a reply builder: a wrong offset shared by a
// builder and the parser would pass unnoticed.

#include <QByteArray>
#include <QByteArrayView>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest/QTest>

#include <cstring>
#include <memory>

// Hex text to bytes; spaces are ignored.
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

inline QByteArray withByte(QByteArray reply, qsizetype offset, quint8 value)
{
    Q_ASSERT(offset < reply.size());
    reply[offset] = char(value);
    return reply;
}

// Two bytes, most significant first.
inline QByteArray withWord(QByteArray reply, qsizetype offset, quint16 value)
{
    Q_ASSERT(offset + 1 < reply.size());
    qToBigEndian<quint16>(value, reply.data() + offset);
    return reply;
}

// The first `length` bytes in a heap block of exactly that size, so AddressSanitizer reports
// any read past the end (a QByteArray keeps a terminating zero and spare capacity).
class ExactBytes {
public:
    ExactBytes(const QByteArray& source, qsizetype length)
        : m_bytes(new char[std::max<qsizetype>(length, 1)]), m_length(length)
    {
        Q_ASSERT(length <= source.size());
        if (length > 0)
            std::memcpy(m_bytes.get(), source.constData(), size_t(length));
    }
    QByteArrayView view() const { return QByteArrayView(m_bytes.get(), m_length); }

private:
    std::unique_ptr<char[]> m_bytes;
    qsizetype m_length;
};

// A full status reply (66 bytes) with every optional field valid.
inline QByteArray fullStatusReply()
{
    return hex("35 A4 0A"                // 0-2 prefix, query 10
               "01 02 0C"                // 3 running, 4 conduct type 2, 5 brightness 12
               "00 03 00 01"             // 6-7 playing index 3, 8 unused, 9 timer on
               "00 00 00 01 00 00 00 00" // 10-17 storage 4 GiB
               "08 08"                   // 18-19 text lengths
               "30 38 3A 33 30 3A 30 30" // 20-27 "08:30:00"
               "32 32 3A 31 35 3A 30 30" // 28-35 "22:15:00"
               "00 5A 0A"                // 36-37 angle 90, 38 volume 10
               "00 01 01"                // 39 breath lamp on (0), 40 Bluetooth, 41 auto start
               "01 02 03 04 05 06"       // 42-47 base 1.2, core 3.4, FPGA 5.6
               "01 06 02 01"             // 48 server 1, 49 cut time 6, 50 list 2, 51 rotation 1
               "00 01 04 00 00"          // 52 remote control on (0), 53 emergency stop, 54, 55-56
               "01 00 01 01"             // 57 master, 58, 59 hotspot on, 60 4G on
               "00 00 01 01 01");        // 61-62 unused, 63-65 capability flags
}

// A valid mask reply (27 bytes): offsets 0, mode 1, white background, inner 330, outer 30,
// every district at its centre with distance 500.
inline QByteArray maskReply()
{
    return hex("35 A4 2E 17"   // prefix, query 46, payload length 23
               "80 80 01 01"   // 4 horizontal +0, 5 vertical +0, 6 mode 1, 7 background 1
               "01 4A 1E"      // 8-9 inner 330, 10 outer 30
               "00 00 01 F4"   // 11 right angle 0, 13 distance 500
               "02 00 01 F4"   // 15 top angle 512 (centre), 17 distance 500
               "04 00 01 F4"   // 19 left angle 1024 (centre), 21 distance 500
               "06 00 01 F4"); // 23 bottom angle 1536 (centre), 25 distance 500
}

// Any warning a test did not announce with QTest::ignoreMessage fails it.
inline void failOnUnexpectedWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}
