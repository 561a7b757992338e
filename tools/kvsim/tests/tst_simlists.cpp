// Stored play lists: the simulator takes exactly the names of the list-name rule, and with
// sortedListNames a new list goes where its name sorts, moving the current list's index.

#include "KVSimulator/SimTestSupport.h"

#include <KVSocket/KVWire.h>

#include <QtTest>

class SimListsTest : public QObject {
    Q_OBJECT

private:
    int store(SimHostThread& sim, const QString& name)
    {
        kvtest::TestDelegate delegate;
        auto files = kvtest::fileSocketFor(sim, 0, &delegate);
        kvtest::Recorder r;
        files->sendListWithName(name, QStringLiteral("a.mp4,1.0M,1,\r\n"), {}, r.completion("ok"),
                                r.completion("fail"));
        return r.waitCount(1) ? r.calls().first().code : -1;
    }

private slots:
    void namesFollowTheRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("plain") << "demo.txt" << 200;
        QTest::newRow("Chinese") << "节目单.txt" << 200;
        QTest::newRow("path") << "../x.txt" << 300;
        QTest::newRow("bar") << "a|b.txt" << 300;
        QTest::newRow("no .txt") << "demo" << 300;
        QTest::newRow("leading dot") << ".x.txt" << 300;
    }

    void namesFollowTheRule()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        auto sim = kvtest::startSim(1);
        QVERIFY(sim);
        QCOMPARE(store(*sim, name), code);
        QCOMPARE(kv::wire::isValidListName(name), code == 200);
    }

    void sortedNamesMoveIndexes()
    {
        auto sim = kvtest::startSim(1);
        QVERIFY(sim);
        SimDevice* device = sim->device(0);
        device->updateState([](SimDeviceState& s) {
            s.lists = {{"playlist.txt", {}}, {"b.txt", {}}, {"d.txt", {}}};
            s.currentList = 1;
        });
        device->updateFaults([](SimDeviceFaults& f) { f.sortedListNames = true; });
        QCOMPARE(store(*sim, QStringLiteral("c.txt")), 200);
        QCOMPARE(store(*sim, QStringLiteral("a.txt")), 200);
        QStringList names;
        for (const auto& list : device->state().lists)
            names << list.first;
        QCOMPARE(names, QStringList({"playlist.txt", "a.txt", "b.txt", "c.txt", "d.txt"}));
        QCOMPARE(device->state().currentList, 2); // still b.txt
        // From --config as well.
        SimDeviceFaults faults;
        QString error;
        QVERIFY(faultsFromJson(QJsonObject{{"sortedListNames", true}, {"refuseUploadNames", QJsonArray{"x.mp4"}}},
                               &faults, &error));
        QVERIFY(faults.sortedListNames);
        QCOMPARE(faults.refuseUploadNames, QStringList{"x.mp4"});
    }
};

QTEST_GUILESS_MAIN(SimListsTest)
#include "tst_simlists.moc"
