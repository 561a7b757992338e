/*
 * Encodes and decodes what travels between the client and a device: framed TCP messages, the
 * handshake, replies and discovery datagrams. Received bytes go into FrameReader::append, and
 * next() cuts them into frames with parseHeader; the payloads then go to the parser for their
 * kind. The JSON parsers share parseObject and fromHex and return nullopt for input they refuse.
 * The make functions build the matching payloads, with toJson giving the bytes. Checksums, random
 * nonces and name rules are here too, so that both directions follow the same definitions.
 */
#include "KVSocket/KVWire.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

#include <new>

// On x86 the library picks the widest vector unit the processor has (AVX2, AVX-512) for
// the upload checksum; without the dispatcher it stays on the baseline (SSE2).
#if (defined(__x86_64__) || defined(__i386__)) && __has_include(<xxh_x86dispatch.h>)
#include <xxh_x86dispatch.h>
#else
#include <xxhash.h>
#endif

namespace kv::wire {

namespace {

// A range check, so it relies on Request and Auth being the lowest and highest type. A new type
// outside that range is refused as BadType until the bounds move.
bool knownType(quint8 type)
{
    return type >= quint8(FrameType::Request) && type <= quint8(FrameType::Auth);
}

const char* typeName(FrameType type)
{
    switch (type) {
    case FrameType::Request:
        return "REQUEST";
    case FrameType::Reply:
        return "REPLY";
    case FrameType::Progress:
        return "PROGRESS";
    case FrameType::Hello:
        return "HELLO";
    case FrameType::Auth:
        return "AUTH";
    }
    return "?";
}

// Hex text of exactly `bytes` raw bytes, in either letter case.
std::optional<QByteArray> fromHex(const QJsonValue& value, int bytes)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    if (text.size() != bytes * 2)
        return std::nullopt;
    // QByteArray::fromHex skips characters that are not hex digits, which would give fewer bytes
    // than asked for. Checking each one first guarantees exactly the requested length.
    for (QChar c : text) {
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex)
            return std::nullopt;
    }
    return QByteArray::fromHex(text.toLatin1());
}

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    // Qt takes the message first and the key second, the reverse of this helper. Both are byte
    // arrays, so a swap would still compile.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

} // namespace

// Writes to header only on Ok; a null header just checks the bytes. NeedMore asks for more input,
// while the other failures mean the stream cannot be read as frames.
HeaderParse parseHeader(QByteArrayView bytes, FrameHeader* header)
{
    if (bytes.size() < kHeaderSize)
        return HeaderParse::NeedMore;
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    if (p[0] != 0x4B || p[1] != 0x56)
        return HeaderParse::BadMagic;
    if (p[2] != kProtocolVersion)
        return HeaderParse::BadVersion;
    if (!knownType(p[3]))
        return HeaderParse::BadType;
    // The length is checked before anyone waits for the payload, so a huge announced length fails
    // at once and does not make the reader collect bytes for it.
    const quint32 length = qFromBigEndian<quint32>(p + 12);
    if (length > kMaxPayload)
        return HeaderParse::TooLong;
    if (header) {
        header->type = FrameType(p[3]);
        header->op = qFromBigEndian<quint16>(p + 4);
        header->status = qFromBigEndian<quint16>(p + 6);
        header->seq = qFromBigEndian<quint32>(p + 8);
        header->length = length;
    }
    return HeaderParse::Ok;
}

void appendHeader(QByteArray& out, FrameType type, quint16 op, quint16 status, quint32 seq, quint32 length)
{
    char h[kHeaderSize];
    putHeader(h, type, op, status, seq, length);
    out.append(h, kHeaderSize);
}

// The caller provides kHeaderSize writable bytes. Layout: magic 0-1, version 2, type 3, op 4-5,
// status 6-7, seq 8-11, payload length 12-15, all numbers big-endian; a length of 300 is written
// as 00 00 01 2C. parseHeader reads the same offsets, so both have to change together.
void putHeader(char* out, FrameType type, quint16 op, quint16 status, quint32 seq, quint32 length)
{
    auto* h = reinterpret_cast<uchar*>(out);
    h[0] = 0x4B;
    h[1] = 0x56;
    h[2] = kProtocolVersion;
    h[3] = uchar(type);
    qToBigEndian<quint16>(op, h + 4);
    qToBigEndian<quint16>(status, h + 6);
    qToBigEndian<quint32>(seq, h + 8);
    qToBigEndian<quint32>(length, h + 12);
}

// The payload has to stay within kMaxPayload, since parseHeader on the receiving end answers
// TooLong for anything larger.
QByteArray encodeFrame(FrameType type, quint16 op, quint16 status, quint32 seq, QByteArrayView payload)
{
    QByteArray out;
    out.reserve(kHeaderSize + payload.size());
    appendHeader(out, type, op, status, seq, quint32(payload.size()));
    out.append(payload);
    return out;
}

void FrameReader::append(QByteArrayView bytes)
{
    // There is no way to find the next frame start after a broken header, so once hasError()
    // holds, further bytes are dropped and next() returns nothing.
    if (hasError())
        return;
    // Drop what was consumed before the buffer grows, so a long stream stays small.
    if (m_offset > 0 && m_offset == m_buffer.size()) {
        m_buffer.clear();
        m_offset = 0;
    } else if (m_offset > (1 << 20)) {
        // Cutting off the consumed front may mean moving the unread tail, so it waits until more
        // than 1 MiB (1,048,576 bytes) has been consumed.
        m_buffer.remove(0, m_offset);
        m_offset = 0;
    }
    m_buffer.append(bytes);
}

// One append can complete several frames or none, so callers repeat this until it returns nullopt.
// The payload is copied out, which keeps the frame valid when a later append changes the buffer.
std::optional<Frame> FrameReader::next()
{
    if (hasError())
        return std::nullopt;
    const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_offset);
    FrameHeader header;
    m_error = parseHeader(rest, &header);
    if (m_error != HeaderParse::Ok)
        return std::nullopt;
    // The header is complete but its payload is not. m_offset stays put, so the same header is
    // parsed again on the next call, and m_error must go from Ok to NeedMore to tell that state.
    if (rest.size() - kHeaderSize < qint64(header.length)) {
        m_error = HeaderParse::NeedMore;
        return std::nullopt;
    }
    Frame frame{header, rest.sliced(kHeaderSize, header.length).toByteArray()};
    m_offset += kHeaderSize + header.length;
    return frame;
}

// Apart from the handshake, the op alone decides, so requests, replies and progress frames of a
// listed op are treated alike.
bool isSecretPayload(FrameType type, quint16 op)
{
    if (type == FrameType::Auth || (type == FrameType::Reply && op == op::Handshake))
        return true;
    return op == op::JsonCommand || op == op::HotspotPassword || op == op::ApToSta || op == op::FileChunk;
}

// Gives for example "REQUEST op=0x0012 seq=7 status=0 len=300". It takes only the header, so no
// payload can end up in the text.
QString describe(const FrameHeader& header)
{
    return QStringLiteral("%1 op=0x%2 seq=%3 status=%4 len=%5")
        .arg(QLatin1String(typeName(header.type)))
        .arg(header.op, 4, 16, QLatin1Char('0'))
        .arg(header.seq)
        .arg(header.status)
        .arg(header.length);
}

QByteArray makeHello(const Hello& hello)
{
    QJsonObject o;
    o[QStringLiteral("proto")] = hello.proto;
    o[QStringLiteral("role")] = hello.role;
    o[QStringLiteral("name")] = hello.name;
    o[QStringLiteral("nonce")] = QString::fromLatin1(hello.nonce.toHex());
    o[QStringLiteral("auth")] = hello.authRequired ? QStringLiteral("required") : QStringLiteral("optional");
    return toJson(o);
}

// One missing or malformed field refuses the whole greeting. The name may be empty and is limited
// only to 64 UTF-16 units, which is looser than isValidDeviceName.
std::optional<Hello> parseHello(QByteArrayView payload)
{
    const auto o = parseObject(payload);
    if (!o)
        return std::nullopt;
    Hello hello;
    const QJsonValue proto = o->value(QStringLiteral("proto"));
    // Compared as a double so that a fractional version is refused and not cut down to a whole
    // number that matches.
    if (!proto.isDouble() || proto.toDouble() != kProtocolVersion)
        return std::nullopt;
    hello.role = o->value(QStringLiteral("role")).toString();
    if (hello.role != QLatin1String("ins") && hello.role != QLatin1String("file"))
        return std::nullopt;
    const QJsonValue name = o->value(QStringLiteral("name"));
    if (!name.isString() || name.toString().size() > 64)
        return std::nullopt;
    hello.name = name.toString();
    const auto nonce = fromHex(o->value(QStringLiteral("nonce")), kNonceBytes);
    if (!nonce)
        return std::nullopt;
    hello.nonce = *nonce;
    const QString auth = o->value(QStringLiteral("auth")).toString();
    if (auth == QLatin1String("required"))
        hello.authRequired = true;
    else if (auth == QLatin1String("optional"))
        hello.authRequired = false;
    else
        return std::nullopt;
    return hello;
}

QByteArray makeAuth(const Auth& auth)
{
    QJsonObject o;
    o[QStringLiteral("cnonce")] = QString::fromLatin1(auth.cnonce.toHex());
    // Without a mac the key is left out altogether, because parseAuth refuses a mac that is
    // present but empty.
    if (!auth.mac.isEmpty())
        o[QStringLiteral("mac")] = QString::fromLatin1(auth.mac.toHex());
    return toJson(o);
}

std::optional<Auth> parseAuth(QByteArrayView payload)
{
    const auto o = parseObject(payload);
    if (!o)
        return std::nullopt;
    Auth auth;
    const auto cnonce = fromHex(o->value(QStringLiteral("cnonce")), kNonceBytes);
    if (!cnonce)
        return std::nullopt;
    auth.cnonce = *cnonce;
    // A missing mac is legal and leaves auth.mac empty; a mac of the wrong length or with other
    // characters fails the whole message.
    if (o->contains(QStringLiteral("mac"))) {
        const auto mac = fromHex(o->value(QStringLiteral("mac")), 32);
        if (!mac)
            return std::nullopt;
        auth.mac = *mac;
    }
    return auth;
}

// The label and the nonce order both differ from deviceMac, so with the same password and nonces
// the two sides produce different values and one side's mac cannot be sent back as the other's.
// Changing either breaks the handshake with peers that use the present form.
QByteArray clientMac(const QByteArray& password, const QByteArray& nonce, const QByteArray& cnonce)
{
    return hmac(password, QByteArrayLiteral("KV1C") + nonce + cnonce);
}

QByteArray deviceMac(const QByteArray& password, const QByteArray& cnonce, const QByteArray& nonce)
{
    return hmac(password, QByteArrayLiteral("KV1D") + cnonce + nonce);
}

QByteArray makeAuthReply(const QByteArray& mac)
{
    QJsonObject o;
    o[QStringLiteral("mac")] = QString::fromLatin1(mac.toHex());
    return toJson(o);
}

std::optional<QByteArray> parseAuthReply(QByteArrayView payload)
{
    const auto o = parseObject(payload);
    if (!o)
        return std::nullopt;
    return fromHex(o->value(QStringLiteral("mac")), 32);
}

// Looks at every byte even after a difference, so the time taken does not show where the first
// mismatch is. 0x0F against 0x0E leaves 0x01 in diff, and later equal bytes cannot clear it. Two
// empty arrays count as equal.
bool sameMac(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    uchar diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= uchar(a[i]) ^ uchar(b[i]);
    return diff == 0;
}

QByteArray randomBytes(int count)
{
    // May start uninitialized because generate overwrites every byte.
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

// Keeps the xxhash types out of the class declaration. The state comes from the library's own
// allocator, so XXH3_freeState has to release it, not delete.
struct Xxh3_128::Impl {
    XXH3_state_t* state = XXH3_createState();
    ~Impl() { XXH3_freeState(state); }
};

Xxh3_128::Xxh3_128() : d(std::make_unique<Impl>())
{
    // Has to come before reset(), which would pass the null state to the library.
    if (!d->state)
        throw std::bad_alloc();
    reset();
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Xxh3_128::~Xxh3_128() = default;

void Xxh3_128::reset()
{
    XXH3_128bits_reset(d->state);
}

// How the data is split does not matter: "ab" followed by "c" gives the same digest as "abc".
void Xxh3_128::addData(QByteArrayView bytes)
{
    XXH3_128bits_update(d->state, bytes.data(), size_t(bytes.size()));
}

// The canonical form is 16 big-endian bytes, the same on every processor. The state is reset
// afterwards, so the object is ready for the next stream, and a second call right away gives the
// digest of empty input.
QByteArray Xxh3_128::result()
{
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(d->state));
    reset();
    return QByteArray(reinterpret_cast<const char*>(canonical.digest), int(sizeof canonical.digest));
}

QByteArray makeProbe(const QByteArray& nonce)
{
    QJsonObject o;
    o[QStringLiteral("kv")] = QStringLiteral("probe");
    o[QStringLiteral("v")] = kProtocolVersion;
    o[QStringLiteral("nonce")] = QString::fromLatin1(nonce.toHex());
    return toJson(o);
}

// Returns the probe's nonce. parseAnnouncement expects one of the same length, so an answer can
// carry it back and be matched to its probe. The size limit comes first, to spare parsing
// oversized datagrams.
std::optional<QByteArray> parseProbe(QByteArrayView datagram)
{
    if (datagram.size() > kMaxDatagram)
        return std::nullopt;
    const auto o = parseObject(datagram);
    if (!o || o->value(QStringLiteral("kv")).toString() != QLatin1String("probe"))
        return std::nullopt;
    if (o->value(QStringLiteral("v")).toDouble() != kProtocolVersion)
        return std::nullopt;
    return fromHex(o->value(QStringLiteral("nonce")), kProbeNonceBytes);
}

QByteArray makeAnnouncement(const Announcement& a)
{
    QJsonObject o;
    o[QStringLiteral("kv")] = QStringLiteral("device");
    o[QStringLiteral("v")] = kProtocolVersion;
    o[QStringLiteral("nonce")] = QString::fromLatin1(a.nonce.toHex());
    o[QStringLiteral("name")] = a.name;
    o[QStringLiteral("ip")] = a.ip;
    o[QStringLiteral("type")] = a.type;
    return toJson(o);
}

// Nonce and name are required and checked. The ip is passed on as sent, empty when missing, so the
// caller has to validate it. A type that is missing, not a number or not whole becomes 0.
std::optional<Announcement> parseAnnouncement(QByteArrayView datagram)
{
    if (datagram.size() > kMaxDatagram)
        return std::nullopt;
    const auto o = parseObject(datagram);
    if (!o || o->value(QStringLiteral("kv")).toString() != QLatin1String("device"))
        return std::nullopt;
    if (o->value(QStringLiteral("v")).toDouble() != kProtocolVersion)
        return std::nullopt;
    Announcement a;
    const auto nonce = fromHex(o->value(QStringLiteral("nonce")), kProbeNonceBytes);
    if (!nonce)
        return std::nullopt;
    a.nonce = *nonce;
    a.name = o->value(QStringLiteral("name")).toString();
    if (!isValidDeviceName(a.name))
        return std::nullopt;
    a.ip = o->value(QStringLiteral("ip")).toString();
    const QJsonValue type = o->value(QStringLiteral("type"));
    a.type = type.isDouble() ? type.toInt() : 0;
    return a;
}

// Gives one spelling to names that look the same: "e" followed by U+0301 becomes the single
// U+00E9.
QString listNameNFC(const QString& name)
{
    return name.normalized(QString::NormalizationForm_C);
}

// Checks the NFC form but does not return it, so callers that store or send the name need
// listNameNFC as well. "a.b.txt" passes; ".txt" has an empty stem, "my list.txt" contains a space,
// and "A.TXT" fails because the suffix is case-sensitive.
bool isValidListName(const QString& name)
{
    const QString nfc = listNameNFC(name);
    const QString suffix = QStringLiteral(".txt");
    if (!nfc.endsWith(suffix) || nfc.toUtf8().size() > kMaxListNameBytes)
        return false;
    // Counted in code points, so a character that takes two UTF-16 units counts once. The byte
    // limit above covers the whole name, suffix included.
    const QList<uint> stem = nfc.left(nfc.size() - suffix.size()).toUcs4();
    if (stem.isEmpty() || stem.size() > kMaxListStemCodePoints || stem.first() == '.')
        return false;
    bool afterBase = false; // the previous code point was a letter, digit or mark on one
    for (const uint c : stem) {
        switch (QChar::category(char32_t(c))) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
            afterBase = true;
            continue;
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
            // A mark leaves afterBase set, so several can follow one letter; a mark at the start
            // or right after '-', '_' or '.' is refused.
            if (!afterBase)
                return false;
            continue;
        default:
            if (c != '-' && c != '_' && c != '.')
                return false;
            afterBase = false;
        }
    }
    return true;
}

bool isValidDeviceName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (QChar c : name) {
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                        c == u'_' || c == u'.' || c == u'-';
        if (!ok)
            return false;
    }
    return true;
}

// Two's complement, high byte first: 258 becomes 01 02 and -2 becomes FF FE.
QByteArray int16Bytes(qint16 value)
{
    QByteArray b(2, Qt::Uninitialized);
    qToBigEndian<qint16>(value, b.data());
    return b;
}

std::optional<qint16> parseInt16(QByteArrayView payload)
{
    if (payload.size() != 2)
        return std::nullopt;
    return qFromBigEndian<qint16>(payload.data());
}

// An entry that is no object or has no address string is skipped without failing the rest. A
// missing name leaves its key out of the map. An empty array gives an empty list, distinct from
// the nullopt for bad JSON.
std::optional<QList<QMap<QString, QString>>> parseBluetoothList(QByteArrayView payload)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(payload.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<QMap<QString, QString>> list;
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        const QJsonValue address = o.value(QStringLiteral("address"));
        if (!address.isString())
            continue;
        QMap<QString, QString> entry;
        entry[QStringLiteral("address")] = address.toString();
        const QJsonValue name = o.value(QStringLiteral("name"));
        if (name.isString())
            entry[QStringLiteral("name")] = name.toString();
        list.append(entry);
    }
    return list;
}

// Unlike the Bluetooth list, nothing is skipped: each of the three keys has to be present as a
// string or number, or the whole reply is refused.
std::optional<QMap<QString, QString>> parseFileInformation(QByteArrayView payload)
{
    const auto o = parseObject(payload);
    if (!o)
        return std::nullopt;
    QMap<QString, QString> info;
    for (const char* key : {"name", "size", "times"}) {
        const QJsonValue v = o->value(QLatin1String(key));
        if (v.isString())
            info[QLatin1String(key)] = v.toString();
        else if (v.isDouble())
            info[QLatin1String(key)] = QString::number(v.toDouble());
        else
            return std::nullopt;
    }
    return info;
}

// "{}" gives an empty object, while an empty payload, broken JSON or a top-level array gives
// nullopt.
std::optional<QJsonObject> parseObject(QByteArrayView payload)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(payload.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// QJsonObject keeps its keys sorted, so the order in which the make functions set them does not
// affect the bytes.
QByteArray toJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace kv::wire
