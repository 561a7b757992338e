// The union's instruction fan-out against 9 simulated devices (a timed program, not a
// test): one instruction to one device against the same instruction fanned out to all 9,
// in one run, once with a reply delay of 20 ms (a device's think time) and once without
// (a bare loopback round trip mostly measures thread hops). Sockets are connected before
// timing. The last line is "fanout: ratio <x>" (with the delay; the goal is at most 2).
//
//   fanout_bench [--rounds 20]

#include "BenchMedian.h"

#include "KVSimulator/SimHost.h"
#include "Modules/Union/Model/UnionFanOut.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

using bench::median;

class MemoryStore : public KVCredentialStore {
public:
    ReadResult read(Group, const QString&) override { return {Status::NotFound, {}}; }
    Status write(Group, const QString&, const QString&) override { return Status::Ok; }
};

// Milliseconds of one fan-out of instruction 35 to the members.
double timeFanOut(FanOutLimiter& limiter, MemberConnector& connector,
                  const QList<std::shared_ptr<NetworkingDevice>>& members)
{
    InstructionFanOut fan(&limiter, &connector, members);
    QElapsedTimer timer;
    timer.start();
    fan.sendIns(insSetBackgroundMode, 0);
    if (!QTest::qWaitFor([&] { return fan.isFinished(); }, 30000))
        qFatal("a fan-out did not end");
    for (const MemberResult& result : fan.results())
        if (!result.success)
            qFatal("a member failed: %d", result.code);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Timed rounds per case."),
                                    QStringLiteral("n"), QStringLiteral("20"));
    parser.addOption(rounds);
    parser.process(app);
    const int n = std::max(1, parser.value(rounds).toInt());

    SimHostConfig config;
    config.count = 9;
    config.firstIp = QStringLiteral("127.77.0.2");
    SimHostThread sim(config);
    QString error;
    if (!sim.startOnFreeLoopback(&error))
        qFatal("the simulator did not start: %s", qPrintable(error));

    KVConnectManagerOptions options;
    options.credentialStore = std::make_shared<MemoryStore>();
    KVConnectManager manager(options);
    QList<std::shared_ptr<NetworkingDevice>> members;
    for (int i = 0; i < 9; ++i) {
        members << NetworkingDevice::initWithName(sim.device(i)->state().name, sim.device(i)->ip());
        manager.addDevice(sim.device(i)->state().name, config.password);
    }
    FanOutLimiter limiter;
    MemberConnector connector(&manager, {});
    // Connected before timing: the first fan-out connects every member.
    timeFanOut(limiter, connector, members);

    double ratio = 0;
    for (const int delay : {0, 20}) {
        for (int i = 0; i < 9; ++i)
            sim.device(i)->setOpFault(insSetBackgroundMode, SimOpFault{delay});
        QList<double> one;
        QList<double> nine;
        for (int r = 0; r < n; ++r) {
            one << timeFanOut(limiter, connector, members.mid(0, 1));
            nine << timeFanOut(limiter, connector, members);
        }
        ratio = median(nine) / median(one);
        std::printf(
            "reply delay %2d ms: one device %.2f ms, nine devices %.2f ms (medians of %d), ratio %.2f\n",
            delay, median(one), median(nine), n, ratio);
    }
    std::printf("fanout: ratio %.2f\n", ratio);
    return 0;
}
