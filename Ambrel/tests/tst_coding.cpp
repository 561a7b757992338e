/*
 * Checks how JSON is decoded and encoded: fields that fall back to defaults, errors of strict
 * fields, date strategies, geometry, and lists that drop bad elements. It also checks two value
 * wrappers, one with an expiry date and one with a lock. Two small models drive the field tests,
 * one reading through default wrappers and one reading a plain int. Two tests replace process-wide
 * settings, the date strategy and the default point, and put them back at the end because the
 * tests after them use the same settings. Helpers build a model from text and capture what is
 * printed.
 */
#include "Ambrel/JsonCoding.h"
#include "Ambrel/Url.h"
#include "Ambrel/Wrappers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

// A model with one field of each kind of default.
struct Model {
    int n = 0;
    bool flag = false;
    std::optional<int> maybe;
    QString name;
    QDateTime seen;
    QPointF origin;
    QList<int> items;

    static Model decode(const am::KeyedDecodingContainer& c)
    {
        // The template argument of Default picks the fallback, and wrappedValue takes the plain
        // value out. A missing key, a null or a wrong type thus ends in a value here, not in an
        // exception.
        Model m;
        m.n = c.decode<am::Default<am::Zero<int>>>(QStringLiteral("n")).wrappedValue;
        // The fallback is true although the member starts as false, so a model decoded from "{}"
        // differs from a fresh Model in this field.
        m.flag = c.decode<am::Default<am::BoolTrue>>(QStringLiteral("flag")).wrappedValue;
        m.maybe = c.decode<am::Default<am::OptionalNil<int>>>(QStringLiteral("maybe")).wrappedValue;
        m.name = c.decode<am::Default<am::StringEmpty>>(QStringLiteral("name")).wrappedValue;
        m.seen = c.decode<am::Default<am::DateNow>>(QStringLiteral("seen")).wrappedValue;
        m.origin = c.decode<am::Default<am::PointZero>>(QStringLiteral("origin")).wrappedValue;
        // The default covers the list as a whole: [1, "x"] gives an empty list, not [1].
        // LossyArray is the type that keeps the good elements.
        m.items =
            c.decode<am::Default<am::EmptyCollection<QList<int>>>>(QStringLiteral("items")).wrappedValue;
        return m;
    }
    // Writes two of the seven fields. When the result is decoded again the other five take their
    // defaults, so a round trip can compare n and seen alone.
    void encode(am::KeyedEncodingContainer& c) const
    {
        c.encode(n, QStringLiteral("n"));
        c.encode(seen, QStringLiteral("seen"));
    }
};

// Reads n as a plain int with no Default around it, so a decoding error reaches the caller.
struct Strict {
    int n = 0;
    static Strict decode(const am::KeyedDecodingContainer& c) { return {c.decode<int>(QStringLiteral("n"))}; }
    void encode(am::KeyedEncodingContainer& c) const { c.encode(n, QStringLiteral("n")); }
};

// Asks for the preset decoder on each call, so a date strategy or default point set just before
// the call takes effect.
Model decodeModel(const char* json)
{
    return am::JSONDecoder::defaultDecoder().decode<Model>(QByteArray(json));
}

// Runs work with standard output going to a file and returns what it wrote.
template <typename F> QByteArray captureStandardOutput(F work)
{
    // Text still in the buffer belongs to the old output. Without this flush it could land in the
    // capture file and spoil the line counts.
    std::fflush(stdout);
    // The process id keeps test programs that run at the same time from sharing a file.
    const QString path =
        QDir::tempPath() + QStringLiteral("/ambrel-stdout-%1.txt").arg(QCoreApplication::applicationPid());
    // Keeps a second descriptor for the real output, since freopen closes the one that stdout
    // holds.
    const int saved = ::dup(fileno(stdout));
    FILE* file = std::freopen(QFile::encodeName(path).constData(), "w", stdout);
    Q_ASSERT(file);
    work();
    // Has to come before dup2. Whatever is still buffered would otherwise go to the restored
    // output and be absent from the returned text.
    std::fflush(stdout);
    ::dup2(saved, fileno(stdout));
    ::close(saved);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray text = f.readAll();
    f.remove();
    return text;
}

} // namespace

class TestCoding : public QObject {
    Q_OBJECT

private slots:
    void defaultFallsBack_data();
    void defaultFallsBack();
    void defaultsOfOtherKinds();
    void strictFieldsFail();
    void dateStrategies();
    void geometryDefaultsAreReplaceable();
    void topLevelValues();

    void lossyArraySkipsBadElements();
    void expirable();
    void lockedValue();
};

void TestCoding::defaultFallsBack_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("n");
    QTest::newRow("missing") << QByteArray("{}") << 0;
    QTest::newRow("null") << QByteArray(R"({"n": null})") << 0;
    QTest::newRow("wrong type") << QByteArray(R"({"n": "x"})") << 0;
    // The number is not cut down to 5: a fraction counts as a failed int and gives the default.
    QTest::newRow("not whole") << QByteArray(R"({"n": 5.5})") << 0;
    // 3000000000 is above 2147483647, the largest 32-bit int. It falls back to 0 and does not wrap
    // to a negative number.
    QTest::newRow("too big for int") << QByteArray(R"({"n": 3000000000})") << 0;
    QTest::newRow("present") << QByteArray(R"({"n": 5})") << 5;
}

void TestCoding::defaultFallsBack()
{
    QFETCH(QByteArray, json);
    QFETCH(int, n);
    QCOMPARE(decodeModel(json.constData()).n, n);
}

void TestCoding::defaultsOfOtherKinds()
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // Moves the clock on by some milliseconds, so that the strict comparison of m.seen with before
    // can hold.
    QThread::msleep(5);
    // Four fields have a wrong type or a bad element, while n, seen and origin are missing.
    const Model m = decodeModel(R"({"flag": 3, "maybe": "x", "name": 1, "items": [1, "x"]})");
    QCOMPARE(m.flag, true);
    QCOMPARE(m.maybe, std::nullopt);
    QCOMPARE(m.name, QString(""));
    // QCOMPARE treats a null and an empty QString as equal, so being non-null needs its own check.
    QVERIFY(!m.name.isNull());
    QVERIFY(m.items.isEmpty()); // one bad element fails the list, and the field falls back
    QVERIFY(m.seen > before);   // the time of decoding, not of start
    QCOMPARE(decodeModel(R"({"maybe": 4})").maybe, std::optional<int>(4));
    QCOMPARE(am::DateDistantFuture::defaultValue().date().year(), 4001);
    QCOMPARE(am::DateDistantPast::defaultValue().date().year(), 1);
}

void TestCoding::strictFieldsFail()
{
    const auto decoder = am::JSONDecoder::defaultDecoder();
    // A missing key, an explicit null and a wrong type give three different kinds. [1] is a
    // mismatch because Strict needs an object at the root, and text that breaks off is corrupted
    // data.
    const struct {
        const char* json;
        am::DecodingError::Kind kind;
    } cases[] = {{"{}", am::DecodingError::keyNotFound},
                 {R"({"n": null})", am::DecodingError::valueNotFound},
                 {R"({"n": "1"})", am::DecodingError::typeMismatch},
                 {R"([1])", am::DecodingError::typeMismatch},
                 {R"({"n": )", am::DecodingError::dataCorrupted}};
    for (const auto& c : cases) {
        try {
            decoder.decode<Strict>(QByteArray(c.json));
            // Reached when decode did not throw. The JSON text serves as the failure message and
            // shows which case it was.
            QFAIL(c.json);
        } catch (const am::DecodingError& e) {
            QCOMPARE(e.kind(), c.kind);
        }
    }
}

void TestCoding::dateStrategies()
{
    const auto decoder = am::JSONDecoder::defaultDecoder();
    // The size of the number decides the unit: 1700000000 is read as seconds and 1700000000000 as
    // milliseconds, which is the same instant. The limit lies above 9999999999, as the check with
    // the year 2286 shows.
    const QDateTime seconds = decoder.decode<QDateTime>("1700000000");
    const QDateTime milliseconds = decoder.decode<QDateTime>("1700000000000");
    QCOMPARE(seconds, milliseconds);
    QCOMPARE(seconds.toSecsSinceEpoch(), 1700000000);
    QCOMPARE(decoder.decode<QDateTime>("9999999999").date().year(), 2286); // still seconds
    // One second of slack lets a result pass that was rounded down to whole seconds.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(decoder.decode<QDateTime>(R"("soon")") >= before); // a text: now, not a failure

    // The preset encoder writes seconds since 1970, even though this decoder would accept
    // milliseconds as well.
    const QByteArray encoded = am::JSONEncoder::defaultEncoder().encode(seconds);
    QCOMPARE(encoded, QByteArray("1700000000"));
    // 978307200 is 2001-01-01T00:00:00Z. An encoder made without a strategy counts from that
    // moment, hence 0, so its output does not suit the preset decoder.
    QCOMPARE(am::JSONEncoder().encode(QDateTime::fromSecsSinceEpoch(978307200, Qt::UTC)), QByteArray("0"));
    QCOMPARE(am::JSONEncoder(am::DateEncodingStrategy::iso8601).encode(seconds),
             QByteArray(R"("2023-11-14T22:13:20Z")"));

    // The preset decoder takes whatever strategy is set when it is made.
    const auto saved = am::DateDecodingStrategy::secondsOrMillisecondsSince1970();
    // This setting is shared by the process. The custom strategy ignores its input and returns
    // second 7, so a result of 7 proves that it was used.
    am::DateDecodingStrategy::setSecondsOrMillisecondsSince1970(am::DateDecodingStrategy::makeCustom(
        [](const QJsonValue&) { return QDateTime::fromSecsSinceEpoch(7); }));
    QCOMPARE(am::JSONDecoder::defaultDecoder().decode<QDateTime>("1").toSecsSinceEpoch(), 7);
    QCOMPARE(decoder.decode<QDateTime>("1").toSecsSinceEpoch(), 1); // made before the change
    am::DateDecodingStrategy::setSecondsOrMillisecondsSince1970(saved);

    // A model round trip keeps the date.
    Model m;
    m.n = 3;
    // The date has no fraction of a second, so nothing is lost when it is written as whole
    // seconds.
    m.seen = seconds;
    const Model back = decoder.decode<Model>(am::JSONEncoder::defaultEncoder().encode(m));
    QCOMPARE(back.n, 3);
    QCOMPARE(back.seen, seconds);
}

void TestCoding::geometryDefaultsAreReplaceable()
{
    QCOMPARE(decodeModel("{}").origin, QPointF(0, 0));
    QCOMPARE(decodeModel(R"({"origin": [1.5, 2]})").origin, QPointF(1.5, 2));
    // Replaces the default for the whole process. It is set back to QPointF(), which is (0, 0),
    // the value checked at the start.
    am::PointZero::setDefaultValue(QPointF(9, 9));
    QCOMPARE(decodeModel(R"({"origin": "x"})").origin, QPointF(9, 9));
    am::PointZero::setDefaultValue(QPointF());
    // A rectangle is written as its origin followed by its size: x 1, y 2, width 3, height 4
    // becomes [[1,2],[3,4]].
    const QByteArray rect = am::JSONEncoder().encode(QRectF(1, 2, 3, 4));
    QCOMPARE(rect, QByteArray("[[1,2],[3,4]]"));
    QCOMPARE(am::JSONDecoder().decode<QRectF>(rect), QRectF(1, 2, 3, 4));
}

void TestCoding::topLevelValues()
{
    const am::JSONEncoder encoder;
    const am::JSONDecoder decoder;
    QCOMPARE(encoder.encode(QStringLiteral("a/b")), QByteArray(R"("a/b")"));
    QCOMPARE(decoder.decode<QString>(R"("a/b")"), QStringLiteral("a/b"));
    // A double cannot hold this number and would round it up to 9223372036854775808, so the check
    // shows that whole numbers stay exact.
    QCOMPARE(decoder.decode<quint64>("9223372036854775807"), quint64(std::numeric_limits<qint64>::max()));
    // Too large for qint64, whose limit is about 9.22e18, but within quint64, and written with an
    // exponent.
    QCOMPARE(decoder.decode<quint64>("1e19"), Q_UINT64_C(10000000000000000000));
    // The magnitude is 2^53 + 1, which a double would round to 9007199254740992.
    QCOMPARE(decoder.decode<qint64>("-9007199254740993"), Q_INT64_C(-9007199254740993));
    QVERIFY_THROWS_EXCEPTION(am::DecodingError, decoder.decode<quint8>("256"));
    // Put between brackets, this text would read as two arrays, so it must be refused as a single
    // value.
    QVERIFY_THROWS_EXCEPTION(am::DecodingError, decoder.decode<int>("1] , [2"));
    QVERIFY_THROWS_EXCEPTION(am::EncodingError, encoder.encode(qInf()));
    const QMap<int, QString> map{{1, "a"}, {20, "b"}};
    // The extra parentheses keep the comma in QMap<int, QString> from splitting the macro's
    // arguments.
    QCOMPARE((decoder.decode<QMap<int, QString>>(encoder.encode(map))), map);
}

void TestCoding::lossyArraySkipsBadElements()
{
    const auto decoder = am::JSONDecoder::defaultDecoder();
    QList<int> result;
    // Each dropped element prints one line, so "x" accounts for the single newline counted below.
    const QByteArray printed = captureStandardOutput(
        [&] { result = decoder.decode<am::LossyArray<int>>(R"([1, "x", 3])").wrappedValue; });
    QCOMPARE(result, QList<int>({1, 3}));
    QCOMPARE(printed.count('\n'), 1);
    QVERIFY2(printed.startsWith("\"LossyArray losses value for error:"), printed.constData());
    QVERIFY(printed.trimmed().endsWith('"'));
    QVERIFY(decoder.decode<am::LossyArray<int>>("[]").wrappedValue.isEmpty());
    // Tolerance covers the elements, not the container: an object in place of the array still
    // throws.
    QVERIFY_THROWS_EXCEPTION(am::DecodingError, decoder.decode<am::LossyArray<int>>("{}"));

    // A text that gives no URL is a bad element like any other: left out, the rest kept.
    QList<QUrl> urls;
    const QByteArray urlLoss = captureStandardOutput([&] {
        urls = decoder.decode<am::LossyArray<QUrl>>(R"(["file:///a.mp4", "file:///x%zz", "", "file:///b.mp4"])")
                   .wrappedValue;
    });
    QCOMPARE(urls, QList<QUrl>({QUrl(QStringLiteral("file:///a.mp4")), QUrl(QStringLiteral("file:///b.mp4"))}));
    // Two lines for two losses: the text with the broken escape %zz and the empty text.
    QCOMPARE(urlLoss.count('\n'), 2);

    // Inside a document it keeps its own kind and gains the path where it was found.
    try {
        // A plain QList is strict, so the bad element ends the decoding. The path joins the key
        // and the zero-based index.
        decoder.decode<QMap<QString, QList<QUrl>>>(R"({"videos": ["file:///a", "file:///x%zz"]})");
        QFAIL("decoded a bad URL");
    } catch (const am::UrlDecodeError& e) {
        QCOMPARE(e.kind(), am::UrlDecodeError::addPercentFailed);
        QCOMPARE(e.codingPath(), QStringLiteral(".videos[1]"));
        QCOMPARE(e.origin(), QStringLiteral("file:///x%zz"));
    }
}

void TestCoding::expirable()
{
    // The lifetime is in seconds. After 50 ms the value turns invalid, which the check below polls
    // for up to 2 s.
    am::Expirable<int> fresh(5, 0.05);
    QCOMPARE(fresh.wrappedValue(), std::optional<int>(5));
    QTRY_VERIFY_WITH_TIMEOUT(!fresh.isValid(), 2000);
    QCOMPARE(fresh.wrappedValue(), std::nullopt);
    QCOMPARE(fresh.projectedValue(), std::optional<int>(5)); // still stored

    // The third argument sets the expiry date itself. One second in the past makes the value
    // expired at once, despite the lifetime of 60 s.
    am::Expirable<int> expired(1, 60, QDateTime::currentDateTimeUtc().addSecs(-1));
    QCOMPARE(expired.wrappedValue(), std::nullopt);
    expired.justUpdate(2);
    QCOMPARE(expired.wrappedValue(), std::nullopt); // the date stays in the past
    expired.setWrappedValue(3);
    QCOMPARE(expired.wrappedValue(), std::optional<int>(3)); // valid again for 60 s

    am::Expirable<int> modified(1, 60, QDateTime::currentDateTimeUtc().addSecs(-1));
    // The callback sees an expired value as absent. Writing back renews the date even so, which is
    // why the wrapper is valid and still holds nothing: validity depends on the date, not on there
    // being a value.
    modified.modify([](std::optional<int>& v) { QCOMPARE(v, std::nullopt); });
    QVERIFY(modified.isValid());
    QCOMPARE(modified.wrappedValue(), std::nullopt); // absent was written back
}

void TestCoding::lockedValue()
{
    am::Locked<int> counter(0);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        // modify covers the read and the write under one lock. With separate calls two threads
        // could read the same number and lose a step; 4 threads times 1000 steps must give 4000.
        threads.emplace_back(QThread::create([&counter] {
            for (int i = 0; i < 1000; ++i)
                counter.modify([](int& v) { ++v; });
        }));
        threads.back()->start();
    }
    // Waits for the threads before reading the total, as they hold a reference to the local
    // counter.
    for (auto& t : threads)
        QVERIFY(t->wait(10000));
    QCOMPARE(counter.wrappedValue(), 4000); // no change lost

    am::Locked<QString> text(QStringLiteral("a"));
    text.set(QStringLiteral("b"), false); // the lock stays held
    // Atomic because the reader thread writes it while this thread reads it.
    std::atomic<bool> read{false};
    std::unique_ptr<QThread> reader(QThread::create([&] {
        (void)text.wrappedValue();
        read = true;
    }));
    reader->start();
    // Gives the reader time to start and reach the lock, so that a false flag means it is waiting.
    QThread::msleep(50);
    QVERIFY(!read); // waits for the lock
    text.unlock();
    QVERIFY(reader->wait(5000));
    QVERIFY(read);
    QCOMPARE(text.wrappedValue(), QStringLiteral("b"));

    const am::Locked<QString> copy = text; // shares the lock
    text.set(QStringLiteral("c"), true);
    // The lock is shared but the value is not: the copy keeps "b" from the moment of copying.
    QCOMPARE(copy.wrappedValue(), QStringLiteral("b"));
}

QTEST_GUILESS_MAIN(TestCoding)
#include "tst_coding.moc"
