// Stored play lists: the simulator takes exactly the names of the list-name rule, and with
// sortedListNames a new list goes where its name sorts, moving the current list's index.
// With reorderFilesAfterListing the stored files change their order right after a file-list
// reply, so a delete by position meets another order than the one the reply gave.

#include "KVSimulator/SimTestSupport.h"

#include <KVSocket/KVWire.h>

#include <QJsonDocument>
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

    void filesMoveAfterAListing()
    {
        auto sim = kvtest::startSim(1);
        QVERIFY(sim);
        SimDevice* device = sim->device(0);
        device->updateState([](SimDeviceState& s) {
            s.files = {{"a.mp4", 10, {}}, {"b.mp4", 10, {}}, {"c.mp4", 10, {}}};
        });
        SimDeviceFaults fromConfig;
        QString error;
        QVERIFY2(faultsFromJson(QJsonDocument::fromJson(R"({"reorderFilesAfterListing": 1})").object(),
                                &fromConfig, &error),
                 qPrintable(error));
        QCOMPARE(fromConfig.reorderFilesAfterListing, 1);
        device->updateFaults([&](SimDeviceFaults& f) { f = fromConfig; });
        kvtest::TestDelegate delegate;
        auto ins = kvtest::insSocketFor(*sim, 0, &delegate);
        QCOMPARE(kvtest::connectAndWait(*ins), 200);
        const auto listing = [&] {
            kvtest::Recorder r;
            ins->fetchVideoListWithSuccess(r.completion("ok"), r.completion("fail"));
            const QList<kvtest::Call> calls = r.waitCount(1) ? r.calls() : QList<kvtest::Call>();
            const QString* text = calls.isEmpty() ? nullptr : std::get_if<QString>(&calls.first().result);
            QString names;
            for (const QString& line :
                 text ? text->split(QStringLiteral("\r\n"), Qt::SkipEmptyParts) : QStringList())
                names += line.section(QLatin1Char(';'), 0, 0).remove(".mp4");
            return names;
        };
        const auto stored = [&] {
            QString names;
            for (const SimStoredFile& f : device->state().files)
                names += QString(f.name).remove(".mp4");
            return names;
        };
        // The first reply gives the order of its moment; right after it the last file moves first.
        QCOMPARE(listing(), QStringLiteral("abc"));
        QCOMPARE(stored(), QStringLiteral("cab"));
        // One listing only: the next reply gives the order that stays.
        QCOMPARE(listing(), QStringLiteral("cab"));
        QCOMPARE(stored(), QStringLiteral("cab"));
        QCOMPARE(device->faults().reorderFilesAfterListing, 0);
    }
};

QTEST_GUILESS_MAIN(SimListsTest)
#include "tst_simlists.moc"
