// Which device a socket reaches: a socket set to another device connects anew before its
// next request, a request made while it served the previous device is not sent, an upload
// under way at the change ends on the device it began on, a request that names the device
// it is for (the device a screen's rows came from) goes nowhere else, and a device that
// greets with another name than the one the socket serves is sent nothing at all.

#include "KVSimulator/SimTestSupport.h"

#include "KVSocket/KVRequestDevice.h"
#include "KVSocket/KVWire.h"

#include <QFile>

#include <atomic>
#include <QTemporaryDir>

using namespace kvtest;

namespace {

// The request each kind of socket is tried with.
quint16 requestOp(bool file)
{
    return file ? kv::wire::op::ListPut : kv::wire::op::ListNames;
}

// Sends one request and waits for its answer; the code, or -1 when none came.
int request(KVAsyncSocket& socket)
{
    Recorder r;
    if (auto* file = dynamic_cast<KVFileSocket*>(&socket))
        file->sendListWithName(QStringLiteral("a.txt"), QStringLiteral("x.mp4,1.0M,1,\r\n"), {},
                               r.completion(QStringLiteral("ok")), r.completion(QStringLiteral("fail")));
    else
        dynamic_cast<KVInsSocket&>(socket).fetchPlaylistsWithSuccess(r.completion(QStringLiteral("ok")),
                                                                     r.completion(QStringLiteral("fail")));
    return r.waitCount(1) ? r.calls().first().code : -1;
}

std::shared_ptr<KVAsyncSocket> socketFor(bool file, SimHostThread& sim, int index, KVSocketDelegate* delegate)
{
    if (file)
        return fileSocketFor(sim, index, delegate);
    return insSocketFor(sim, index, delegate);
}

QString makeFile(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(QByteArray(size, 'k'));
    return path;
}

} // namespace

class TestIdentity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_sim = startSim(2);
        QVERIFY(m_sim);
    }

    void init()
    {
        failOnUnexpectedWarnings();
        for (int i = 0; i < 2; ++i)
            m_sim->device(i)->updateFaults([](SimDeviceFaults& f) { f = SimDeviceFaults(); });
        m_sim->host()->clearRequestLog();
        m_sim->host()->resetCounters();
    }

    // The socket is open to device 1 and then set to another device, as the connection
    // manager sets it when the operator connects another one.
    void nextRequestGoesWhereTheSocketIsSet_data()
    {
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("address");
        QTest::addColumn<bool>("name");
        QTest::addColumn<int>("code");
        for (const bool file : {false, true}) {
            const char* kind = file ? "file" : "ins";
            QTest::addRow("%s: address and name", kind) << file << true << true << int(socketCodeSuccess);
            QTest::addRow("%s: address, no names", kind) << file << true << false << int(socketCodeSuccess);
            // Another device took the address: the new connection meets the wrong device.
            QTest::addRow("%s: name only", kind) << file << false << true << int(socketCodeWrongDevice);
        }
    }

    void nextRequestGoesWhereTheSocketIsSet()
    {
        QFETCH(bool, file);
        QFETCH(bool, address);
        QFETCH(bool, name);
        QFETCH(int, code);
        TestDelegate delegate;
        const auto socket = socketFor(file, *m_sim, 0, &delegate);
        if (name)
            socket->setDeviceName(m_sim->device(0)->name());
        QCOMPARE(request(*socket), int(socketCodeSuccess));
        QCOMPARE(opsOf(*m_sim, 0), QList<quint16>{requestOp(file)});
        QVERIFY(!socket->isDisconnected());
        const int checks = m_sim->host()->authAttempts();

        m_sim->host()->clearRequestLog();
        if (address)
            socket->setIP(m_sim->device(1)->ip());
        if (name)
            socket->setDeviceName(m_sim->device(1)->name());
        if (code == socketCodeWrongDevice)
            expectWarning(QStringLiteral("answers at"));
        QCOMPARE(request(*socket), code);
        QVERIFY(opsOf(*m_sim, 0).isEmpty());
        if (code == socketCodeSuccess) {
            QCOMPARE(opsOf(*m_sim, 1), QList<quint16>{requestOp(file)});
            QCOMPARE(m_sim->host()->authAttempts(), checks + 1);
        } else {
            // Not even the password went to the device that answered.
            QVERIFY(opsOf(*m_sim, 1).isEmpty());
            QCOMPARE(m_sim->host()->authAttempts(), checks);
            QVERIFY(socket->isDisconnected());
        }
    }

    // A device that greets with another name gets nothing: no password, no request; the
    // connect and every request waiting for it fail with 506.
    void anotherDeviceAtTheAddressGetsNothing_data()
    {
        QTest::addColumn<bool>("file");
        QTest::newRow("ins") << false;
        QTest::newRow("file") << true;
    }

    void anotherDeviceAtTheAddressGetsNothing()
    {
        QFETCH(bool, file);
        TestDelegate delegate;
        delegate.remembered.insert(m_sim->device(0)->name(), QStringLiteral("12345678"));
        delegate.remembered.insert(m_sim->device(1)->name(), QStringLiteral("12345678"));
        const auto socket = socketFor(file, *m_sim, 0, &delegate);
        socket->setDeviceName(m_sim->device(1)->name());
        expectWarning(QStringLiteral("answers at"));
        Recorder connect;
        socket->connectedWithSuccess(connect.completion(QStringLiteral("ok")),
                                     connect.completion(QStringLiteral("fail")));
        QCOMPARE(request(*socket), int(socketCodeWrongDevice));
        QVERIFY(connect.waitCount(1));
        QCOMPARE(connect.tags(), QStringList{QStringLiteral("fail")});
        QCOMPARE(connect.codes(), QList<int>{socketCodeWrongDevice});
        QVERIFY(m_sim->host()->requestLog().isEmpty());
        QCOMPARE(m_sim->host()->authAttempts(), 0);
        QCOMPARE(delegate.countOf(QStringLiteral("passwordFor:")), 0);
        QCOMPARE(delegate.countOf(QStringLiteral("checked:")), 0);
        QCOMPARE(delegate.countOf(QStringLiteral("ask:")), 0);

        // Its own name: served as before.
        socket->setDeviceName(m_sim->device(0)->name());
        QCOMPARE(request(*socket), int(socketCodeSuccess));
        QCOMPARE(opsOf(*m_sim, 0), QList<quint16>{requestOp(file)});
    }

    // A batch under way when the socket is set to device 2: the file being sent ends on
    // device 1, the files not yet begun are not sent (507), and device 2 gets none of them.
    void uploadUnderWayAtTheChange()
    {
        SimDevice* first = m_sim->device(0);
        SimDevice* second = m_sim->device(1);
        first->updateFaults([](SimDeviceFaults& f) { f.progressEveryBytes = 64 * 1024; });
        TestDelegate delegate;
        const auto socket = fileSocketFor(*m_sim, 0, &delegate);
        socket->setDeviceName(first->name());
        QTemporaryDir dir;
        QList<std::shared_ptr<KVFile>> files;
        for (const QString& name : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}) {
            files << KVFile::create(makeFile(dir, name + QStringLiteral(".mp4"), 300000), name);
            QVERIFY(files.last());
            files.last()->setAlreadyTranscoded(true);
        }
        const int firstFiles = int(first->state().files.size());
        const int secondFiles = int(second->state().files.size());
        Recorder r;
        // Changed while the first file is being sent: at the device's first progress report.
        std::atomic<bool> changed{false};
        const KVProgressFn progress = [&](const KVOperation&, int, double fraction) {
            if (fraction > 0 && fraction < 1 && !changed.exchange(true)) {
                socket->setIP(second->ip());
                socket->setDeviceName(second->name());
            }
        };
        socket->sendFiles(files, {}, progress, r.completion(QStringLiteral("ok")),
                          r.completion(QStringLiteral("fail")));

        QVERIFY(r.waitCount(3));
        QVERIFY(changed);
        QCOMPARE(r.tags(), (QStringList{"ok", "fail", "fail"}));
        QCOMPARE(r.codes(),
                 (QList<int>{socketCodeSuccess, socketCodeDeviceChanged, socketCodeDeviceChanged}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(std::get<std::shared_ptr<KVFile>>(r.calls().at(i).result), files.at(i));
        QCOMPARE(first->state().files.size(), firstFiles + 1);
        QCOMPARE(first->state().files.last().name, QStringLiteral("one.mp4"));
        QCOMPARE(opsOf(*m_sim, 0).count(kv::wire::op::FileBegin), 1);
        QVERIFY(opsOf(*m_sim, 1).isEmpty());
        QCOMPARE(second->state().files.size(), secondFiles);
        QVERIFY(waitFor([&] { return socket->currentIns() == kFileSocketIdle; }));

        // The next request goes to device 2.
        QCOMPARE(request(*socket), int(socketCodeSuccess));
        QCOMPARE(opsOf(*m_sim, 1), QList<quint16>{kv::wire::op::ListPut});
        QCOMPARE(opsOf(*m_sim, 0).count(kv::wire::op::ListPut), 0);
    }

    // A write made from one device's rows names that device (RequestDeviceScope): it is
    // sent while the socket serves that device and fails unsent with 507 whenever the socket
    // serves another one at its turn: set so before the write was made, while it waited
    // behind another request, or before a follow-up made in a completion of that write.
    void requestNamesItsDevice_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("code");
        QTest::newRow("no change") << QString() << int(socketCodeSuccess);
        QTest::newRow("before it was made") << QStringLiteral("before") << int(socketCodeDeviceChanged);
        QTest::newRow("while it waited") << QStringLiteral("waiting") << int(socketCodeDeviceChanged);
        QTest::newRow("before its follow-up") << QStringLiteral("followUp") << int(socketCodeDeviceChanged);
    }

    void requestNamesItsDevice()
    {
        QFETCH(QString, change);
        QFETCH(int, code);
        SimDevice* first = m_sim->device(0);
        SimDevice* second = m_sim->device(1);
        TestDelegate delegate;
        const auto socket = insSocketFor(*m_sim, 0, &delegate);
        socket->setDeviceName(first->name());
        QCOMPARE(request(*socket), int(socketCodeSuccess));
        m_sim->host()->clearRequestLog();
        const auto pointAtSecond = [&] {
            socket->setIP(second->ip());
            socket->setDeviceName(second->name());
        };

        Recorder r;
        std::atomic<bool> inherited{false};
        if (change == QLatin1String("before"))
            pointAtSecond();
        if (change == QLatin1String("waiting")) {
            // A read ahead of the write: the socket changes when it is answered, while the
            // write waits for its turn.
            const KVCompletion read = r.completion(QStringLiteral("read"));
            socket->fetchPlaylistsWithSuccess(
                [&, read](const KVOperation& op, int c, const KVResult& result) {
                    pointAtSecond();
                    read(op, c, result);
                },
                read);
        }
        {
            const kv::RequestDeviceScope forRows(first->name());
            const KVCompletion write = r.completion(QStringLiteral("write"));
            const KVCompletion followUp = [&, write](const KVOperation& op, int c, const KVResult& result) {
                // On the socket's thread, outside the caller's scope, the write's device holds.
                inherited = kv::RequestDeviceScope::current() == first->name();
                write(op, c, result);
                if (c != socketCodeSuccess)
                    return;
                if (change == QLatin1String("followUp"))
                    pointAtSecond();
                socket->sendInsWithType(insPlay, 0, r.completion(QStringLiteral("followUp")),
                                        r.completion(QStringLiteral("followUp")));
            };
            socket->sendInsWithType(insPause, 0, followUp, r.completion(QStringLiteral("write")));
            QCOMPARE(kv::RequestDeviceScope::current(), std::optional<QString>(first->name()));
        }
        QCOMPARE(kv::RequestDeviceScope::current(), std::nullopt);
        const int calls = change == QLatin1String("waiting") ? 3 : 2;
        const bool firstSent = change.isEmpty() || change == QLatin1String("followUp");
        QVERIFY(r.waitCount(firstSent ? calls : calls - 1));
        QTest::qWait(100);
        QCOMPARE(r.codes().last(), code);
        QCOMPARE(inherited.load(), firstSent);
        QCOMPARE(opsOf(*m_sim, 0).contains(insPause), firstSent);
        QCOMPARE(opsOf(*m_sim, 0).contains(insPlay), change.isEmpty());
        // Nothing of it reached the device the socket serves now.
        QVERIFY(!opsOf(*m_sim, 1).contains(insPause));
        QVERIFY(!opsOf(*m_sim, 1).contains(insPlay));

        // A request made outside any scope is for the device served now, as before.
        QCOMPARE(request(*socket), int(socketCodeSuccess));
    }

private:
    std::unique_ptr<SimHostThread> m_sim;
};

QTEST_GUILESS_MAIN(TestIdentity)
#include "tst_identity.moc"
