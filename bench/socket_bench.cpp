// Socket layer benchmarks against the in-process simulator on loopback (a timed program,
// not a test; build it Release for real numbers):
//   1. instruction round trips per second, one request after the other;
//   2. upload throughput of a 256 MiB already-converted file, beside a plain loopback TCP
//      copy of the same bytes in the same run, and their ratio. The two take turns for a
//      few rounds and each side counts its median round, so that a burst of load from
//      elsewhere on the machine moves one round, not the ratio.
//
//   kvsocket_bench [--mib 256] [--round-trips 5000] [--rounds 3]

#include "BenchMedian.h"

#include "KVSimulator/SimHost.h"
#include "KVSocket/KVFileSocket.h"
#include "KVSocket/KVInsSocket.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

constexpr qint64 kMiB = 1048576;

double roundTrips(KVInsSocket& socket, int count)
{
    QSemaphore finished;
    std::atomic<int> left{count};
    std::atomic<int> failures{0};
    std::function<void()> next;
    KVCompletion ok = [&](const KVOperation&, int, const KVResult&) {
        if (left.fetch_sub(1) > 1)
            next();
        else
            finished.release();
    };
    KVCompletion fail = [&](const KVOperation& op, int code, const KVResult& r) {
        failures.fetch_add(1);
        ok(op, code, r);
    };
    next = [&] { socket.sendInsWithType(insSetBrightness, 8, ok, fail); };
    QElapsedTimer t;
    t.start();
    next();
    finished.acquire();
    const double seconds = t.nsecsElapsed() / 1e9;
    if (failures.load())
        std::printf("  (%d round trips failed)\n", failures.load());
    return count / seconds;
}

double uploadSeconds(KVFileSocket& socket, const QString& path)
{
    auto file = KVFile::create(path, QStringLiteral("bench"));
    file->setAlreadyTranscoded(true);
    QSemaphore finished;
    int code = 0;
    KVCompletion done = [&](const KVOperation&, int c, const KVResult&) {
        code = c;
        finished.release();
    };
    QElapsedTimer t;
    t.start();
    socket.sendFiles({file}, {}, {}, done, done);
    finished.acquire();
    const double seconds = t.nsecsElapsed() / 1e9;
    if (code != socketCodeSuccess)
        std::printf("  upload failed with %d\n", code);
    return seconds;
}

// The same bytes over a plain TCP connection: read from the file in the same chunk size,
// written with the same 1 MiB cap on unsent bytes, counted by a reader on its own thread.
double plainCopySeconds(const QString& path, const QHostAddress& address)
{
    QThread thread;
    QTcpServer server;
    server.listen(address, 0);
    server.moveToThread(&thread);
    QSemaphore received;
    const qint64 size = QFileInfo(path).size();
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket* peer = server.nextPendingConnection();
        auto* total = new qint64(0);
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer, total, size, &received] {
            *total += peer->readAll().size();
            if (*total >= size) {
                delete total;
                received.release();
                peer->disconnect();
            }
        });
    });
    thread.start();

    QFile in(path);
    in.open(QIODevice::ReadOnly);
    QTcpSocket out;
    out.connectToHost(server.serverAddress(), server.serverPort());
    out.waitForConnected();
    QElapsedTimer t;
    t.start();
    while (!in.atEnd()) {
        while (out.bytesToWrite() >= kMiB)
            out.waitForBytesWritten(1000);
        out.write(in.read(256 * 1024));
    }
    while (out.bytesToWrite() > 0)
        out.waitForBytesWritten(1000);
    received.acquire();
    const double seconds = t.nsecsElapsed() / 1e9;
    thread.quit();
    thread.wait();
    return seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption mib(QStringLiteral("mib"), QStringLiteral("Upload size in MiB."),
                                 QStringLiteral("n"), QStringLiteral("256"));
    const QCommandLineOption trips(QStringLiteral("round-trips"), QStringLiteral("Instructions to time."),
                                   QStringLiteral("n"), QStringLiteral("5000"));
    const QCommandLineOption rounds(QStringLiteral("rounds"),
                                    QStringLiteral("Turns of plain copy and upload; the medians count."),
                                    QStringLiteral("n"), QStringLiteral("3"));
    parser.addHelpOption();
    parser.addOptions({mib, trips, rounds});
    parser.process(app);

    SimHostConfig config;
    SimHostThread sim(config);
    QString error;
    if (!sim.startOnFreeLoopback(&error)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
        return 1;
    }
    const QString ip = sim.device(0)->ip();

    auto ins = KVInsSocket::create(ip, config.insPort);
    ins->setShouldVerify(true);
    ins->setVerifyData(config.password.toUtf8());
    roundTrips(*ins, 200); // connect and warm up
    const int count = parser.value(trips).toInt();
    std::printf("instruction round trips: %.0f per second (%d, one after the other)\n",
                roundTrips(*ins, count), count);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.mp4"));
    const qint64 size = parser.value(mib).toLongLong() * kMiB;
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray block(int(kMiB), Qt::Uninitialized);
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((i * 2654435761u) >> 24);
        for (qint64 written = 0; written < size; written += block.size())
            f.write(block);
    }
    sim.device(0)->updateState([size](SimDeviceState& s) { s.storageBytes = size * 4; });
    auto files = KVFileSocket::create(ip, config.filePort);
    files->setShouldVerify(true);
    files->setWifiPwd(config.password);

    const double mibs = double(size) / kMiB;
    QList<double> plainRounds, uploadRounds;
    const int turns = qMax(1, parser.value(rounds).toInt());
    for (int i = 0; i < turns; ++i) {
        plainRounds << plainCopySeconds(path, QHostAddress(ip));
        uploadRounds << uploadSeconds(*files, path);
        std::printf("  round %d: upload %.1f MiB/s, plain %.1f MiB/s\n", i + 1, mibs / uploadRounds.last(),
                    mibs / plainRounds.last());
    }
    const double plain = bench::median(plainRounds);
    const double upload = bench::median(uploadRounds);
    std::printf("upload of %.0f MiB:     %.1f MiB/s\n", mibs, mibs / upload);
    std::printf("plain loopback copy:    %.1f MiB/s\n", mibs / plain);
    std::printf("ratio upload / plain:   %.2f\n", plain / upload);
    return 0;
}
