/*
 * Runs several SingleInstance objects inside one process as if they were separate starts of a
 * program. The first claim() on a home folder and name takes the lock and listens under
 * serverName(). A later claim() returns false and makes the first emit activationRequested, which
 * QSignalSpy counts while the QTRY macros run this thread's event loop. Other cases leave the lock
 * with a killed process, give no usable folder, or connect a raw socket that breaks the protocol.
 * Each test has its own temporary home, so locks and server names do not meet.
 */
#include "Ambrel/FileLock.h"
#include "Ambrel/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartAsksTheFirstAndEnds();
    void lockOfAnEndedProgramIsTakenOver();
    void noPlaceForALockStillStarts();
    void peerThatSendsTooMuchOrNothingIsDropped_data();
    void peerThatSendsTooMuchOrNothingIsDropped();
};

// Waits grow when CI is set: shared machines are slow.
static int scaled(int ms)
{
    return qEnvironmentVariableIsSet("CI") ? ms * 3 : ms;
}

void TestSingleInstance::secondStartAsksTheFirstAndEnds()
{
    QTemporaryDir home;
    // Held by pointer so that reset() can end the first program in the middle of the test.
    auto first = std::make_unique<am::SingleInstance>(home.path(), QStringLiteral("App"));
    QVERIFY(first->claim());
    QVERIFY(first->claim()); // asking again changes nothing
    QVERIFY(QDir::isAbsolutePath(first->lockPath()));
    QVERIFY(first->lockPath().startsWith(home.path() + QLatin1Char('/')));
    // 0x0077 covers the group and other bits of QFileDevice::Permissions, so a folder with owner
    // rights only (0x7700) gives 0 here.
    QCOMPARE(QFile::permissions(QFileInfo(first->lockPath()).path()) & 0x0077, QFileDevice::Permissions());
    QSignalSpy forward(first.get(), &am::SingleInstance::activationRequested);

    for (int start = 1; start <= 2; ++start) {
        am::SingleInstance second(home.path(), QStringLiteral("App"));
        QVERIFY(!second.claim());
        // The request arrives through the event loop, so the count is polled. It must be 1 after
        // the first turn and 2 after the second: one signal for each start.
        QTRY_COMPARE(forward.count(), start);
    }
    // Another name is another program, another home folder another user's.
    am::SingleInstance other(home.path(), QStringLiteral("Other"));
    QVERIFY(other.claim());
    QTemporaryDir otherHome;
    am::SingleInstance elsewhere(otherHome.path(), QStringLiteral("App"));
    QVERIFY(elsewhere.claim());
    QVERIFY(elsewhere.serverName() != first->serverName());

    // Once the first has ended, the next start is the first.
    first.reset();
    am::SingleInstance next(home.path(), QStringLiteral("App"));
    QVERIFY(next.claim());
}

void TestSingleInstance::lockOfAnEndedProgramIsTakenOver()
{
    QTemporaryDir home;
    // This temporary object only tells the path. It claims nothing, so the folder has to be made
    // by hand before the shell can open the lock file.
    const QString lockPath = am::SingleInstance(home.path(), QStringLiteral("App")).lockPath();
    QVERIFY(QDir().mkpath(QFileInfo(lockPath).path()));
    // A program holding the lock is killed: the lock goes with it, its file stays.
    QProcess holder;
    // The shell sees lockPath as $0. ">>" creates the file without emptying it, and the last exec
    // turns the shell itself into sleep. Without that exec, kill() would end the shell while its
    // child kept descriptor 9 and the lock.
    holder.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec 9>>\"$0\" && flock 9 && exec sleep 60"), lockPath});
    QVERIFY(holder.waitForStarted());
    // Polled until the shell has its lock. A new probe is made for each try, so a lock it wins too
    // early is given back and flock, which waits, can go on.
    QTRY_VERIFY([&] {
        am::FileLock probe(lockPath);
        return !probe.lock() && probe.heldElsewhere();
    }());
    am::SingleInstance meanwhile(home.path(), QStringLiteral("App"));
    QVERIFY(!meanwhile.hold()); // held (nobody answers: the holder does not listen)
    holder.kill();
    QVERIFY(holder.waitForFinished());
    // The file is still there, so the claim below succeeds because nobody locks it, not because it
    // is gone.
    QVERIFY(QFileInfo::exists(lockPath));

    am::SingleInstance start(home.path(), QStringLiteral("App"));
    QVERIFY(start.claim());
    QSignalSpy forward(&start, &am::SingleInstance::activationRequested);
    am::SingleInstance second(home.path(), QStringLiteral("App"));
    QVERIFY(!second.claim());
    QTRY_COMPARE(forward.count(), 1);
}

void TestSingleInstance::noPlaceForALockStillStarts()
{
    QTemporaryDir home;
    // A regular file stands where the home folder should be, so no folder or lock file can be made
    // under it. claim() must still answer true.
    const QString notAFolder = home.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    am::SingleInstance start(notAFolder, QStringLiteral("App"));
    QVERIFY(start.claim());
}

void TestSingleInstance::peerThatSendsTooMuchOrNothingIsDropped_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("64 MB without a line feed") << qint64(64) * 1024 * 1024;
    QTest::newRow("nothing") << qint64(0);
}

void TestSingleInstance::peerThatSendsTooMuchOrNothingIsDropped()
{
    QFETCH(qint64, bytes);
    QTemporaryDir home;
    am::SingleInstance first(home.path(), QStringLiteral("App"));
    QVERIFY(first.claim());
    QSignalSpy forward(&first, &am::SingleInstance::activationRequested);

    // The peer runs on a thread of its own (blocking calls) while this one serves it.
    std::atomic<bool> done = false;
    std::atomic<bool> closed = false;
    std::atomic<qint64> sent = 0;
    // -1 until the peer sees the connection close, then the milliseconds since it connected.
    std::atomic<qint64> closedAfter = -1;
    const QString name = first.serverName();
    std::thread peer([&] {
        QLocalSocket socket;
        // Has to be set before connecting, since it decides how the name is looked up: in Linux's
        // abstract namespace, not as a file.
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(name);
        if (socket.waitForConnected(5000)) {
            const QByteArray chunk(64 * 1024, 'x');
            qint64 queued = 0;
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < scaled(10000)) {
                // Adds a chunk only while less than one is waiting, so under 128 KiB sits in this
                // socket's own buffer and the rest counts as taken by the system.
                if (queued < bytes && socket.bytesToWrite() < chunk.size()) {
                    socket.write(chunk);
                    queued += chunk.size();
                }
                // This thread runs no event loop, so the blocking waits are what moves data and
                // lets the socket notice that it was closed.
                if (bytes > 0)
                    socket.waitForBytesWritten(50);
                else
                    socket.waitForReadyRead(50);
                if (socket.state() != QLocalSocket::ConnectedState) {
                    closed = true;
                    closedAfter = clock.elapsed();
                    break;
                }
            }
            sent = queued - socket.bytesToWrite();
        }
        // Set outside the connection check, so a failed connect also ends the wait below and is
        // then reported by the check of closed.
        done = true;
    });
    // Waiting comes before join() because this loop serves the peer. Joining first would block the
    // thread that has to drop the connection.
    QTRY_VERIFY_WITH_TIMEOUT(done, scaled(15000));
    peer.join();
    QVERIFY2(closed, qPrintable(QStringLiteral("still connected after %1 bytes").arg(sent.load())));
    if (bytes > 0) {
        // Dropped at once, with no more taken in than the system's socket buffers hold.
        QVERIFY2(closedAfter < scaled(1000), qPrintable(QString::number(closedAfter.load())));
        QVERIFY2(sent < 8 * 1024 * 1024, qPrintable(QString::number(sent.load())));
    } else {
        // After a short wait.
        QVERIFY2(closedAfter < scaled(5000), qPrintable(QString::number(closedAfter.load())));
    }
    QCOMPARE(forward.count(), 0);

    // A proper later start is still heard.
    am::SingleInstance second(home.path(), QStringLiteral("App"));
    QVERIFY(!second.claim());
    QTRY_COMPARE(forward.count(), 1);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
