// Device content seeded from a --config entry: state fields by name, play lists given as text
// or as a number of rows, the current list by index or name, stored files; malformed entries
// are refused with a message.

#include "KVSimulator/SimDeviceState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Calls stateFromJson directly, without a running simulator: one slot for a full valid entry, and
// one that runs once per row of bad input.
class TestSimConfig : public QObject {
    Q_OBJECT

private slots:
    void seedsContent()
    {
        const QJsonObject entry = QJsonDocument::fromJson(R"({
            "state": {"running": 0, "playing": true, "playingIndex": 3, "openTime": "07:30:00",
                      "flags63": [0, 1, 0]},
            "files": [{"name": "x.mp4", "size": 10}],
            "lists": [{"name": "playlist.txt", "rows": 3},
                      {"name": "a.txt", "text": "x.mp4,10,2,\r\n"}],
            "currentList": "a.txt"})")
                                      .object();
        SimDeviceState s;
        QString error;
        QVERIFY2(stateFromJson(entry, &s, &error), qPrintable(error));
        // The casts give both sides of QCOMPARE the same type as the field.
        QCOMPARE(s.running, quint8(0));
        QVERIFY(s.playing);
        QCOMPARE(s.playingIndex, qint16(3));
        QCOMPARE(s.openTime, QStringLiteral("07:30:00"));
        QCOMPARE(s.flags63[0], quint8(0));
        QCOMPARE(s.flags63[1], quint8(1));
        QCOMPARE(s.lists.size(), 2);
        // Sizes as the device writes them.
        QCOMPARE(s.lists.at(0).second, QStringLiteral("clip001.mp4,1.0M,1,\r\n"
                                                      "clip002.mp4,1.0M,1,\r\n"
                                                      "clip003.mp4,1.0M,1,\r\n"));
        QCOMPARE(s.lists.at(1).second, QStringLiteral("x.mp4,10,2,\r\n"));
        // The name "a.txt" is resolved to its position among the lists of the same entry, where it
        // is second.
        QCOMPARE(s.currentList, 1);
        // Generated rows are stored files too, after the ones given.
        QCOMPARE(s.files.size(), 4);
        QCOMPARE(s.files.at(0).name, QStringLiteral("x.mp4"));
        QCOMPARE(s.files.at(3).name, QStringLiteral("clip003.mp4"));
        // One given file of 10 bytes plus three generated ones of 1048576 bytes each, written as
        // 1.0M in the rows, make 3145738. The row in the text list adds no file of its own.
        QCOMPARE(s.usedBytes(), 10 + 3 * 1048576);
    }

    // Each row pairs a faulty entry with a piece of text the error must contain, so a refusal for
    // some other reason fails the test.
    void refusesMalformed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // An unknown key is refused rather than skipped, and the message quotes it.
        QTest::newRow("unknown field") << QByteArray(R"({"state":{"runing":1}})") << QStringLiteral("runing");
        // The number 1 does not pass for a boolean here, while "running" above is given as a
        // number.
        QTest::newRow("wrong type") << QByteArray(R"({"state":{"playing":1}})") << QStringLiteral("playing");
        QTest::newRow("short array") << QByteArray(R"({"state":{"flags63":[1]}})") << QStringLiteral("flags63");
        QTest::newRow("list without name") << QByteArray(R"({"lists":[{"rows":2}]})") << QStringLiteral("name");
        QTest::newRow("no lists") << QByteArray(R"({"lists":[]})") << QStringLiteral("at least one");
        QTest::newRow("negative rows") << QByteArray(R"({"lists":[{"name":"a.txt","rows":-1}]})")
                                       << QStringLiteral("rows");
        QTest::newRow("no such current list") << QByteArray(R"({"currentList":"b.txt"})")
                                              << QStringLiteral("currentList");
        // The entry has no lists of its own, so the index is checked against those a default state
        // holds; index 1 is already too high.
        QTest::newRow("current list out of range") << QByteArray(R"({"currentList":1})")
                                                   << QStringLiteral("currentList");
        QTest::newRow("file without size") << QByteArray(R"({"files":[{"name":"a.mp4"}]})")
                                           << QStringLiteral("size");
    }
    void refusesMalformed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // A fresh state for each row keeps a refused entry from affecting the next.
        SimDeviceState s;
        QString error;
        QVERIFY(!stateFromJson(QJsonDocument::fromJson(json).object(), &s, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestSimConfig)
#include "tst_simconfig.moc"
