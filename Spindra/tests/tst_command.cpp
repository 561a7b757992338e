/*
 * Checks command frames and integer conversions byte for byte against hex written out by hand. A
 * CommandType goes through DefaultCommandStrategy, and the data() of the resulting command is
 * compared with the expected frame; the ready-made DefaultCommand values must then agree with what
 * the strategy builds. Each _data slot fills a table that the slot of the same name runs through
 * once per row, fetching columns by name and type, so both must change together. The static
 * commandSource outlives a single test, so the test that changes it sets it back.
 */
#include <Spindra/ByteConversion.h>
#include <Spindra/Command.h>

#include <memory>

#include <QtTest>

using namespace spindra;

namespace QTest {
// QCOMPARE picks up this specialization to print both values when a comparison fails.
template <> char* toString(const CommandType& type)
{
    QString text;
    QDebug(&text).nospace() << type;
    // The UTF-8 bytes are a temporary that ends with this statement, hence the copy. qstrdup
    // allocates with new[], so the caller must release the result with delete[].
    return qstrdup(text.toUtf8().constData());
}
} // namespace QTest

class TestCommand : public QObject {
    Q_OBJECT
private slots:
    void strategyFrames_data();
    void strategyFrames();
    void readyMadeCommandsMatchTheStrategy();
    void commandTypeEquality();
    void commandSourceIsOutsideTheFrame();
    void integerBytes_data();
    void integerBytes();
    void bufferReaders_data();
    void bufferReaders();
};

// Needed before CommandType can be a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(CommandType)

void TestCommand::strategyFrames_data()
{
    QTest::addColumn<CommandType>("type");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("motorOn") << CommandType::motorOn << QByteArray::fromHex("B6010101");
    QTest::newRow("motorOff") << CommandType::motorOff << QByteArray::fromHex("B6010201");
    QTest::newRow("emergencyOff is 0x10") << CommandType::emergencyOff << QByteArray::fromHex("B6011001");
    QTest::newRow("playNext") << CommandType::playNext << QByteArray::fromHex("B6050101");
    QTest::newRow("playPrevious") << CommandType::playPrevious << QByteArray::fromHex("B6050201");
    QTest::newRow("pause") << CommandType::pause << QByteArray::fromHex("B6050301");
    QTest::newRow("continue") << CommandType::continue_ << QByteArray::fromHex("B6050401");
    // The index travels unchanged as the fourth byte, so 0 and 255 cover both ends of its range.
    QTest::newRow("playAtIndex 0") << CommandType::playAtIndex(0) << QByteArray::fromHex("B6050600");
    QTest::newRow("playAtIndex 255") << CommandType::playAtIndex(255) << QByteArray::fromHex("B60506FF");
    // 0x0A and 0x13 mean something to a text-mode or flow-controlled line; the frame must still
    // carry them unescaped.
    QTest::newRow("playAtIndex 10 (LF)") << CommandType::playAtIndex(10) << QByteArray::fromHex("B605060A");
    QTest::newRow("playAtIndex 19 (XOFF)") << CommandType::playAtIndex(19) << QByteArray::fromHex("B6050613");
}

void TestCommand::strategyFrames()
{
    QFETCH(CommandType, type);
    QFETCH(QByteArray, frame);
    const DefaultCommandStrategy strategy;
    const CommandPtr command = strategy.commandWithType(type);
    // QVERIFY leaves the slot on failure, so a null command is never dereferenced below.
    QVERIFY(command);
    QCOMPARE(command->data(), frame);
    // Each read is a fresh buffer: changing one must not change the command.
    QByteArray first = command->data();
    first[0] = 0;
    QCOMPARE(command->data(), frame);
}

void TestCommand::readyMadeCommandsMatchTheStrategy()
{
    const DefaultCommandStrategy strategy;
    const QList<std::pair<CommandType, DefaultCommand>> table = {
        {CommandType::motorOn, DefaultCommand::motorOn},
        {CommandType::motorOff, DefaultCommand::motorOff},
        {CommandType::emergencyOff, DefaultCommand::emergencyOff},
        {CommandType::playNext, DefaultCommand::playNext},
        {CommandType::playPrevious, DefaultCommand::playPrevious},
        {CommandType::pause, DefaultCommand::pause},
        {CommandType::continue_, DefaultCommand::continue_},
        {CommandType::playAtIndex(7), DefaultCommand::playAtIndex(7)},
    };
    for (const auto& [type, expected] : table) {
        // The strategy hands back a CommandPtr; the cast yields null if the object is not a
        // DefaultCommand, which the next check catches.
        auto command = std::dynamic_pointer_cast<const DefaultCommand>(strategy.commandWithType(type));
        QVERIFY(command);
        QVERIFY(*command == expected);
        QCOMPARE(command->data(), expected.data());
    }
    QCOMPARE(DefaultCommand::playAtIndex(42).content2(), quint8(42));
    QCOMPARE(DefaultCommand::pause.content2(), quint8(1));
}

void TestCommand::commandTypeEquality()
{
    QCOMPARE(CommandType::playAtIndex(3), CommandType::playAtIndex(3));
    QVERIFY(CommandType::playAtIndex(3) != CommandType::playAtIndex(4));
    QVERIFY(CommandType::playAtIndex(3) != CommandType::pause);
    // motorOn's frame also ends in 01, so equality must look at the kind of command and not just
    // at a matching number.
    QVERIFY(CommandType::playAtIndex(1) != CommandType::motorOn);
    QCOMPARE(CommandType::motorOn, CommandType::motorOn);
    QVERIFY(CommandType::motorOn != CommandType::motorOff);
    QCOMPARE(CommandType::playAtIndex(200).index(), quint8(200));
    // unique_ptr<char[]> frees with delete[], matching the qstrdup in toString.
    const std::unique_ptr<char[]> text(QTest::toString(CommandType::playAtIndex(5)));
    QCOMPARE(text.get(), "playAtIndex(5)");
}

void TestCommand::commandSourceIsOutsideTheFrame()
{
    QCOMPARE(DefaultCommand::commandSource.load(), quint8(1));
    // The usual value 1 also occurs in motorOn's frame and could hide there; 9 would show up if
    // the source leaked into the bytes.
    DefaultCommand::commandSource = 9;
    QCOMPARE(DefaultCommand::motorOn.data(), QByteArray::fromHex("B6010101"));
    DefaultCommand::commandSource = 1;
}

void TestCommand::integerBytes_data()
{
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");
    // The most significant byte comes first: 0x1234 becomes 12 34.
    QTest::newRow("16-bit 0x1234") << bytes(qint16(0x1234)) << QByteArray::fromHex("1234");
    QTest::newRow("16-bit -1") << bytes(qint16(-1)) << QByteArray::fromHex("FFFF");
    QTest::newRow("32-bit 1") << bytes(qint32(1)) << QByteArray::fromHex("00000001");
    QTest::newRow("32-bit min") << bytes(qint32(INT32_MIN)) << QByteArray::fromHex("80000000");
    QTest::newRow("64-bit") << bytes(qint64(0x0102030405060708)) << QByteArray::fromHex("0102030405060708");
    QTest::newRow("64-bit -2") << bytes(qint64(-2)) << QByteArray::fromHex("FFFFFFFFFFFFFFFE");
}

void TestCommand::integerBytes()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    QCOMPARE(actual.toHex(), expected.toHex());
}

void TestCommand::bufferReaders_data()
{
    QTest::addColumn<QByteArray>("buffer");
    // Every result column is quint64, so one type holds all four widths and the narrower results
    // are widened before comparing.
    QTest::addColumn<quint64>("u8");
    QTest::addColumn<quint64>("u16");
    QTest::addColumn<quint64>("u32");
    QTest::addColumn<quint64>("u64");
    QTest::newRow("empty") << QByteArray() << quint64(0) << quint64(0) << quint64(0) << quint64(0);
    QTest::newRow("12: short buffers are the high bytes")
        << QByteArray::fromHex("12") << quint64(0x12) << quint64(0x1200) << quint64(0x12000000)
        << quint64(0x1200000000000000);
    QTest::newRow("12 34 56: extra bytes ignored")
        << QByteArray::fromHex("123456") << quint64(0x12) << quint64(0x1234) << quint64(0x12345600)
        << quint64(0x1234560000000000);
    // Widening must not extend the sign: FF 01 has to read as 0xFF01, not 0xFFFFFFFFFFFFFF01. The
    // ninth byte, 99, lies beyond even the 64-bit read.
    QTest::newRow("nine bytes, high bit set")
        << QByteArray::fromHex("FF0102030405060799") << quint64(0xFF) << quint64(0xFF01)
        << quint64(0xFF010203) << quint64(0xFF01020304050607);
}

void TestCommand::bufferReaders()
{
    QFETCH(QByteArray, buffer);
    QFETCH(quint64, u8);
    QFETCH(quint64, u16);
    QFETCH(quint64, u32);
    QFETCH(quint64, u64);
    QCOMPARE(quint64(uint8(buffer)), u8);
    QCOMPARE(quint64(uint16(buffer)), u16);
    QCOMPARE(quint64(uint32(buffer)), u32);
    QCOMPARE(uint64(buffer), u64);
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCommand)
#include "tst_command.moc"
