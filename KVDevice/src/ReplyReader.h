#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtEndian>

// Reads the fields of a binary device reply. Every byte is read as unsigned (a signed char
// would turn 0xFF into -1 and pass "<= 1" tests), multi-byte numbers big-endian. A read
// beyond the reply never touches memory: it yields 0 and clears isValid(), so a wrong length
// check in a parser is caught by the tests and fuzzers instead of reading past the end.
class ReplyReader {
public:
    explicit ReplyReader(QByteArrayView reply) : m_reply(reply) {}

    qsizetype size() const { return m_reply.size(); }
    // Whether the reply holds every byte before `end`.
    bool reaches(qsizetype end) const { return end <= m_reply.size(); }
    bool isValid() const { return m_valid; }

    bool hasPrefix(quint8 b0, quint8 b1, quint8 b2) const
    {
        return reaches(3) && quint8(m_reply[0]) == b0 && quint8(m_reply[1]) == b1 && quint8(m_reply[2]) == b2;
    }

    quint8 u8(qsizetype at) { return check(at, 1) ? quint8(m_reply[at]) : 0; }
    quint16 u16(qsizetype at) { return check(at, 2) ? qFromBigEndian<quint16>(m_reply.data() + at) : 0; }
    qint16 s16(qsizetype at) { return check(at, 2) ? qFromBigEndian<qint16>(m_reply.data() + at) : 0; }
    qint64 s64(qsizetype at) { return check(at, 8) ? qFromBigEndian<qint64>(m_reply.data() + at) : 0; }
    QByteArrayView bytes(qsizetype at, qsizetype length)
    {
        return check(at, length) ? m_reply.sliced(at, length) : QByteArrayView();
    }

private:
    bool check(qsizetype at, qsizetype length)
    {
        if (at >= 0 && length >= 0 && at <= m_reply.size() - length)
            return true;
        m_valid = false;
        return false;
    }

    QByteArrayView m_reply;
    bool m_valid = true;
};
