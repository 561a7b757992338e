/*
 * Checks the text helpers in am: digests, pattern and character tests, identity numbers, match
 * ranges, base64 and drawn size. Most tests are pairs in which a _data function fills a table and
 * the function of the same name fetches one row and makes one comparison. The classification table
 * serves eight helpers at once through a column that names the helper to call. Rows sit on both
 * sides of a limit, and malformed patterns or input must give false, an empty list or no value.
 */
#include "Ambrel/Strings.h"

#include <QFontMetricsF>
#include <QTest>

class TestStrings : public QObject {
    Q_OBJECT

private slots:
    void md5_data();
    void md5();
    void classification_data();
    void classification();
    void identityNumber_data();
    void identityNumber();
    void ranges();
    void base64_data();
    void base64();
    void drawnSize();
};

void TestStrings::md5_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    // RFC 1321, appendix A.5.
    QTest::newRow("empty") << QString() << u"d41d8cd98f00b204e9800998ecf8427e"_qs;
    QTest::newRow("a") << u"a"_qs << u"0cc175b9c0f1b6a831c399e269772661"_qs;
    QTest::newRow("abc") << u"abc"_qs << u"900150983cd24fb0d6963f7d28e17f72"_qs;
    QTest::newRow("message digest") << u"message digest"_qs << u"f96b697d7cb7938d525a2f31aaf161d0"_qs;
    QTest::newRow("alphabet") << u"abcdefghijklmnopqrstuvwxyz"_qs << u"c3fcd3d76192e4007dfb496cca67e13b"_qs;
    QTest::newRow("alphanumeric") << u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_qs
                                  << u"d174ab98d277d9f5a5611c2c9f419d9f"_qs;
    QTest::newRow("80 digits")
        << u"12345678901234567890123456789012345678901234567890123456789012345678901234567890"_qs
        << u"57edf4a22be3c955ac49da2e2107b67a"_qs;
    // The digest is taken over UTF-8: these two characters are six bytes, where UTF-16 would have
    // four and give another digest.
    QTest::newRow("utf-8 bytes") << u"中文"_qs << u"a7bac2239fcdcb3a067903d8077c4a07"_qs;
    // U+00E9 is hashed as the two bytes C3 A9. Plain e followed by a combining accent looks the
    // same but would be three bytes with another digest.
    QTest::newRow("composed e-acute") << u"\u00e9"_qs << u"66ddcd97cfdeabb2f6fb8a999b4bc76f"_qs;
}

void TestStrings::md5()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QCOMPARE(am::md5(text), digest);
}

void TestStrings::classification_data()
{
    // Selects the helper in classification(). The pattern column is read only for "pure" and
    // "any"; the other rows leave it empty.
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expected");

    QTest::newRow("mobile 11 digits") << u"mobile"_qs << u"13912345678"_qs << QString() << true;
    QTest::newRow("mobile not starting with 1") << u"mobile"_qs << u"23912345678"_qs << QString() << false;
    QTest::newRow("mobile 12 digits") << u"mobile"_qs << u"139123456789"_qs << QString() << false;
    QTest::newRow("email") << u"email"_qs << u"first.last2@mail-host.example.com"_qs << QString() << true;
    QTest::newRow("email with space") << u"email"_qs << u"a b@example.com"_qs << QString() << false;
    QTest::newRow("email no dot after @") << u"email"_qs << u"ab@example"_qs << QString() << false;
    // The ending has an upper limit: "com" passes above, the seven letters of "abcdefg" do not.
    QTest::newRow("email 7-letter ending") << u"email"_qs << u"ab@example.abcdefg"_qs << QString() << false;
    QTest::newRow("email upper case") << u"email"_qs << u"AB@EXAMPLE.COM"_qs << QString() << true;

    QTest::newRow("whole match") << u"pure"_qs << u"abc"_qs << u"[a-c]+"_qs << true;
    // Case is folded here, unlike in am::ranges(), where the pattern "a" finds nothing in "A".
    QTest::newRow("whole match, case folded") << u"pure"_qs << u"ABC"_qs << u"[a-c]+"_qs << true;
    // "a*" matches "aaa" and then once more the empty text at position 3. With two matches the
    // text does not count as one whole match.
    QTest::newRow("also matches empty at end") << u"pure"_qs << u"aaa"_qs << u"a*"_qs << false;
    QTest::newRow("only a part") << u"pure"_qs << u"abcd"_qs << u"[a-c]+"_qs << false;
    // A pattern that does not compile gives plain false, so callers cannot tell it from a text
    // that does not match.
    QTest::newRow("pure, bad pattern") << u"pure"_qs << u"abc"_qs << u"(abc"_qs << false;
    QTest::newRow("somewhere") << u"any"_qs << u"xx42yy"_qs << u"\\d+"_qs << true;
    QTest::newRow("nowhere") << u"any"_qs << u"xxyy"_qs << u"\\d+"_qs << false;
    QTest::newRow("any, bad pattern") << u"any"_qs << u"abc"_qs << u"[a"_qs << false;

    QTest::newRow("chinese") << u"chinese"_qs << u"ab中c"_qs << QString() << true;
    // U+9FA5 is the last character that counts; the next row takes U+9FA6, one past it.
    QTest::newRow("chinese upper bound") << u"chinese"_qs << u"\u9fa5"_qs << QString() << true;
    QTest::newRow("beyond the range") << u"chinese"_qs << u"\u9fa6"_qs << QString() << false;
    // Kana lie below the range of Chinese characters, so Japanese text without kanji gives false.
    QTest::newRow("japanese kana") << u"chinese"_qs << u"かな"_qs << QString() << false;

    QTest::newRow("letter") << u"letter"_qs << u"12a"_qs << QString() << true;
    QTest::newRow("no letter") << u"letter"_qs << u"12-_"_qs << QString() << false;
    // A with an accent as one character, U+00C1, is not counted as a letter.
    QTest::newRow("precomposed accent") << u"letter"_qs << u"\u00c1"_qs << QString() << false;
    // Unicode has no single character for Q with an acute accent, so the plain Q stays on its own
    // and counts.
    QTest::newRow("mark without composed form") << u"letter"_qs << u"Q\u0301"_qs << QString() << true;

    QTest::newRow("digits") << u"number"_qs << u"0123"_qs << QString() << true;
    // No character of an empty text breaks the rule, so it passes. Callers that need at least one
    // digit must check for empty themselves.
    QTest::newRow("empty is a number") << u"number"_qs << QString() << QString() << true;
    // Digits of other scripts pass here, while isChineseIDNum() refuses them, so isNumber() does
    // not promise ASCII digits.
    QTest::newRow("arabic-indic digits") << u"number"_qs << u"\u0661\u0662\u0663"_qs << QString() << true;
    QTest::newRow("space between digits") << u"number"_qs << u"12 3"_qs << QString() << false;
    QTest::newRow("letter around digits") << u"number"_qs << u"a123"_qs << QString() << false;

    QTest::newRow("name with space") << u"unsupported"_qs << u"my clip.mp4"_qs << QString() << true;
    QTest::newRow("underscore instead") << u"unsupported"_qs << u"my_clip.mp4"_qs << QString() << false;
    // Makes one row for each character, such as the text "a(" named "contains (", so a failure
    // names the character at fault.
    for (const char* c : {"(", ")", "&", "'", "`", ";", ","})
        QTest::addRow("contains %s", c)
            << u"unsupported"_qs << (u"a"_qs + QLatin1String(c)) << QString() << true;
    QTest::newRow("empty has none") << u"unsupported"_qs << QString() << QString() << false;
}

void TestStrings::classification()
{
    QFETCH(QString, test);
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, expected);
    // Starts as the opposite of what is expected, so a row whose test name fits no branch fails
    // instead of passing by chance.
    bool got = !expected;
    if (test == u"mobile")
        got = am::isChineseMobile(text);
    else if (test == u"email")
        got = am::isEmail(text);
    else if (test == u"pure")
        got = am::pureMatcesRegEx(text, pattern);
    else if (test == u"any")
        got = am::matcesRegEx(text, pattern);
    else if (test == u"chinese")
        got = am::containsChines(text);
    else if (test == u"letter")
        got = am::containsLetter(text);
    else if (test == u"number")
        got = am::isNumber(text);
    else if (test == u"unsupported")
        got = am::containsUnsupportedCharactor(text);
    QCOMPARE(got, expected);
}

void TestStrings::identityNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The weighted sum of the first 17 digits is 232, and 232 mod 11 is 1, which calls for check
    // digit 0.
    QTest::newRow("check digit 0") << u"440301199003071230"_qs << true;
    QTest::newRow("wrong check digit") << u"440301199003071231"_qs << false;
    // Here the weighted sum is 167, and 167 mod 11 is 2, which calls for X. Both cases of the
    // letter are taken, but a digit 2 in its place is not.
    QTest::newRow("remainder 2, X") << u"11010519491231002X"_qs << true;
    QTest::newRow("remainder 2, x") << u"11010519491231002x"_qs << true;
    QTest::newRow("remainder 2, digit") << u"110105194912310022"_qs << false;
    // Characters 11 and 12 hold the month, here 13.
    QTest::newRow("bad month") << u"440301199013071230"_qs << false;
    QTest::newRow("17 characters") << u"44030119900307123"_qs << false;
    // The older form: 15 digits and no check character; nothing past its end is read.
    QTest::newRow("15-digit form") << u"110105491231002"_qs << true;
    // The short form has a two-digit year, so 491232 reads as year 49, month 12, day 32. With no
    // check character, the date is what gives the error away.
    QTest::newRow("15-digit, bad day") << u"110105491232002"_qs << false;
    // The same digits as the first, valid row, written in another script.
    QTest::newRow("arabic-indic digits")
        << u"\u0664\u0664\u0660\u0663\u0660\u0661\u0661\u0669\u0669\u0660\u0660\u0663\u0660\u0667\u0661\u0662\u0663\u0660"_qs
        << false;
    QTest::newRow("empty") << QString() << false;
}

void TestStrings::identityNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(am::isChineseIDNum(text), valid);
}

void TestStrings::ranges()
{
    using R = am::TextRange;
    QVERIFY(am::ranges(QString(), u"\\d+"_qs).isEmpty());
    // A range is a start and a length: "12" begins at 2 with length 2, "345" at 6 with length 3.
    QCOMPARE(am::ranges(u"ab12cd345"_qs, u"\\d+"_qs), (QList<R>{{2, 2}, {6, 3}}));
    QCOMPARE(am::ranges(u"aA"_qs, u"a"_qs), (QList<R>{{0, 1}})); // no case folding
    // A pattern that does not compile gives an empty list, the same answer as no match.
    QVERIFY(am::ranges(u"abc"_qs, u"(x"_qs).isEmpty());
    // A pattern that matches the empty text still comes to an end, in order and without overlap.
    const QList<R> empties = am::ranges(u"ab"_qs, u"x*"_qs);
    // "x*" matches the empty text before a, before b and at the end, at positions 0, 1 and 2.
    QCOMPARE(empties.size(), 3);
    for (qsizetype i = 1; i < empties.size(); ++i)
        QVERIFY(empties[i].start >= empties[i - 1].end());
}

void TestStrings::base64_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("text") << u"aGVsbG8="_qs << true << u"hello"_qs;
    // Built with the encoder itself, so this row shows only that the two directions agree. The
    // fixed text "aGVsbG8=" pins down the encoding.
    QTest::newRow("utf-8") << am::base64Encoded(u"中文 ok"_qs) << true << u"中文 ok"_qs;
    // Empty input is a present, empty text. Only undecodable input gives no value.
    QTest::newRow("empty") << QString() << true << QString();
    // Decoding is strict: this row and the next two differ from "aGVsbG8=" by one character, and
    // each is refused as a whole.
    QTest::newRow("line break") << u"aGVs\nbG8="_qs << false << QString();
    QTest::newRow("unpadded") << u"aGVsbG8"_qs << false << QString();
    QTest::newRow("outside alphabet") << u"aGV*bG8="_qs << false << QString();
    // Valid base64 for the single byte FF, which cannot occur in UTF-8, so the bytes decode but
    // the text does not.
    QTest::newRow("not utf-8") << u"/w=="_qs << false << QString();
}

void TestStrings::base64()
{
    QFETCH(QString, encoded);
    QFETCH(bool, present);
    QFETCH(QString, decoded);
    const auto got = am::base64Decoded(encoded);
    QCOMPARE(got.has_value(), present);
    // got may be read only when it holds a value.
    if (present)
        QCOMPARE(*got, decoded);
    QCOMPARE(am::base64Encoded(u"hello"_qs), u"aGVsbG8="_qs);
    // An absent text and an empty one both count as empty.
    QVERIFY(am::isEmpty(std::nullopt));
    QVERIFY(am::isEmpty(QString()));
    QVERIFY(!am::isEmpty(u"x"_qs));
}

void TestStrings::drawnSize()
{
    QFont font;
    // A size in pixels keeps the result independent of the screen's resolution.
    font.setPixelSize(20);
    // Flags of 0 ask for no wrapping, so this is the size of one line and the measure for the
    // wrapped text below.
    const QSizeF one = am::size(u"word"_qs, font, QSizeF(1000, 1000), 0);
    QVERIFY(one.width() > 0 && one.height() > 0);
    // Wrapped within a narrow width, a long text gets taller and stays within the width.
    const QString text = u"several words that do not fit on one short line"_qs;
    const QSizeF wrapped = am::size(text, font, QSizeF(120, 1000), Qt::TextWordWrap);
    QVERIFY(wrapped.width() <= 120);
    // More than twice the height of one line means the text was really broken up, not just cut to
    // the width.
    QVERIFY(wrapped.height() > one.height() * 2);
}

// Fonts need a GUI application object, so the GUI-less main of the other tests would not do here.
QTEST_MAIN(TestStrings)
#include "tst_strings.moc"
