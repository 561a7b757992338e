/*
 * Tests a device object end to end: a Wi-Fi name or type number goes in, and the identity,
 * connection settings and stored replies are read back. Status and mask replies arrive as raw
 * bytes, and a refused one must leave the earlier record in place. Reads hand out copies, while
 * edits go through callbacks such as updateStatus. The later tests cover change signals and the
 * use of one device from several threads at once. Warnings that a test expects are announced just
 * before the call that logs them.
 */
#include "KVDevice/KVDevice.h"

#include "ReplyBytes.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// Builds a name of three parts joined by underscores, with the model token looked up in the
// configured table so that no test spells a token out. The last part matters too: nameOfType(603,
// "4g") is read back as type 604.
QString nameOfType(qint64 type, const QString& sn = QStringLiteral("sn1"))
{
    return QStringLiteral("korvane_%1_%2").arg(KVDeviceInfo::modelTokens().tokenForType(type), sn);
}

} // namespace

class TestDevice : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and again before each data row, so the warning
    // check is set up anew every time.
    void init() { failOnUnexpectedWarnings(); }

    // Qt Test pairs a slot with the one of the same name plus _data: the latter fills a table,
    // then the test runs once per row. Renaming one without the other breaks the pair.
    void views_data();
    void views();
    void madeFromType();
    void socketSettings();
    void refusedStatusKeepsPrevious_data();
    void refusedStatusKeepsPrevious();
    void refusedMaskKeepsPrevious_data();
    void refusedMaskKeepsPrevious();
    void statusWriteBack();
    void maskAndFile();
    void observableFields();
    void concurrentReadersAndWriters();
};

void TestDevice::views_data()
{
    QTest::addColumn<QString>("wifiName");
    // Row values must have exactly the column's type, which is why the numbers below carry the LL
    // suffix; a plain int would not match qint64.
    QTest::addColumn<qint64>("type");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<qint64>("os");
    QTest::addColumn<bool>("is4G");

    // An unrecognised token gives type -1 and no address, yet the device still answers 512 and 1M.
    // A bare KVDeviceSocketConfig(-1) holds null strings for both, so the fallback comes from the
    // device.
    QTest::newRow("unknown token") << QStringLiteral("korvane_zz1_s") << -1LL << QStringLiteral("")
                                   << QStringLiteral("512") << QStringLiteral("1M") << 0LL << false;
    QTest::newRow("302") << nameOfType(302) << 302LL << QStringLiteral("192.168.2.1") << QStringLiteral("512")
                         << QStringLiteral("1M") << 2LL << false;
    // The token is that of 603, but the third part "4g" turns the type into 604, and the settings
    // follow the final type.
    QTest::newRow("4G variant") << nameOfType(603, QStringLiteral("4g")) << 604LL
                                << QStringLiteral("192.168.43.1") << QStringLiteral("720")
                                << QStringLiteral("1M") << 1LL << true;
    QTest::newRow("360") << nameOfType(360) << 360LL << QStringLiteral("192.168.43.1")
                         << QStringLiteral("1300x512") << QStringLiteral("2M") << 1LL << false;
}

void TestDevice::views()
{
    QFETCH(QString, wifiName);
    QFETCH(qint64, type);
    QFETCH(QString, ip);
    QFETCH(QString, resolution);
    QFETCH(QString, rate);
    QFETCH(qint64, os);
    QFETCH(bool, is4G);

    const auto device = KVDevice::initWithWifiName(wifiName);
    QCOMPARE(device->wifiName(), wifiName);
    QCOMPARE(device->typeID(), type);
    QCOMPARE(device->IP(), ip);
    QCOMPARE(device->resolution(), resolution);
    QCOMPARE(device->rate(), rate);
    QCOMPARE(device->os(), os);
    QCOMPARE(device->is4G(), is4G);
    // A new device starts in mode 0, which is neither modeAccessPoint (11) nor modeNetwork (12).
    QCOMPARE(device->mode(), 0);
    QCOMPARE(device->targetMode(), 0);
    QCOMPARE(device->noSafeInsPort(), 8000);
    QCOMPARE(device->noSafeFilePort(), 8002);
    QVERIFY(!device->hasStatus());
}

void TestDevice::madeFromType()
{
    // A bare type number brings no Wi-Fi name, so the model name is empty and the serial part
    // falls back to "no sn". The address still comes from the type.
    const auto device = KVDevice::initWithDeviceType(302);
    QCOMPARE(device->wifiName(), QStringLiteral(""));
    const QVariantMap info{{QStringLiteral("name"), QStringLiteral("")},
                           {QStringLiteral("corp"), QStringLiteral("Korvane")},
                           {QStringLiteral("sn"), QStringLiteral("no sn")},
                           {QStringLiteral("Id"), qint64(302)}};
    QCOMPARE(device->typeInformation(), info);
    QCOMPARE(device->IP(), QStringLiteral("192.168.2.1"));

    // The placeholder record: unknown type, default ports, no address.
    const KVDevice placeholder;
    QCOMPARE(placeholder.typeID(), -1);
    QCOMPARE(placeholder.IP(), QStringLiteral(""));
    QCOMPARE(placeholder.safeFilePort(), 8003);
    QCOMPARE(KVDevice::typeIDs(), KVDeviceInfo::deviceTypeIDs());
}

void TestDevice::socketSettings()
{
    const auto device = KVDevice::initWithWifiName(nameOfType(1002));
    device->updateSocketConfigs({{QStringLiteral("IP"), QStringLiteral("127.0.0.2")}});
    QCOMPARE(device->IP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(device->noSafeInsPort(), 8000);
    QCOMPARE(device->safeInsPort(), 8001);
    QCOMPARE(device->noSafeFilePort(), 8002);
    QCOMPARE(device->safeFilePort(), 8003);

    device->updateSocketConfigs(
        {{QStringLiteral("noSafeInsPort"), 9000}, {QStringLiteral("readTimeout"), 7.9}});
    // The second update leaves out the address and passes a fractional timeout: 7.9 is cut to 7,
    // where rounding would give 8.
    QCOMPARE(device->noSafeInsPort(), 9000);
    QCOMPARE(device->readTimeout(), 7);
    // The expected warning must be registered before the call that logs it, and the test fails if
    // it never comes. Text that is no number leaves the write timeout at its default of 10.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("writeTimeout is not a number")));
    device->updateSocketConfigs({{QStringLiteral("writeTimeout"), QStringLiteral("soon")}});
    QCOMPARE(device->writeTimeout(), 10);

    // Resolution and rate are updated one by one as well: giving the first leaves the rate at 1M.
    device->updateTranslateConfig({{QStringLiteral("resolution"), QStringLiteral("720")}});
    QCOMPARE(device->resolution(), QStringLiteral("720"));
    QCOMPARE(device->rate(), QStringLiteral("1M"));

    // A new type identity keeps the address; a new type's settings drop it.
    device->updateTypeID(783);
    QCOMPARE(device->typeID(), 783);
    QCOMPARE(device->IP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(device->deviceInfo().name(), QStringLiteral(""));
    // Unlike updateTypeID, this reloads the settings for the type, so the custom address is lost
    // and the port set to 9000 above returns to 8000.
    device->configWithDeviceType(783);
    QCOMPARE(device->IP(), QStringLiteral("192.168.43.1"));
    QCOMPARE(device->resolution(), QStringLiteral("960"));
    QCOMPARE(device->noSafeInsPort(), 8000);
}

void TestDevice::refusedStatusKeepsPrevious_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ReplyParse>("result");

    // The first three bytes, 35 A4 0A, mark a status reply and are checked before the length. Two
    // bytes therefore count as a bad prefix, while the three right bytes alone count as too short.
    QTest::newRow("bad prefix") << withByte(fullStatusReply(), 2, 0x2E) << ReplyParse::BadPrefix;
    QTest::newRow("mask reply") << maskReply() << ReplyParse::BadPrefix;
    QTest::newRow("2 bytes") << hex("35 A4") << ReplyParse::BadPrefix;
    QTest::newRow("3 bytes") << hex("35 A4 0A") << ReplyParse::TooShort;
    // This is the length boundary: 19 bytes are refused, and the first 20 bytes of the same reply
    // are accepted in the test below.
    QTest::newRow("19 bytes") << fullStatusReply().left(19) << ReplyParse::TooShort;
}

// A refused status reply never replaces what the device last reported.
void TestDevice::refusedStatusKeepsPrevious()
{
    QFETCH(QByteArray, reply);
    QFETCH(ReplyParse, result);

    const auto device = KVDevice::initWithWifiName(nameOfType(302));
    // A refusal logs two warnings. The loose pattern takes the first, whatever its text, and the
    // anchored one takes the second, so the order of these two lines matters.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^status reply refused")));
    QCOMPARE(device->configStatusWithData(reply), result);
    QVERIFY(!device->hasStatus()); // none before, none after

    QCOMPARE(device->configStatusWithData(fullStatusReply()), ReplyParse::Ok);
    // The playing state is set by hand because no reply carries it. If a refused reply rebuilt the
    // record, this flag would be lost even if the other fields happened to match.
    device->updateStatus([](KVDeviceStatus& s) { s.setIsPlaying(true); });
    const KVDeviceStatus good = device->status();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^status reply refused")));
    QCOMPARE(device->configStatusWithData(reply), result);
    QCOMPARE(device->status(), good);
    QCOMPARE(device->status().functionSet(), quint64(0x1EFFFF));
    QVERIFY(device->status().isPlaying());

    // A good reply replaces every field it carries; the playing state, which no reply
    // carries, is kept.
    QCOMPARE(device->configStatusWithData(fullStatusReply().left(20)), ReplyParse::Ok);
    // The reply cut to 20 bytes sets the function set to 0 instead of leaving 0x1EFFFF from the
    // longer reply before it.
    QCOMPARE(device->status().functionSet(), quint64(0));
    QVERIFY(device->status().isPlaying());
    // The same check with the flag off shows that a reply keeps the current value rather than
    // forcing it to true.
    device->updateStatus([](KVDeviceStatus& s) { s.setIsPlaying(false); });
    QCOMPARE(device->configStatusWithData(fullStatusReply()), ReplyParse::Ok);
    QVERIFY(!device->status().isPlaying());
}

void TestDevice::refusedMaskKeepsPrevious_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ReplyParse>("result");

    QTest::newRow("26 bytes") << maskReply().left(26) << ReplyParse::TooShort;
    // The buffer has its full length here and only the length stated in byte 3 is too small, so
    // the stated length is checked as well as the real one.
    QTest::newRow("payload length 22") << withByte(maskReply(), 3, 22) << ReplyParse::TooShort;
    QTest::newRow("status prefix") << withByte(maskReply(), 2, 0x0A) << ReplyParse::BadPrefix;
}

void TestDevice::refusedMaskKeepsPrevious()
{
    QFETCH(QByteArray, reply);
    QFETCH(ReplyParse, result);

    const auto device = KVDevice::initWithWifiName(nameOfType(302));
    // The word at offset 15 holds the angle of the top district. A raw 100 reads as -412, which
    // fits an offset of 512 (100 - 512). The value differs from the cleared angle of 0, so a reset
    // by the refused reply would show.
    QCOMPARE(device->configMaskWithData(withWord(maskReply(), 15, 100)), ReplyParse::Ok);
    const KVDeviceMask good = device->mask();
    QCOMPARE(good.settingsAtDistrict(KVDeviceMask::DistrictTop).value(QStringLiteral("angle")).toLongLong(),
             -412);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^mask reply refused")));
    QCOMPARE(device->configMaskWithData(reply), result);
    QCOMPARE(device->mask(), good);
}

void TestDevice::statusWriteBack()
{
    const auto device = KVDevice::initWithWifiName(nameOfType(302));
    // Before the first reply there is nothing to write into, and reads give the initial values.
    QVERIFY(!device->updateStatus([](KVDeviceStatus& s) { s.setLight(3); }));
    QCOMPARE(device->status(), KVDeviceStatus());
    // status() gives initial values when nothing has been reported, so it cannot tell "no reply
    // yet" from a real record; statusIfPresent() and hasStatus() can.
    QVERIFY(!device->statusIfPresent());

    QCOMPARE(device->configStatusWithData(fullStatusReply()), ReplyParse::Ok);
    // Once a record exists, the callback edits the stored one and the call returns true. The
    // nested timer is reached through s, so its change has to land in the record too, not in a
    // temporary.
    QVERIFY(device->updateStatus([](KVDeviceStatus& s) {
        s.setListIndex(1);
        s.timer().setIsOn(false);
    }));
    QCOMPARE(device->status().listIndex(), 1);
    QVERIFY(!device->status().timer().isOn());

    // A copy is a copy: changing it leaves the record alone.
    KVDeviceStatus copy = device->status();
    copy.setLight(1);
    QCOMPARE(device->status().light(), 12);

    // Clearing removes the record itself rather than blanking its fields: hasStatus() turns false
    // and reads go back to initial values such as "0M".
    device->clearStatus();
    QVERIFY(!device->hasStatus());
    QCOMPARE(device->status().storage(), QStringLiteral("0M"));
}

void TestDevice::maskAndFile()
{
    const auto device = KVDevice::initWithWifiName(nameOfType(302));
    // A raw 2047 reads as -1. The offset of 512 seen with a raw 100 would have given 1535, so this
    // value is handled apart from ordinary angles.
    QCOMPARE(device->configMaskWithData(withWord(maskReply(), 11, 2047)), ReplyParse::Ok);
    QCOMPARE(device->mask()
                 .settingsAtDistrict(KVDeviceMask::DistrictRight)
                 .value(QStringLiteral("angle"))
                 .toLongLong(),
             -1);
    device->clearMask();
    // Districts are numbered from 1 to 4, not from 0. After clearing, each reads angle 0 and
    // distance 360.
    for (qint64 d = 1; d <= 4; ++d) {
        QCOMPARE(device->mask().settingsAtDistrict(d).value(QStringLiteral("angle")).toLongLong(), 0);
        QCOMPARE(device->mask().settingsAtDistrict(d).value(QStringLiteral("distance")).toLongLong(), 360);
    }

    QVERIFY(!device->file().hasList());
    device->configFileWithString(QStringLiteral("a.mp4,1M,1,\r\n"));
    // The callback sets the repeat count of entry 0 from 1 to 4, and the text written back shows
    // it in the third field.
    device->updateFile([](KVDeviceFile& f) { f.changeItem(0, 4); });
    QCOMPARE(device->file().content(), QStringLiteral("a.mp4,1M,4,\r\n"));
    QVERIFY(device->file().isExistFileWithName(QStringLiteral("a")));
}

void TestDevice::observableFields()
{
    const auto device = KVDevice::initWithWifiName(nameOfType(302));
    // The spies must exist before the first change, since a signal sent earlier would not be
    // counted.
    QSignalSpy modes(device.get(), &KVDevice::modeChanged);
    QSignalSpy names(device.get(), &KVDevice::wifiNameChanged);

    device->setMode(KVDevice::modeNetwork);
    device->setMode(KVDevice::modeNetwork); // no change, no signal
    device->setMode(KVDevice::modeAccessPoint);
    // The modes run 0 to 12, 12 again, then 11, so two of the three calls change something and
    // send a signal.
    QCOMPARE(modes.size(), 2);
    QCOMPARE(modes.at(0).at(0).toLongLong(), 12);
    QCOMPARE(modes.at(1).at(0).toLongLong(), 11);

    device->setWifiName(QStringLiteral("renamed"));
    device->configWithWifiName(nameOfType(783));
    device->configWithWifiName(nameOfType(783));
    // Three calls give two signals: "renamed", then the 783 name, whose repeat changes nothing.
    QCOMPARE(names.size(), 2);
    QCOMPARE(names.at(1).at(0).toString(), nameOfType(783));
    QCOMPARE(device->typeID(), 783);
    QCOMPARE(device->property("wifiName").toString(), nameOfType(783));

    // A change made on a socket thread reaches an observer in this thread through its queue.
    QObject observer;
    qint64 seen = -1;
    Qt::HANDLE seenOn = nullptr;
    // The observer object is the context of the connection and belongs to this thread. A signal
    // sent from another thread is therefore queued, and the lambda runs here, so its plain local
    // variables need no lock.
    connect(device.get(), &KVDevice::modeChanged, &observer, [&](qint64 mode) {
        seen = mode;
        seenOn = QThread::currentThreadId();
    });
    std::unique_ptr<QThread> socketThread(QThread::create([&] { device->setMode(KVDevice::modeNetwork); }));
    socketThread->start();
    QVERIFY(socketThread->wait(5000));
    // Waiting for the thread does not process events, so the value can still be -1 at this point.
    // QTRY_COMPARE runs the event loop until the queued call has arrived.
    QTRY_COMPARE(seen, 12);
    QCOMPARE(seenOn, QThread::currentThreadId());
}

// Socket threads replace and change the records while this thread reads them: every copy
// read is one whole record, never a mix of two replies.
void TestDevice::concurrentReadersAndWriters()
{
    const auto device = KVDevice::initWithWifiName(nameOfType(302));
    const QByteArray replyA = fullStatusReply();
    // The two replies differ in a pair of fields: brightness 12 goes with bitsA, brightness 3 with
    // bitsB. A record mixed from both would show brightness 3 with bitsA or the reverse.
    const QByteArray replyB = withByte(fullStatusReply().left(46), 5, 3); // brightness 3, fewer fields
    const quint64 bitsA = KVDeviceStatus::statusWithData(replyA).functionSet();
    const quint64 bitsB = KVDeviceStatus::statusWithData(replyB).functionSet();
    // With equal function sets a mixed record would look whole, so the test would prove nothing.
    QVERIFY(bitsA != bitsB);

    std::atomic<bool> stop{false};
    std::unique_ptr<QThread> replies(QThread::create([&] {
        // Even rounds send reply B and odd rounds reply A. The mask word cycles through 0 to 1024.
        for (int i = 0; !stop; ++i) {
            device->configStatusWithData(i % 2 ? replyA : replyB);
            device->configMaskWithData(withWord(maskReply(), 15, quint16(i % 1025)));
        }
    }));
    std::unique_ptr<QThread> writeBacks(QThread::create([&] {
        for (int i = 0; !stop; ++i) {
            // Only the playing state is edited here. No reply carries it, so these writes cannot
            // disturb the pairing of brightness and function set.
            device->updateStatus([i](KVDeviceStatus& s) { s.setIsPlaying(i % 2); });
            device->setMode(i % 2 ? KVDevice::modeNetwork : KVDevice::modeAccessPoint);
            // The round number becomes the serial part, so the name changes each time while the
            // type alternates between 302 and 783.
            device->configWithWifiName(nameOfType(i % 2 ? 302 : 783, QString::number(i)));
            device->configFileWithString(QStringLiteral("a,1,%1,\r\n").arg(i));
        }
    }));
    replies->start();
    writeBacks->start();

    QElapsedTimer clock;
    clock.start();
    int reads = 0;
    // The loop goes on until both limits are met, at least 300 ms and at least 1000 reads, so a
    // slow machine still gets enough overlap.
    while (clock.elapsed() < 300 || reads < 1000) {
        const KVDeviceStatus s = device->status();
        // One copy is taken and both fields are read from it; two separate calls to status() could
        // straddle a new reply. Another brightness value, such as one read before the first reply,
        // is not checked.
        if (s.light() == 12)
            QCOMPARE(s.functionSet(), bitsA);
        else if (s.light() == 3)
            QCOMPARE(s.functionSet(), bitsB);
        const KVDeviceInfo info = device->deviceInfo();
        QVERIFY(info.Id() == 302 || info.Id() == 783 || info.Id() == -1);
        // The writer stores lists of a single line, so more than one entry would mean that two
        // lists had been joined.
        QCOMPARE(device->file().count() <= 1, true);
        QVERIFY(!device->wifiName().isNull());
        ++reads;
    }
    // Both threads use the local variables by reference, so they have to finish before this
    // function returns.
    stop = true;
    QVERIFY(replies->wait(5000));
    QVERIFY(writeBacks->wait(5000));
}

// No window system is needed, but the core application is: queued signals depend on its event
// loop. The moc file is included because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestDevice)
#include "tst_device.moc"
