#pragma once
// Wire format of the device protocol, version 1, shared by the sockets and the device
// simulator. Every parser here takes bytes from the network and checks every bound.
//
// Frame (all numbers big-endian):
//   0  2  magic "KV"          8  4  seq (echoed by REPLY and PROGRESS)
//   2  1  version 1          12  4  payload length n (at most kMaxPayload)
//   3  1  type               16  n  payload
//   4  2  op
//   6  2  status (the result code in a REPLY, else 0)
//
// An upload on the file port, one file at a time:
//   FILE_BEGIN  REQUEST {"name", "size", "kind": "media" | "firmware"}, answered 200 or
//               refused. A later REPLY with its seq means the device gave up on the file.
//   FILE_CHUNK  REQUESTs with the seq of FILE_BEGIN, each 1 to kMaxChunk bytes of the file
//               in order, never answered; the device sends PROGRESS frames with that seq
//               and an 8-byte count of the bytes it has taken.
//   FILE_END    REQUEST {"xxh3_128": 32 hex digits}, the XXH3-128 (seed 0) of the file's
//               bytes in canonical big-endian order; answered 200 with {"name", "size",
//               "times"}, or 300 when the size or the hash differs.
// The hash guards against a damaged transfer, not against tampering: the handshake has
// authenticated both ends, and nothing after it is signed. Both ends hash the bytes as
// they pass, never in a pass of their own.

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace kv::wire {

constexpr int kHeaderSize = 16;
constexpr quint32 kMaxPayload = 1048576;
constexpr qint64 kMaxChunk = 262144;
constexpr int kMaxDatagram = 512;
constexpr int kNonceBytes = 16;     // handshake nonces (32 hex digits)
constexpr int kProbeNonceBytes = 8; // discovery nonces (16 hex digits)
constexpr int kProtocolVersion = 1;

enum class FrameType : quint8 { Request = 1, Reply = 2, Progress = 3, Hello = 4, Auth = 5 };

namespace op {
constexpr quint16 Handshake = 0x0000;   // the AUTH reply
constexpr quint16 TwoByteBase = 0x0100; // + instruction code: instruction with a two-byte tail
constexpr quint16 Timer = 0x0201;
constexpr quint16 JsonCommand = 0x0202;
constexpr quint16 HotspotPassword = 0x0203;
constexpr quint16 BtList = 0x0204;
constexpr quint16 BtConnect = 0x0205;
constexpr quint16 ApToSta = 0x0206;
constexpr quint16 ListCurrent = 0x0210;
constexpr quint16 ListNames = 0x0211;
constexpr quint16 ListCurrentName = 0x0212;
constexpr quint16 ListCurrentIndex = 0x0213;
constexpr quint16 ListAt = 0x0214;
constexpr quint16 VideoList = 0x0215;
constexpr quint16 FileBegin = 0x0301;
constexpr quint16 FileChunk = 0x0302;
constexpr quint16 FileEnd = 0x0303;
constexpr quint16 ListPut = 0x0304;
} // namespace op

struct FrameHeader {
    FrameType type = FrameType::Request;
    quint16 op = 0;
    quint16 status = 0;
    quint32 seq = 0;
    quint32 length = 0;
};

struct Frame {
    FrameHeader header;
    QByteArray payload;
};

enum class HeaderParse { Ok, NeedMore, BadMagic, BadVersion, BadType, TooLong };

// Reads a header from the first kHeaderSize bytes; NeedMore when fewer are there.
HeaderParse parseHeader(QByteArrayView bytes, FrameHeader* header);
void appendHeader(QByteArray& out, FrameType type, quint16 op, quint16 status, quint32 seq, quint32 length);
// Writes a header into the first kHeaderSize bytes of out (a frame built in place).
void putHeader(char* out, FrameType type, quint16 op, quint16 status, quint32 seq, quint32 length);
QByteArray encodeFrame(FrameType type, quint16 op, quint16 status, quint32 seq, QByteArrayView payload = {});

// Cuts a byte stream into frames. After the first malformed header it stays in error and
// yields nothing more (the connection is then closed).
class FrameReader {
public:
    void append(QByteArrayView bytes);
    // The next whole frame, or nothing when more bytes are needed or the stream is bad.
    std::optional<Frame> next();
    bool hasError() const { return m_error != HeaderParse::Ok && m_error != HeaderParse::NeedMore; }
    HeaderParse error() const { return m_error; }
    qint64 buffered() const { return m_buffer.size() - m_offset; }

private:
    QByteArray m_buffer;
    qint64 m_offset = 0;
    HeaderParse m_error = HeaderParse::Ok;
};

// Payloads that carry a secret (password, MAC, JSON command, Wi-Fi password) or file
// content: the frame log never prints them.
bool isSecretPayload(FrameType type, quint16 op);
// One frame log line: type, op, seq, status and payload length, never the payload.
QString describe(const FrameHeader& header);

// --- handshake ---

struct Hello {
    int proto = kProtocolVersion;
    QString role;     // "ins" or "file"
    QString name;     // the device's Wi-Fi name
    QByteArray nonce; // kNonceBytes raw bytes
    bool authRequired = true;
};
QByteArray makeHello(const Hello& hello);
std::optional<Hello> parseHello(QByteArrayView payload);

struct Auth {
    QByteArray cnonce; // kNonceBytes raw bytes
    QByteArray mac;    // 32 raw bytes, or empty when the client proves nothing
};
QByteArray makeAuth(const Auth& auth);
std::optional<Auth> parseAuth(QByteArrayView payload);

// HMAC-SHA256 proofs of the password: the client's over "KV1C" nonce cnonce, the
// device's over "KV1D" cnonce nonce.
QByteArray clientMac(const QByteArray& password, const QByteArray& nonce, const QByteArray& cnonce);
QByteArray deviceMac(const QByteArray& password, const QByteArray& cnonce, const QByteArray& nonce);
QByteArray makeAuthReply(const QByteArray& mac);
// The device's proof from an AUTH reply payload; nothing when absent or malformed.
std::optional<QByteArray> parseAuthReply(QByteArrayView payload);
// Compares in time independent of where the bytes differ.
bool sameMac(const QByteArray& a, const QByteArray& b);
QByteArray randomBytes(int count);

// --- discovery ---

struct Announcement {
    QByteArray nonce; // kProbeNonceBytes raw bytes
    QString name;
    QString ip;
    int type = 0;
};
QByteArray makeProbe(const QByteArray& nonce);
std::optional<QByteArray> parseProbe(QByteArrayView datagram);
QByteArray makeAnnouncement(const Announcement& announcement);
std::optional<Announcement> parseAnnouncement(QByteArrayView datagram);
// [A-Za-z0-9_.-]{1,64}
bool isValidDeviceName(const QString& name);

// The rule for play-list names, which become file names on the device: "<stem>.txt" where
// the stem, in Unicode normal form C, is 1 to 64 code points, each a letter of any script, a
// decimal digit, a combining mark following one of those, or "-", "_", "."; the stem does
// not start with "."; the whole name is at most 200 UTF-8 bytes. No control, separator,
// path or shell character passes. Check and send the NFC form (listNameNFC).
constexpr int kMaxListStemCodePoints = 64;
constexpr int kMaxListNameBytes = 200;
QString listNameNFC(const QString& name);
bool isValidListName(const QString& name);

// The "xxh3_128" checksum of an upload (libxxhash), fed on both ends as the bytes pass.
class Xxh3_128 {
public:
    Xxh3_128();
    ~Xxh3_128();
    Xxh3_128(const Xxh3_128&) = delete;
    Xxh3_128& operator=(const Xxh3_128&) = delete;
    void reset();
    void addData(QByteArrayView bytes);
    // The 16 bytes in canonical order; the hash then starts anew.
    QByteArray result();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// --- replies ---

QByteArray int16Bytes(qint16 value);
std::optional<qint16> parseInt16(QByteArrayView payload);
// BT_LIST: [{"address", "name"?}]; entries without a text address are dropped.
std::optional<QList<QMap<QString, QString>>> parseBluetoothList(QByteArrayView payload);
// FILE_END: {"name", "size", "times"} as texts.
std::optional<QMap<QString, QString>> parseFileInformation(QByteArrayView payload);
// Any JSON object payload (requests and answers); nothing when not an object.
std::optional<QJsonObject> parseObject(QByteArrayView payload);
QByteArray toJson(const QJsonObject& object);

} // namespace kv::wire
