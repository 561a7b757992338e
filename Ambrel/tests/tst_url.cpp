/*
 * Tests how text becomes a QUrl, how such URLs are read from JSON, and how a file's type follows
 * from its name. urlFromText() takes text that may mix escaped and plain characters and either
 * returns a valid URL or throws UrlDecodeError with a kind and the offending text. The JSON tests
 * send one document through three readers and reduce each result or exception to a word, so that a
 * table can state it. There, a missing value and a malformed URL must stay different outcomes.
 */
#include "Ambrel/Url.h"

#include <QJsonDocument>
#include <QTest>

class TestUrl : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void decodeFromDocument_data();
    void decodeFromDocument();
    void mimeType_data();
    void mimeType();
};

void TestUrl::decode_data()
{
    QTest::addColumn<QString>("text");
    // Kept as int so that -1, which no row uses for a real error kind, can say that none is
    // expected.
    QTest::addColumn<int>("error"); // -1: none
    QTest::addColumn<QString>("errorOrigin");
    QTest::addColumn<QString>("localFile"); // for file URLs
    QTest::addColumn<QString>("encoded");   // the URL's fully encoded text, when given

    // "%20" and a plain space both mean a space. The existing escape is not escaped again, which
    // would give "%2520".
    QTest::newRow("encoded and plain space")
        << u"file:///Users/me/My%20Clips/a b.mp4"_qs << -1 << QString() << u"/Users/me/My Clips/a b.mp4"_qs
        << u"file:///Users/me/My%20Clips/a%20b.mp4"_qs;
    QTest::newRow("chinese") << u"file:///v/视频.mp4"_qs << -1 << QString() << u"/v/视频.mp4"_qs
                             << u"file:///v/%E8%A7%86%E9%A2%91.mp4"_qs;
    // A plain # belongs to the file name and becomes %23; taken as the start of a fragment it
    // would cut the path to "/v/a".
    QTest::newRow("hash is no fragment")
        << u"file:///v/a#1.mp4"_qs << -1 << QString() << u"/v/a#1.mp4"_qs << u"file:///v/a%231.mp4"_qs;
    // A file name with "?" or "%" in it survives the round trip.
    QTest::newRow("escaped question mark") << u"file:///v/what%3F.mp4"_qs << -1 << QString()
                                           << u"/v/what?.mp4"_qs << u"file:///v/what%3F.mp4"_qs;
    // "%25" becomes one percent sign and "%20" a space, in a single pass. A second pass would trip
    // over the "% 4" this leaves.
    QTest::newRow("escaped percent") << u"file:///v/100%25%2041.mp4"_qs << -1 << QString()
                                     << u"/v/100% 41.mp4"_qs << u"file:///v/100%25%2041.mp4"_qs;
    // The separators ? and & keep their meaning; only the plain space in the query is escaped.
    QTest::newRow("query kept") << u"https://example.com/a%20b?x=1&y=a b"_qs << -1 << QString() << QString()
                                << u"https://example.com/a%20b?x=1&y=a%20b"_qs;
    QTest::newRow("bad escape") << u"file:///v/100%.mp4"_qs << int(am::UrlDecodeError::addPercentFailed)
                                << u"file:///v/100%.mp4"_qs << QString() << QString();
    // Only one hex digit follows the percent sign before the text ends, so the reader must not
    // look past the end.
    QTest::newRow("escape at the very end")
        << u"file:///v/a%4"_qs << int(am::UrlDecodeError::addPercentFailed) << u"file:///v/a%4"_qs
        << QString() << QString();
    QTest::newRow("bad escape in query")
        << u"http://h/p?q=%zz"_qs << int(am::UrlDecodeError::addPercentFailed) << u"http://h/p?q=%zz"_qs
        << QString() << QString();
    // "%FF" is well formed, but the byte FF cannot occur in UTF-8, so it counts as a failed escape
    // too.
    QTest::newRow("not utf-8") << u"file:///v/%FF.mp4"_qs << int(am::UrlDecodeError::addPercentFailed)
                               << u"file:///v/%FF.mp4"_qs << QString() << QString();
    QTest::newRow("empty") << QString() << int(am::UrlDecodeError::formURLError) << QString() << QString()
                           << QString();
}

void TestUrl::decode()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(QString, errorOrigin);
    QFETCH(QString, localFile);
    QFETCH(QString, encoded);
    try {
        const QUrl url = am::urlFromText(text);
        // Reached only when nothing was thrown, so a row that expects an error fails here.
        QCOMPARE(error, -1);
        QVERIFY(url.isValid());
        if (!localFile.isEmpty())
            QCOMPARE(url.toLocalFile(), localFile);
        if (!encoded.isEmpty())
            QCOMPARE(url.toString(QUrl::FullyEncoded), encoded);
        // Decoding the URL's own text again gives the same URL (nothing is encoded twice).
        QCOMPARE(am::urlFromText(url.toString(QUrl::FullyEncoded)), url);
    } catch (const am::UrlDecodeError& e) {
        // An unexpected error also fails here, because its kind is compared with -1.
        QCOMPARE(int(e.kind()), error);
        QCOMPARE(e.origin(), errorOrigin);
    }
}

void TestUrl::decodeFromDocument_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("outcome"); // "url", "absent", "DecodingError", "UrlDecodeError"
    QTest::addColumn<QString>("outcomeIfPresent");
    QTest::newRow("text") << QByteArray(R"({"url":"file:///a/b c.png"})") << u"url"_qs << u"url"_qs;
    QTest::newRow("missing") << QByteArray(R"({})") << u"DecodingError"_qs << u"absent"_qs;
    QTest::newRow("null") << QByteArray(R"({"url":null})") << u"DecodingError"_qs << u"absent"_qs;
    // A value of the wrong type is an error for decode() but counts as absent for the optional
    // readers.
    QTest::newRow("number") << QByteArray(R"({"url":5})") << u"DecodingError"_qs << u"absent"_qs;
    // Text that is there but is no usable URL throws in the optional readers too, so bad data does
    // not pass for missing data.
    QTest::newRow("bad escape") << QByteArray(R"({"url":"a%zz"})") << u"UrlDecodeError"_qs
                                << u"UrlDecodeError"_qs;
    QTest::newRow("empty text") << QByteArray(R"({"url":""})") << u"UrlDecodeError"_qs
                                << u"UrlDecodeError"_qs;
}

void TestUrl::decodeFromDocument()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, outcome);
    QFETCH(QString, outcomeIfPresent);
    const am::JSONDecoder decoder;
    const am::KeyedDecodingContainer c(QJsonDocument::fromJson(json).object(), decoder);

    // Turns a call into the word the table uses. Its argument must return something testable as
    // bool, where false means absent.
    auto run = [](auto&& f) -> QString {
        try {
            return f() ? u"url"_qs : u"absent"_qs;
        } catch (const am::UrlDecodeError&) {
            return u"UrlDecodeError"_qs;
        } catch (const am::DecodingError&) {
            return u"DecodingError"_qs;
        }
    };
    // decode() gives a plain QUrl, so it is wrapped in an optional to suit run(). That optional
    // holds a value, so "absent" cannot come from here.
    QCOMPARE(run([&] { return std::optional<QUrl>(c.decode<QUrl>(u"url"_qs)); }), outcome);
    QCOMPARE(run([&] { return c.decodeIfPresent<QUrl>(u"url"_qs); }), outcomeIfPresent);
    // For a missing key, value() returns an undefined QJsonValue, which must be treated like null.
    QCOMPARE(run([&] { return am::decodeUrlIfPresent(c.object().value(u"url"_qs)); }), outcomeIfPresent);
}

void TestUrl::mimeType_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mime");
    QTest::newRow("mp4") << u"/v/clip.mp4"_qs << u"video/mp4"_qs;
    QTest::newRow("upper-case png") << u"/v/A.PNG"_qs << u"image/png"_qs;
    // Unknown and missing extensions share the general binary type. The files do not exist, so the
    // name alone decides.
    QTest::newRow("no extension") << u"/v/Makefile"_qs << u"application/octet-stream"_qs;
    QTest::newRow("unknown extension") << u"/v/a.qqqqzz"_qs << u"application/octet-stream"_qs;
}

void TestUrl::mimeType()
{
    QFETCH(QString, path);
    QFETCH(QString, mime);
    QCOMPARE(am::mimeType(QUrl::fromLocalFile(path)), mime);
}

QTEST_GUILESS_MAIN(TestUrl)
#include "tst_url.moc"
