#include "Ambrel/SingleInstance.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondStartAsksTheFirstAndEnds();
    void lockOfAnEndedProgramIsTakenOver();
    void noPlaceForALockStillStarts();
};

void TestSingleInstance::secondStartAsksTheFirstAndEnds()
{
    QTemporaryDir runtime;
    auto first = std::make_unique<am::SingleInstance>(runtime.path(), QStringLiteral("App"));
    QVERIFY(first->claim());
    QVERIFY(first->claim()); // asking again changes nothing
    QSignalSpy forward(first.get(), &am::SingleInstance::activationRequested);

    for (int start = 1; start <= 2; ++start) {
        am::SingleInstance second(runtime.path(), QStringLiteral("App"));
        QVERIFY(!second.claim());
        QTRY_COMPARE(forward.count(), start);
    }
    // Another name is another program.
    am::SingleInstance other(runtime.path(), QStringLiteral("Other"));
    QVERIFY(other.claim());

    // Once the first has ended, the next start is the first.
    first.reset();
    am::SingleInstance next(runtime.path(), QStringLiteral("App"));
    QVERIFY(next.claim());
}

void TestSingleInstance::lockOfAnEndedProgramIsTakenOver()
{
    QTemporaryDir runtime;
    const QString lockPath = runtime.filePath(QStringLiteral("App.lock"));
    // A lock as a program leaves it when it is killed: its process is gone.
    QByteArray held;
    {
        QLockFile lock(lockPath);
        QVERIFY(lock.tryLock(0));
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        held = file.readAll();
        lock.unlock();
    }
    QProcess ended;
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForFinished());
    const qint64 gone = ended.processId() ? ended.processId() : 999999;
    QList<QByteArray> lines = held.split('\n');
    lines[0] = QByteArray::number(gone == 0 ? 999999 : gone);
    {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n'));
    }
    QFile::link(runtime.filePath(QStringLiteral("nowhere")), runtime.filePath(QStringLiteral("App.socket")));

    am::SingleInstance start(runtime.path(), QStringLiteral("App"));
    QVERIFY(start.claim());
    QSignalSpy forward(&start, &am::SingleInstance::activationRequested);
    am::SingleInstance second(runtime.path(), QStringLiteral("App"));
    QVERIFY(!second.claim());
    QTRY_COMPARE(forward.count(), 1);
}

void TestSingleInstance::noPlaceForALockStillStarts()
{
    QTemporaryDir runtime;
    const QString notAFolder = runtime.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    am::SingleInstance start(notAFolder, QStringLiteral("App"));
    QVERIFY(start.claim());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
