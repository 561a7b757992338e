// The union's member connection and instruction fan-out against the in-process simulator
// with 12 devices: each member gets its request exactly once, at most 9 members are served
// at once, a refusing member leaves the other results intact, a member without a
// remembered password is asked once (masked prompt naming it), the masks go out in
// ascending code order (all of them after one a member refused, none after one that went
// unanswered), and a member without an address is skipped.

#include "Modules/Union/Model/UnionData.h"
#include "Modules/Union/Model/UnionFanOut.h"
#include "Util/FailureText.h"

#include <Ambrel/Localized.h>
#include <KVSimulator/SimTestSupport.h>

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Device passwords in memory.
class MemoryStore : public KVCredentialStore {
public:
    ReadResult read(Group, const QString& name) override
    {
        QMutexLocker lock(&m_mutex);
        return m_items.contains(name) ? ReadResult{Status::Ok, m_items.value(name)}
                                      : ReadResult{Status::NotFound, {}};
    }
    Status write(Group, const QString& name, const QString& secret) override
    {
        QMutexLocker lock(&m_mutex);
        m_items.insert(name, secret);
        return Status::Ok;
    }

private:
    QMutex m_mutex;
    QMap<QString, QString> m_items;
};

} // namespace

class UnionFanOutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SimHostThread> m_sim;
    std::unique_ptr<KVConnectManager> m_manager;
    QList<std::shared_ptr<NetworkingDevice>> m_members;
    QStringList m_prompts;
    int m_promptsOpen = 0;
    int m_promptsPeak = 0;
    QList<std::optional<QString>> m_answers;
    QStringList m_told;

    std::unique_ptr<MemberConnector> connector()
    {
        MemberConnector::Hooks hooks;
        hooks.askPassword = [this](const QString& title, std::function<void(std::optional<QString>)> answer) {
            m_prompts << title;
            m_promptsPeak = std::max(m_promptsPeak, ++m_promptsOpen);
            const std::optional<QString> typed = m_answers.isEmpty() ? std::nullopt : m_answers.takeFirst();
            QTimer::singleShot(50, [this, answer, typed] {
                --m_promptsOpen;
                answer(typed);
            });
        };
        hooks.tell = [this](const QString& key, const QString& name) {
            m_told << am::localized(key) + QLatin1Char(' ') + name;
        };
        hooks.connectFailed = [this](int code, const QString& name, const QString&) {
            m_told << korvane::requestFailureText(code) + QLatin1Char(' ') + name;
        };
        return std::make_unique<MemberConnector>(m_manager.get(), hooks);
    }

    // Runs a fan-out to its end.
    QList<MemberResult> fanOut(const std::function<void(InstructionFanOut&)>& send, FanOutLimiter& limiter,
                               MemberConnector& members)
    {
        InstructionFanOut fan(&limiter, &members, m_members);
        send(fan);
        if (!QTest::qWaitFor([&] { return fan.isFinished(); }, kvtest::scaled(30000)))
            qFatal("the fan-out did not end");
        for (int i = 0; i < fan.rows().size(); ++i)
            if (fan.results().at(i).success != !fan.rows().at(i)->isPaused())
                qFatal("row and result disagree");
        return fan.results();
    }

    // The default masks to the first two members as a 1 x 2 union ((1,2) is a bottom
    // device: eleven entries), run to the end.
    struct PairFan {
        FanOutLimiter limiter;
        std::unique_ptr<MemberConnector> members;
        std::unique_ptr<InstructionFanOut> fan;
    };
    std::unique_ptr<PairFan> pairMasks()
    {
        auto data = UnionData::create(QStringLiteral("M"), 1, 2, true, QString());
        data->devices()[0][0] = m_members.at(0);
        data->devices()[0][1] = m_members.at(1);
        m_members = data->allDevices();
        auto pair = std::make_unique<PairFan>();
        pair->members = connector();
        pair->fan = std::make_unique<InstructionFanOut>(&pair->limiter, pair->members.get(), m_members);
        pair->fan->sendInsMaps([data](const auto& d) { return data->maskInstructions(d); });
        if (!QTest::qWaitFor([&] { return pair->fan->isFinished(); }, kvtest::scaled(30000)))
            qFatal("the fan-out did not end");
        return pair;
    }

    QMap<int, QList<int>> opsPerDevice() const
    {
        QMap<int, QList<int>> ops;
        for (const SimLogEntry& entry : m_sim->host()->requestLog())
            ops[entry.device] << entry.op;
        return ops;
    }

private slots:
    void init()
    {
        m_sim = kvtest::startSim(12);
        QVERIFY(m_sim);
        KVConnectManagerOptions options;
        options.credentialStore = std::make_shared<MemoryStore>();
        m_manager = std::make_unique<KVConnectManager>(options);
        m_members.clear();
        for (int i = 0; i < 12; ++i) {
            const auto state = m_sim->device(i)->state();
            m_members << NetworkingDevice::initWithName(state.name, m_sim->device(i)->ip());
            m_manager->addDevice(state.name, QStringLiteral("12345678"));
        }
        m_prompts.clear();
        m_promptsOpen = 0;
        m_promptsPeak = 0;
        m_answers.clear();
        m_told.clear();
    }

    void cleanup()
    {
        m_manager.reset();
        m_sim.reset();
    }

    void limiterKeepsNineInFlight()
    {
        FanOutLimiter limiter;
        QList<std::function<void()>> releases;
        QList<int> order;
        for (int i = 0; i < 20; ++i)
            limiter.enqueue([&, i](std::function<void()> release) {
                order << i;
                releases << release;
            });
        QCOMPARE(limiter.inFlight(), 9);
        QCOMPARE(limiter.queued(), 11);
        // A piece released twice frees one slot.
        releases.first()();
        releases.first()();
        QTRY_COMPARE(order.size(), 10);
        while (order.size() < 20 || limiter.inFlight() > 0) {
            for (auto& release : releases)
                release();
            QTest::qWait(1);
        }
        QCOMPARE(limiter.peak(), 9);
        QVERIFY(std::is_sorted(order.begin(), order.end()));
    }

    void everyMemberOnceAtMostNineAtOnce()
    {
        for (int i = 0; i < 12; ++i) {
            m_sim->device(i)->setOpFault(insSetBackgroundMode, SimOpFault{150});
            m_sim->device(i)->updateFaults([](SimDeviceFaults& f) { f.handshakeDelayMs = 100; });
        }
        m_sim->host()->resetCounters();
        FanOutLimiter limiter;
        auto members = connector();
        const auto results =
            fanOut([](InstructionFanOut& f) { f.sendIns(insSetBackgroundMode, 1); }, limiter, *members);
        QCOMPARE(results.size(), 12);
        for (const MemberResult& result : results)
            QVERIFY(result.success);
        QCOMPARE(limiter.peak(), 9);
        // The devices' side: a slow check and a slow answer, never more than nine at once.
        QCOMPARE(m_sim->host()->peakBusyDevices(), 9);
        QCOMPARE(m_sim->host()->busyDevices(), 0);
        const auto ops = opsPerDevice();
        QCOMPARE(ops.size(), 12);
        for (const QList<int>& deviceOps : ops)
            QCOMPARE(deviceOps.count(insSetBackgroundMode), 1);
        QVERIFY(m_prompts.isEmpty());
    }

    void aRefusingMemberLeavesTheOthers()
    {
        m_sim->device(3)->setOpFault(insClearVideos, SimOpFault{0, 0, 300});
        FanOutLimiter limiter;
        auto members = connector();
        const auto results =
            fanOut([](InstructionFanOut& f) { f.sendIns(insClearVideos, 0); }, limiter, *members);
        int succeeded = 0;
        for (const MemberResult& result : results)
            succeeded += result.success ? 1 : 0;
        QCOMPARE(succeeded, 11);
        QVERIFY(!results.at(3).success);
        QCOMPARE(results.at(3).code, 300);
        QCOMPARE(results.at(3).device, m_members.at(3));
    }

    // The connect with the typed password: accepted, or the operator is told why not.
    void aMemberWithoutPasswordIsAskedOnce_data()
    {
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<QString>("fault"); // of the member's device
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("told");
        const std::optional<QString> right(QStringLiteral("12345678"));
        QTest::newRow("right password") << right << QString() << true << QString();
        QTest::newRow("cancelled") << std::optional<QString>() << QString() << false << QString();
        QTest::newRow("too short") << std::optional<QString>(QStringLiteral("1234")) << QString() << false
                                   << am::localized("kl_psd_wrong");
        QTest::newRow("wrong") << std::optional<QString>(QStringLiteral("87654321")) << QString() << false
                               << am::localized("kl_password_refused");
        QTest::newRow("device not proven")
            << right << "false proof" << false << am::localized("kl_password_refused");
        QTest::newRow("silent device") << right << "silent" << false << am::localized("kl_request_no_answer");
    }

    void aMemberWithoutPasswordIsAskedOnce()
    {
        QFETCH(std::optional<QString>, typed);
        QFETCH(QString, fault);
        QFETCH(bool, ok);
        QFETCH(QString, told);
        // A fresh member name the manager knows no password for.
        const auto stranger = NetworkingDevice::initWithName(
            QStringLiteral("Korvane_k1002_NEW%1").arg(QTest::currentDataTag()), m_sim->device(5)->ip());
        m_sim->device(5)->updateState([&](SimDeviceState& s) { s.name = stranger->name(); });
        m_sim->device(5)->updateFaults([fault](SimDeviceFaults& f) {
            f.badDeviceMac = fault == QLatin1String("false proof");
            f.noHello = fault == QLatin1String("silent");
        });
        m_members[5] = stranger;
        m_answers << typed;
        FanOutLimiter limiter;
        auto members = connector();
        const auto results =
            fanOut([](InstructionFanOut& f) { f.sendIns(insSetBackgroundMode, 0); }, limiter, *members);
        QCOMPARE(m_prompts, QStringList{MemberConnector::promptTitle(stranger->name())});
        QCOMPARE(results.at(5).success, ok);
        int others = 0;
        for (const MemberResult& result : results)
            others += result.success ? 1 : 0;
        QCOMPARE(others, ok ? 12 : 11);
        QCOMPARE(m_told,
                 told.isEmpty() ? QStringList() : QStringList{told + QLatin1Char(' ') + stranger->name()});
        // Accepted: remembered for the next time.
        QCOMPARE(m_manager->pwdOfDevice(stranger->name()), ok ? *typed : QString());
    }

    void masksGoOutInCodeOrder()
    {
        auto data = UnionData::create(QStringLiteral("M"), 3, 4, true, QString());
        for (int i = 0; i < 12; ++i)
            data->devices()[i / 4][i % 4] = m_members.at(i);
        FanOutLimiter limiter;
        auto members = connector();
        const auto results = fanOut(
            [&](InstructionFanOut& f) {
                f.sendInsMaps([&](const auto& d) { return data->maskInstructions(d); });
            },
            limiter, *members);
        for (const MemberResult& result : results)
            QVERIFY(result.success);
        const auto ops = opsPerDevice();
        // (1,1) is a top device: three entries; (1,2) a bottom one: eleven.
        QCOMPARE(ops.value(0), (QList<int>{34, 36, 37}));
        QCOMPARE(ops.value(1), (QList<int>{34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}));
        for (const SimLogEntry& entry : m_sim->host()->requestLog()) {
            if (entry.device == 1 && entry.op == insSetMaskLeftDistance)
                QCOMPARE(entry.value, int(maskNeighbourDistance(m_members.at(1)->diameter())));
        }
    }

    // A member that refuses some of its default-mask settings still gets every other one;
    // its result names the refused ones and its row keeps what it took.
    void aRefusedMaskEntryLeavesTheRestSent()
    {
        m_sim->device(1)->setOpFault(insSetMaskRightAngle, SimOpFault{0, 0, 300});
        m_sim->device(1)->setOpFault(insSetMaskTopAngle, SimOpFault{0, 0, 300});
        auto ownFan = pairMasks();
        InstructionFanOut& fan = *ownFan->fan;
        const auto ops = opsPerDevice();
        QCOMPARE(ops.value(1), (QList<int>{34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}));
        const MemberResult& refusing = fan.results().at(1);
        QVERIFY(!refusing.success);
        QCOMPARE(refusing.code, 300);
        QCOMPARE(refusing.failedInstructions, (QList<int>{insSetMaskRightAngle, insSetMaskTopAngle}));
        QVERIFY(fan.rows().at(1)->isPaused());
        QCOMPARE(fan.rows().at(1)->completedUnitCount(), 900);
        QVERIFY(fan.results().at(0).success);
        QVERIFY(fan.results().at(0).failedInstructions.isEmpty());
    }

    // A member that lets an entry go unanswered or drops its connection is not asked for its
    // other entries (each would wait out the same time-out); a refusal before still let the
    // next entries go.
    void aMemberOutOfReachStops_data()
    {
        QTest::addColumn<bool>("closes"); // the right mask angle (38): closed, or never answered
        QTest::addColumn<int>("code");
        QTest::newRow("no answer") << false << int(socketCodeReplyTimeout);
        QTest::newRow("connection lost") << true << int(socketCodeConnectionClosed);
    }

    void aMemberOutOfReachStops()
    {
        QFETCH(bool, closes);
        QFETCH(int, code);
        SimOpFault fault;
        fault.dropReplies = closes ? 0 : 1;
        fault.closeInsteadOfReply = closes;
        m_sim->device(1)->setOpFault(insSetMaskInnerDistance, SimOpFault{0, 0, 300});
        m_sim->device(1)->setOpFault(insSetMaskRightAngle, fault);
        auto ownFan = pairMasks();
        InstructionFanOut& fan = *ownFan->fan;
        const auto ops = opsPerDevice();
        QCOMPARE(ops.value(1), (QList<int>{34, 36, 37, 38}));
        const MemberResult& gone = fan.results().at(1);
        QVERIFY(!gone.success);
        QCOMPARE(gone.code, code);
        QCOMPARE(gone.failedInstructions, (QList<int>{insSetMaskInnerDistance, insSetMaskRightAngle}));
        QCOMPARE(gone.unsent, qsizetype(7));
        QCOMPARE(gone.instructions, qsizetype(11));
        QVERIFY(fan.rows().at(1)->isPaused());
        QCOMPARE(fan.rows().at(1)->completedUnitCount(), 200);
        // The other member is not held up by it.
        QVERIFY(fan.results().at(0).success);
        QCOMPARE(ops.value(0), (QList<int>{34, 36, 37}));
    }

    void tilesGoToTheirCells_data()
    {
        QTest::addColumn<std::optional<QString>>("typed"); // for the members without a password
        QTest::addColumn<bool>("strangersOk");
        QTest::newRow("all remembered") << std::optional<QString>() << true;
        QTest::newRow("asked, right password") << std::optional<QString>(QStringLiteral("12345678")) << true;
        QTest::newRow("asked, cancelled") << std::optional<QString>() << false;
    }

    // Each tile reaches its own cell's device. Members never given a password (the sixth and
    // the eighth) are asked for it by name before anything is sent to them, one prompt at a
    // time, and never told that the device refused one.
    void tilesGoToTheirCells()
    {
        QFETCH(std::optional<QString>, typed);
        QFETCH(bool, strangersOk);
        const bool asks = QByteArray(QTest::currentDataTag()).startsWith("asked");
        const QList<int> strangers = asks ? QList<int>{5, 7} : QList<int>{};
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("my_movie_3x4"));
        QVERIFY(QDir().mkpath(folder));
        auto data = UnionData::create(QStringLiteral("U"), 3, 4, false, QString());
        for (int i = 0; i < 12; ++i) {
            data->devices()[i / 4][i % 4] = m_members.at(i);
            QFile tile(QDir(folder).filePath(
                QStringLiteral("my_movie_result_%1_%2.mp4").arg(i / 4 + 1).arg(i % 4 + 1)));
            QVERIFY(tile.open(QIODevice::WriteOnly));
            tile.write(QByteArray(1000 + i, char('a' + i)));
        }
        // One cell empty: nothing for it.
        data->devices()[2][3] = nullptr;
        QCOMPARE(tileFolderSize(folder), std::make_optional(std::make_pair(qint64(3), qint64(4))));
        // A manager that knows no password for the strangers.
        KVConnectManagerOptions options;
        options.credentialStore = std::make_shared<MemoryStore>();
        m_manager = std::make_unique<KVConnectManager>(options);
        for (int i = 0; i < 12; ++i) {
            if (!strangers.contains(i))
                m_manager->addDevice(m_members.at(i)->name(), QStringLiteral("12345678"));
        }
        QTRY_VERIFY(m_manager->passwordsLoaded());
        QStringList socketPrompts;
        m_manager->setInputCallback([&socketPrompts](const QString& title, const QString&, const QString&,
                                                     std::function<void(std::optional<QString>)> action) {
            // Only after the device refused a password it was given.
            socketPrompts << title;
            QTimer::singleShot(10, [action] { action(std::nullopt); });
            return true;
        });
        for (int i = 0; i < strangers.size(); ++i)
            m_answers << typed;
        const QList<MemberUpload> uploads = tileUploads(folder, *data);
        QCOMPARE(uploads.size(), 11);
        FanOutLimiter limiter;
        auto members = connector();
        UploadFanOut fan(&limiter, members.get(), uploads);
        QCOMPARE(fan.rowTitles().first(),
                 QStringLiteral("my_movie_result_1_1.mp4 ") + m_members.at(0)->name());
        fan.start();
        QTRY_VERIFY_WITH_TIMEOUT(fan.isFinished(), kvtest::scaled(30000));
        for (int i = 0; i < 11; ++i) {
            const bool expected = !strangers.contains(i) || strangersOk;
            QCOMPARE(fan.results().at(i).success, expected);
            QCOMPARE(fan.rows().at(i)->completedUnitCount() == 100, expected);
            QCOMPARE(fan.rows().at(i)->isPaused(), !expected);
            // Each device holds its own cell's tile, and only that; a cancelled one nothing.
            const auto files = m_sim->device(i)->state().files;
            QCOMPARE(files.size(), expected ? 1 : 0);
            if (expected)
                QCOMPARE(files.first().size, qint64(1000 + i));
        }
        QVERIFY(m_sim->device(11)->state().files.isEmpty());
        QStringList asked;
        for (const int i : strangers)
            asked << MemberConnector::promptTitle(m_members.at(i)->name());
        QCOMPARE(m_prompts, asked);
        QVERIFY(socketPrompts.isEmpty());
        QVERIFY(m_promptsPeak <= 1);
        for (const int i : strangers)
            QCOMPARE(m_manager->pwdOfDevice(m_members.at(i)->name()).value_or(QString()),
                     typed.value_or(QString()));
        QVERIFY(limiter.peak() <= FanOutLimiter::kMaxInFlight);
    }

    void aMemberWithoutAddressIsSkipped()
    {
        m_members[2] = NetworkingDevice::initWithName(m_members.at(2)->name(), QString());
        FanOutLimiter limiter;
        auto members = connector();
        const auto results =
            fanOut([](InstructionFanOut& f) { f.sendIns(insSetBackgroundMode, 1); }, limiter, *members);
        QVERIFY(!results.at(2).success);
        QCOMPARE(results.at(2).code, 0);
        QCOMPARE(opsPerDevice().size(), 11);
    }
};

QTEST_GUILESS_MAIN(UnionFanOutTest)
#include "tst_union_fanout.moc"
