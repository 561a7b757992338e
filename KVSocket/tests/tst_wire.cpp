// The wire codec and the parsers of network input.

#include "KVSocket/KVWire.h"

#include <QRegularExpression>
#include <QTest>

using namespace kv::wire;

// Checks the wire codec from both sides: frames and messages built by the encoder must come back
// unchanged, and damaged input must be refused. Qt Test runs the private slots in the order they
// are declared and pairs each "_data" slot with the slot of the same name, which then runs once
// per row and fetches its columns by name. No state is kept between slots, so a row can be added
// or run alone.
class TestWire : public QObject {
    Q_OBJECT
private slots:
    // Runs before each row, since Qt Test drops the setting when a test function ends. Any warning
    // fails the row, so the parsers have to refuse bad input without logging one.
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void malformedHeaders_data();
    void malformedHeaders();
    void frameRoundTripInPieces();
    void readerStopsAtFirstBadFrame();
    void hello_data();
    void hello();
    void authAndProofs();
    void discoveryDatagrams_data();
    void discoveryDatagrams();
    void replies();
    void redactedOps_data();
    void redactedOps();
    void uploadChecksum_data();
    void uploadChecksum();
};

namespace {

// Encodes a correct request and then overwrites single header bytes, so a row can carry values the
// encoder would not be asked for. The magic is at bytes 0 and 1, version at 2, type at 3 and the
// length at 12 to 15.
QByteArray header(QByteArray magic, quint8 version, quint8 type, quint32 length)
{
    // At most four payload bytes are made, whatever length is claimed; the 0xFFFFFFFF row would
    // otherwise need 4 GiB.
    QByteArray h =
        encodeFrame(FrameType::Request, 0x10, 0, 7, QByteArray(int(qMin<quint32>(length, 4)), 'x'));
    // The magic must be two bytes long, or every offset below would shift.
    h.replace(0, 2, magic);
    h[2] = char(version);
    h[3] = char(type);
    // The length is written high byte first: 258 (0x0102) becomes 0, 0, 1, 2.
    h[12] = char(length >> 24);
    h[13] = char(length >> 16);
    h[14] = char(length >> 8);
    h[15] = char(length);
    return h;
}

} // namespace

void TestWire::malformedHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");
    QTest::newRow("magic") << header("KW", 1, 1, 0) << int(HeaderParse::BadMagic);
    QTest::newRow("version 0") << header("KV", 0, 1, 0) << int(HeaderParse::BadVersion);
    QTest::newRow("version 2") << header("KV", 2, 1, 0) << int(HeaderParse::BadVersion);
    QTest::newRow("type 0") << header("KV", 1, 0, 0) << int(HeaderParse::BadType);
    QTest::newRow("type 6") << header("KV", 1, 6, 0) << int(HeaderParse::BadType);
    // One byte over the limit, with only four payload bytes present: the refusal has to come from
    // the header alone, without waiting for the rest.
    QTest::newRow("over the cap") << header("KV", 1, 2, kMaxPayload + 1) << int(HeaderParse::TooLong);
    QTest::newRow("huge length") << header("KV", 1, 2, 0xFFFFFFFFu) << int(HeaderParse::TooLong);
    // Byte 15, the last of the length, is missing, so the header cannot be judged yet. That is a
    // wait for more, not an error.
    QTest::newRow("truncated header") << header("KV", 1, 1, 0).left(15) << int(HeaderParse::NeedMore);
    QTest::newRow("empty") << QByteArray() << int(HeaderParse::NeedMore);
}

void TestWire::malformedHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    FrameHeader h;
    QCOMPARE(int(parseHeader(bytes, &h)), expected);
    FrameReader reader;
    reader.append(bytes);
    QVERIFY(!reader.next());
    // next() gives nothing in either case, so hasError() is what tells a broken stream from one
    // that is merely incomplete.
    QCOMPARE(reader.hasError(), expected != int(HeaderParse::NeedMore));
}

void TestWire::frameRoundTripInPieces()
{
    // The size is given because the payload starts with a zero byte; taken as a C string it would
    // be empty.
    const QByteArray payload = QByteArray("\x00\x0A", 2);
    QByteArray stream = encodeFrame(FrameType::Reply, 10, 200, 42, payload) +
                        encodeFrame(FrameType::Progress, 0x0302, 0, 43, QByteArray(8, '\x01')) +
                        encodeFrame(FrameType::Reply, 0, 302, 0);
    // Every split point of the stream gives the same three frames.
    for (int cut = 0; cut <= stream.size(); ++cut) {
        // A new reader for each cut, so no bytes left from the previous one can hide a loss.
        FrameReader reader;
        QList<Frame> frames;
        reader.append(QByteArrayView(stream).first(cut));
        // Drained before the second part arrives: a frame cut in its header or payload must stay
        // buffered and be completed later. At the cuts 0 and stream.size() one of the two parts is
        // empty.
        while (auto f = reader.next())
            frames << *f;
        reader.append(QByteArrayView(stream).sliced(cut));
        while (auto f = reader.next())
            frames << *f;
        QCOMPARE(frames.size(), 3);
        QVERIFY(!reader.hasError());
        QCOMPARE(int(frames[0].header.type), int(FrameType::Reply));
        QCOMPARE(frames[0].header.op, quint16(10));
        QCOMPARE(frames[0].header.status, quint16(200));
        QCOMPARE(frames[0].header.seq, 42u);
        QCOMPARE(frames[0].payload, payload);
        QCOMPARE(frames[1].payload.size(), 8);
        QCOMPARE(frames[2].header.status, quint16(302));
        QVERIFY(frames[2].payload.isEmpty());
    }
}

void TestWire::readerStopsAtFirstBadFrame()
{
    FrameReader reader;
    // The 23 bytes of garbage cover a whole header and do not start with "KV". The good frame
    // behind them must not be found: the reader does not search for the next magic.
    reader.append(encodeFrame(FrameType::Reply, 1, 200, 1) + QByteArray("garbage-garbage-garbage") +
                  encodeFrame(FrameType::Reply, 2, 200, 2));
    QVERIFY(reader.next());
    QVERIFY(!reader.next());
    QVERIFY(reader.hasError());
    // The error lasts: even a correct frame appended afterwards is not delivered.
    reader.append(encodeFrame(FrameType::Reply, 3, 200, 3));
    QVERIFY(!reader.next());
}

void TestWire::hello_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("valid");
    const QString nonce = QString(32, QLatin1Char('a'));
    // proto goes in without quotes, so a row chooses its JSON type: 1 is a number, "\"1\"" a text
    // that must be refused.
    auto make = [&](const QString& proto, const QString& role, const QString& n, const QString& auth) {
        return QStringLiteral("{\"proto\":%1,\"role\":\"%2\",\"name\":\"Korvane_k1_SIM0001\",\"nonce\":\"%"
                              "3\",\"auth\":\"%4\"}")
            .arg(proto, role, n, auth)
            .toUtf8();
    };
    QTest::newRow("good") << make("1", "ins", nonce, "required") << true;
    // Upper-case hexadecimal digits are accepted as well.
    QTest::newRow("file optional") << make("1", "file", nonce.toUpper(), "optional") << true;
    QTest::newRow("proto 2") << make("2", "ins", nonce, "required") << false;
    QTest::newRow("proto text") << make("\"1\"", "ins", nonce, "required") << false;
    QTest::newRow("role") << make("1", "admin", nonce, "required") << false;
    // 32 digits stand for 16 bytes; this row and the next miss that by one digit on either side.
    QTest::newRow("short nonce") << make("1", "ins", nonce.left(31), "required") << false;
    QTest::newRow("long nonce") << make("1", "ins", nonce + "a", "required") << false;
    QTest::newRow("not hex") << make("1", "ins", QString(32, QLatin1Char('g')), "required") << false;
    QTest::newRow("auth") << make("1", "ins", nonce, "maybe") << false;
    QTest::newRow("array") << QByteArray("[1,2]") << false;
    QTest::newRow("broken") << QByteArray("{\"proto\":1,") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestWire::hello()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, valid);
    const auto h = parseHello(json);
    QCOMPARE(h.has_value(), valid);
    if (valid) {
        QCOMPARE(h->nonce.size(), kNonceBytes);
        // A second pass through makeHello() shows that writer and parser agree. The nonces are
        // compared as decoded bytes, so the case of the digits plays no part.
        const auto again = parseHello(makeHello(*h));
        QVERIFY(again);
        QCOMPARE(again->nonce, h->nonce);
        QCOMPARE(again->authRequired, h->authRequired);
        QCOMPARE(again->role, h->role);
    }
}

void TestWire::authAndProofs()
{
    // The nonces are random, so no fixed proof can be expected; the checks below compare proofs
    // with each other.
    const QByteArray nonce = randomBytes(kNonceBytes);
    const QByteArray cnonce = randomBytes(kNonceBytes);
    const QByteArray mac = clientMac("12345678", nonce, cnonce);
    QCOMPARE(mac.size(), 32);
    QVERIFY(mac != clientMac("12345679", nonce, cnonce));
    // The two directions never share a proof, so a device cannot echo the client's.
    QVERIFY(mac != deviceMac("12345678", nonce, cnonce));
    QVERIFY(sameMac(mac, clientMac("12345678", nonce, cnonce)));
    // A matching prefix is not enough: 31 equal bytes out of 32 must fail.
    QVERIFY(!sameMac(mac, mac.left(31)));

    const auto auth = parseAuth(makeAuth({cnonce, mac}));
    QVERIFY(auth);
    QCOMPARE(auth->cnonce, cnonce);
    QCOMPARE(auth->mac, mac);
    // A request may leave out the proof: parsing succeeds and mac is empty, which is different
    // from a refused message.
    const auto noMac = parseAuth(makeAuth({cnonce, {}}));
    QVERIFY(noMac && noMac->mac.isEmpty());
    // The password itself never goes out.
    QVERIFY(!makeAuth({cnonce, mac}).contains("12345678"));

    QVERIFY(!parseAuth("{\"cnonce\":\"00\"}"));
    // The cnonce is good here, so the three-digit mac is the cause: a malformed proof is refused,
    // not treated as absent.
    QVERIFY(!parseAuth(QByteArray("{\"cnonce\":\"") + cnonce.toHex() + "\",\"mac\":\"abc\"}"));
    // value_or turns a failed parse into an empty array, which cannot equal the 32-byte proof.
    QCOMPARE(parseAuthReply(makeAuthReply(mac)).value_or(QByteArray()), mac);
    // In the reply, unlike the request, the proof is required, and it must be a text.
    QVERIFY(!parseAuthReply("{}"));
    QVERIFY(!parseAuthReply("{\"mac\":5}"));
}

void TestWire::discoveryDatagrams_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("valid");
    const QByteArray nonce = "0123456789abcdef";
    auto make = [&](const QByteArray& name, const QByteArray& n = "0123456789abcdef") {
        return QByteArray("{\"kv\":\"device\",\"v\":1,\"nonce\":\"") + n + "\",\"name\":\"" + name +
               "\",\"ip\":\"127.0.0.2\",\"type\":1002}";
    };
    QTest::newRow("good") << make("Korvane_k1002_SIM0001") << true;
    QTest::newRow("name with dot and dash") << make("a.b-c_d") << true;
    QTest::newRow("64 characters") << make(QByteArray(64, 'n')) << true;
    QTest::newRow("65 characters") << make(QByteArray(65, 'n')) << false;
    QTest::newRow("empty name") << make("") << false;
    QTest::newRow("space in name") << make("two words") << false;
    QTest::newRow("markup in name") << make("<b>x</b>") << false;
    QTest::newRow("short nonce") << make("ok", "0123") << false;
    QTest::newRow("probe is no answer") << makeProbe(nonce) << false;
    // The only closing brace is replaced by a 600-character member and a new brace, so the
    // datagram remains well-formed JSON and is merely too long.
    QTest::newRow("oversized") << make("ok").replace("}",
                                                     QByteArray(",\"pad\":\"") + QByteArray(600, 'x') + "\"}")
                               << false;
    QTest::newRow("not json") << QByteArray("device") << false;
}

void TestWire::discoveryDatagrams()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, valid);
    QCOMPARE(parseAnnouncement(datagram).has_value(), valid);
}

void TestWire::replies()
{
    QCOMPARE(parseInt16(int16Bytes(-2)).value_or(0), qint16(-2));
    // Exactly two bytes make a value; one or three are refused, not padded or cut.
    QVERIFY(!parseInt16("\x01"));
    QVERIFY(!parseInt16("\x01\x02\x03"));

    // An entry needs an address: "a1" and "b2" stay, while the one with only a name and the bare 7
    // are dropped without failing the list.
    const auto bt = parseBluetoothList(
        "[{\"address\":\"a1\",\"name\":\"Speaker\"},{\"address\":\"b2\"},{\"name\":\"x\"},7]");
    QVERIFY(bt);
    QCOMPARE(bt->size(), 2);
    QCOMPARE(bt->at(0).value("name"), QStringLiteral("Speaker"));
    // A missing name stays missing; no empty one is put in its place.
    QVERIFY(!bt->at(1).contains("name"));
    QVERIFY(!parseBluetoothList("{\"address\":\"a\"}"));

    const auto info = parseFileInformation("{\"name\":\"a.mp4\",\"size\":\"1.5M\",\"times\":\"1\"}");
    QVERIFY(info);
    QCOMPARE(info->value("size"), QStringLiteral("1.5M"));
    // Without "times" the whole answer is refused.
    QVERIFY(!parseFileInformation("{\"name\":\"a.mp4\",\"size\":\"1.5M\"}"));
    QVERIFY(!parseFileInformation("[]"));

    QVERIFY(parseProbe(makeProbe("01234567")));
    // The nonce is "01234567" in hexadecimal, the same as in the probe above, which leaves version
    // 2 as the reason for refusal.
    QVERIFY(!parseProbe("{\"kv\":\"probe\",\"v\":2,\"nonce\":\"3031323334353637\"}"));
}

void TestWire::redactedOps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("secret");
    QTest::newRow("auth") << int(FrameType::Auth) << 0 << true;
    // Op 0 is secret in a reply too, as the answer to Auth carries a proof.
    QTest::newRow("auth reply") << int(FrameType::Reply) << 0 << true;
    QTest::newRow("json command") << int(FrameType::Request) << int(op::JsonCommand) << true;
    QTest::newRow("json answer") << int(FrameType::Reply) << int(op::JsonCommand) << true;
    QTest::newRow("hotspot password") << int(FrameType::Request) << int(op::HotspotPassword) << true;
    QTest::newRow("wifi join") << int(FrameType::Request) << int(op::ApToSta) << true;
    QTest::newRow("file chunk") << int(FrameType::Request) << int(op::FileChunk) << true;
    QTest::newRow("instruction") << int(FrameType::Request) << 3 << false;
    QTest::newRow("list") << int(FrameType::Reply) << int(op::ListCurrent) << false;
}

void TestWire::redactedOps()
{
    QFETCH(int, type);
    // This local hides the namespace op, whose constants the data slot uses.
    QFETCH(int, op);
    QFETCH(bool, secret);
    QCOMPARE(isSecretPayload(FrameType(type), quint16(op)), secret);
    // Sequence number and length must show in every row, secret or not, so that a log can still be
    // followed.
    const QString line = describe({FrameType(type), quint16(op), 200, 9, 57});
    QVERIFY(line.contains("seq=9"));
    QVERIFY(line.contains("len=57"));
}

void TestWire::uploadChecksum_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("hex"); // XXH3-128, seed 0, canonical order
    QTest::newRow("empty") << QByteArray() << QByteArray("99aa06d3014798d86001c324468d497f");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("06b05ab6733a618578af5f94892f3950");
    // 786509 bytes: pieces of 65536 give twelve full ones and a rest of 77, pieces of 7 a rest of
    // 3, so a short last piece is covered.
    QByteArray big(3 * 262144 + 77, Qt::Uninitialized);
    // The unsigned product wraps, and its top byte gives a varied but repeatable fill: 0x00, 0x9E,
    // 0x3C for i = 0, 1, 2.
    for (int i = 0; i < big.size(); ++i)
        big[i] = char((i * 2654435761u) >> 24);
    // An empty hex means there is no reference digest; the row still checks chunking and damage.
    QTest::newRow("several chunks") << big << QByteArray();
}

// The checksum is the same however the bytes are cut into chunks, and a damaged byte
// anywhere changes it.
void TestWire::uploadChecksum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, hex);
    Xxh3_128 hash;
    hash.addData(bytes);
    const QByteArray whole = hash.result();
    QCOMPARE(whole.size(), 16);
    if (!hex.isEmpty())
        QCOMPARE(whole.toHex(), hex);
    // The loops below reuse this one object, so bytes left over from an earlier round would spoil
    // every later digest.
    QCOMPARE(hash.result(), Xxh3_128().result()); // result() starts anew

    for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(65536), qsizetype(kMaxChunk)}) {
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            hash.addData(QByteArrayView(bytes).sliced(at, qMin(piece, bytes.size() - at)));
        QCOMPARE(hash.result(), whole);
    }
    // First, middle and last byte. Empty input gives 0, 0 and -1, all skipped below.
    for (const qsizetype at : {qsizetype(0), bytes.size() / 2, bytes.size() - 1}) {
        if (at < 0 || at >= bytes.size())
            continue;
        QByteArray damaged = bytes;
        // Flipping one bit always changes the byte: 'a' (0x61) becomes 0x71.
        damaged[at] = char(damaged[at] ^ 0x10);
        hash.addData(damaged);
        QVERIFY(hash.result() != whole);
    }
}

// A core application without a GUI is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestWire)
#include "tst_wire.moc"
