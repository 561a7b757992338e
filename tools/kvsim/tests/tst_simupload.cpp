// The simulator's file port read by a hand-made client: an upload arrives cut at any
// point, whole in one write, or behind a slow answer, and the device keeps exactly the
// bytes sent, checks them against the "xxh3_128" member and refuses a wrong one.

#include "KVSimulator/SimTestSupport.h"

#include "KVSocket/KVWire.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

using namespace kvtest;
using namespace kv::wire;

namespace {

// A blocking client of the file port, on the test's thread (the simulator has its own).
class RawClient {
public:
    // Runs the whole handshake and returns true only on status 200. The device speaks first: its
    // hello carries a nonce, and the client answers with a nonce of its own and a MAC made from
    // the password and both nonces. Nothing can be sent before the hello has been read, because
    // the MAC depends on it.
    bool connectTo(const QString& ip, quint16 port, const QByteArray& password)
    {
        m_socket.connectToHost(ip, port);
        if (!m_socket.waitForConnected(scaled(3000)))
            return false;
        const auto hello = next();
        const auto greeting = hello ? parseHello(hello->payload) : std::nullopt;
        if (!greeting)
            return false;
        Auth auth;
        auth.cnonce = randomBytes(kNonceBytes);
        auth.mac = clientMac(password, greeting->nonce, auth.cnonce);
        m_socket.write(encodeFrame(FrameType::Auth, op::Handshake, 0, 0, makeAuth(auth)));
        const auto answer = next();
        return answer && answer->header.status == 200;
    }

    // Writes the bytes in pieces of `piece` bytes, each sent on its own.
    void send(const QByteArray& bytes, qsizetype piece)
    {
        // A piece of 0 would never advance this loop, so callers must pass a positive size. The
        // last piece may be shorter, since mid() stops at the end of the array.
        for (qsizetype at = 0; at < bytes.size(); at += piece) {
            m_socket.write(bytes.mid(at, piece));
            // Empties Qt's write buffer before the next piece is queued; otherwise the small
            // pieces would be joined there into larger writes. A failed or timed-out wait ends the
            // loop without an error, and the test then notices the missing answer in next().
            while (m_socket.bytesToWrite() > 0 && m_socket.waitForBytesWritten(scaled(3000))) {
            }
        }
    }

    // The next frame from the device other than upload progress.
    std::optional<Frame> next()
    {
        // The time limit covers the whole call, so a stream of progress frames cannot keep it
        // waiting without end.
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // Frames already buffered are used up before the socket is read again, because one
            // read can bring several frames. Waiting first could time out with the wanted answer
            // already in hand.
            while (auto frame = m_reader.next()) {
                if (frame->header.type != FrameType::Progress)
                    return frame;
                // The payload starts with a 64-bit big-endian byte count. Each report replaces the
                // one before, so only the latest is kept.
                m_progress = qFromBigEndian<quint64>(frame->payload.constData());
            }
            if (m_reader.hasError() || waited.elapsed() > scaled(5000))
                return std::nullopt;
            // Waits in short steps. A step without data is no failure while the socket is still
            // connected: the loop goes round and checks the total time again.
            if (m_socket.waitForReadyRead(scaled(200)))
                m_reader.append(m_socket.readAll());
            else if (m_socket.state() != QAbstractSocket::ConnectedState)
                return std::nullopt;
        }
    }

    // Only as fresh as the last call of next(), which is where progress frames are taken in. It is
    // 0 until one has been read.
    quint64 progress() const { return m_progress; }

private:
    QTcpSocket m_socket;
    FrameReader m_reader;
    quint64 m_progress = 0;
};

// Gives the same bytes for the same size, so a failure can be repeated. Each byte is bits 24 to 31
// of the index times the constant: index 0 gives 0x00, 1 gives 0x9E and 2 gives 0x3C. Neighbouring
// bytes differ, so a lost or swapped piece shows up in the comparison.
QByteArray fileBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 2654435761u) >> 24);
    return bytes;
}

QByteArray checksum(const QByteArray& bytes)
{
    Xxh3_128 hash;
    hash.addData(bytes);
    return hash.result();
}

// FILE_BEGIN, the chunks and FILE_END as one stream, sent without waiting for answers.
QByteArray uploadStream(const QString& name, const QByteArray& content, qsizetype chunk,
                        const QByteArray& hash)
{
    // The chunks carry the sequence number of their FILE_BEGIN, which ties them to that upload.
    // FILE_END is a request of its own with number 2.
    const quint32 beginSeq = 1;
    QByteArray stream = encodeFrame(
        FrameType::Request, op::FileBegin, 0, beginSeq,
        toJson({{"name", name}, {"size", double(content.size())}, {"kind", QStringLiteral("media")}}));
    // The last chunk holds the remainder: a content of 3 * max + 5 bytes gives three full chunks
    // and one of 5 bytes.
    for (qsizetype at = 0; at < content.size(); at += chunk)
        stream += encodeFrame(FrameType::Request, op::FileChunk, 0, beginSeq, content.mid(at, chunk));
    // The hash travels as hexadecimal text, 32 digits for the 16 bytes, while checksum() returns
    // the raw bytes.
    stream += encodeFrame(FrameType::Request, op::FileEnd, 0, 2,
                          toJson({{"xxh3_128", QString::fromLatin1(hash.toHex())}}));
    return stream;
}

} // namespace

class TestSimUpload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void uploadInPieces_data();
    void uploadInPieces();

private:
    // Declared before m_sim so that it is destroyed after it: the simulator stops before its data
    // directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<SimHostThread> m_sim;
};

void TestSimUpload::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // One simulator with a single device serves all the rows, so files stored by one row are still
    // there in the next.
    m_sim = startSim(1, [this](SimHostConfig& c) { c.dataDir = m_dir.path(); });
    QVERIFY(m_sim);
}

void TestSimUpload::init()
{
    failOnUnexpectedWarnings();
}

void TestSimUpload::uploadInPieces_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("chunk");
    QTest::addColumn<qsizetype>("piece");  // bytes per write of the client; 0: all at once
    QTest::addColumn<int>("beginDelayMs"); // the device answers FILE_BEGIN this late
    QTest::addColumn<bool>("rightHash");
    const qsizetype max = qsizetype(kMaxChunk);
    QTest::newRow("one write") << 3 * max + 5 << max << qsizetype(0) << 0 << true;
    QTest::newRow("cut inside headers and chunks") << max + 1000 << max << qsizetype(7) << 0 << true;
    // Forty chunks of one byte each, written three bytes at a time, so there is far more framing
    // than content.
    QTest::newRow("one-byte chunks") << qsizetype(40) << qsizetype(1) << qsizetype(3) << 0 << true;
    // The client does not wait, so chunks can reach the device while its answer to FILE_BEGIN is
    // still held back for 300 ms. They must be neither lost nor refused.
    QTest::newRow("chunks behind a slow answer") << 2 * max + 9 << max << qsizetype(65536) << 300 << true;
    QTest::newRow("wrong hash") << max + 1 << max << qsizetype(100000) << 0 << false;
    QTest::newRow("wrong hash behind a slow answer") << max + 1 << max << 3 * max << 300 << false;
}

void TestSimUpload::uploadInPieces()
{
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, chunk);
    QFETCH(qsizetype, piece);
    QFETCH(int, beginDelayMs);
    QFETCH(bool, rightHash);
    // Larger than the whole stream, so that send() makes a single write. The content takes up size
    // bytes, which leaves size + 1024 for the frame headers and the two JSON payloads.
    if (piece == 0)
        piece = 2 * size + 1024;
    SimDevice* device = m_sim->device(0);
    device->updateFaults([beginDelayMs](SimDeviceFaults& f) {
        // Starts from default faults, because the device is shared and would otherwise keep the
        // delay of an earlier row.
        f = SimDeviceFaults();
        f.ops[op::FileBegin].delayMs = beginDelayMs;
        f.progressEveryBytes = kMaxChunk;
    });
    // The row's tag makes the file name, "one write" becoming one_write.mp4. Each row has its own
    // name, so a file left by another row cannot be taken for this one.
    const QString name = QStringLiteral("%1.mp4").arg(QTest::currentDataTag()).replace(' ', '_');
    const QByteArray content = fileBytes(size);
    QByteArray hash = checksum(content);
    // Flipping one bit keeps the hash well formed, so the upload can only be refused by comparing
    // it with the content.
    if (!rightHash)
        hash[3] = char(hash[3] ^ 1);

    RawClient client;
    QVERIFY(client.connectTo(device->ip(), m_sim->host()->config().filePort, "12345678"));
    client.send(uploadStream(name, content, chunk, hash), piece);
    const auto begun = client.next();
    QVERIFY(begun);
    QCOMPARE(begun->header.op, op::FileBegin);
    // FILE_BEGIN succeeds in the wrong-hash rows too: the hash is not sent until FILE_END.
    QCOMPARE(begun->header.status, quint16(200));
    const auto ended = client.next();
    QVERIFY(ended);
    QCOMPARE(ended->header.op, op::FileEnd);
    // The last report must give the full size, even when the size is no multiple of the progress
    // step, as with max + 1. This holds for refused uploads as well, since all their bytes did
    // arrive.
    QCOMPARE(client.progress(), quint64(size));

    const QString stored = QDir(m_dir.filePath(device->name())).filePath(name);
    const QList<SimStoredFile> files = device->state().files;
    const bool kept =
        std::any_of(files.cbegin(), files.cend(), [&](const auto& f) { return f.name == name; });
    if (!rightHash) {
        QCOMPARE(ended->header.status, quint16(300));
        // A refused upload must leave nothing behind: no entry in the device's list, no finished
        // file and no ".part" file.
        QVERIFY(!kept);
        QVERIFY(!QFile::exists(stored));
        QVERIFY(!QFile::exists(stored + ".part"));
        return;
    }
    QCOMPARE(ended->header.status, quint16(200));
    QVERIFY(kept);
    // The new file is expected at the end of the list. The check of kept above also makes sure
    // that the list is not empty when last() is called.
    QCOMPARE(files.last().xxh3_128, checksum(content));
    QFile file(stored);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == content);
}

QTEST_GUILESS_MAIN(TestSimUpload)
#include "tst_simupload.moc"
