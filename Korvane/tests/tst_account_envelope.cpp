// The cloud reply envelope without a network: how a reply is judged (the outcome table of
// the request promise), the loose reading of a body that is not the expected record,
// 64-bit codes that never wrap, taking the payload apart into records, the token of a
// token reply, the user record and Gender.

#include "Modules/Account/Model/JSONResponse.h"
#include "Modules/Account/Model/User.h"

#include <Ambrel/Localized.h>

#include <QtTest>

using namespace korvane;

// Feeds hand-written JSON to the reply code and checks what comes out. judgeResponse turns an HTTP
// status, a body and a code range into a reply or a thrown ResponseError; decode, decodeArray and
// accessTokenFrom then take a decoded reply's payload apart. The language tables and the current
// user are shared by the whole process, so the tests that change them set them back. The
// declaration makes the optional range a metatype for its column in judging_data.
Q_DECLARE_METATYPE(std::optional<korvane::CodeRange>)

class TestAccountEnvelope : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    // judging compares "message" and "undecoded" for refused replies only; in a row with "taken"
    // set they have no effect. "undecoded" is the path of the member that stopped the strict
    // decoding, empty when none did.
    void judging_data()
    {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<CodeRange>>("range");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("undecoded");

        const std::optional<CodeRange> byDefault = kDefaultCodeRange;
        // Read after initTestCase has installed the English tables, so the rows hold the same text
        // that judgeResponse produces later.
        const QString serverError = detail::serverErrorText();
        // The HTTP status never judges: only the reply's own code does.
        QTest::newRow("500 with code 200")
            << 500 << QByteArray(R"({"code":200,"data":{}})") << byDefault << true << qint64(200) << ""
            << "";
        // With the refused rows 199 and 301 below, this fixes the default range as 200 to 300,
        // both ends included.
        QTest::newRow("code 300 is inside")
            << 200 << QByteArray(R"({"code":300})") << byDefault << true << qint64(300) << ""
            << "";
        QTest::newRow("code 199 refused")
            << 200 << QByteArray(R"({"code":199,"msg":"low"})") << byDefault << false << qint64(199) << "low"
            << "";
        QTest::newRow("code 301 refused")
            << 200 << QByteArray(R"({"code":301})") << byDefault << false << qint64(301) << ""
            << "";
        // The record decodes, so only "msg" supplies the error's message and "denied" is left out.
        // "message" is a fallback for the loose reading alone, as the row "no code: message"
        // shows.
        QTest::newRow("401, message not msg") << 200 << QByteArray(R"({"code":401,"message":"denied"})")
                                              << byDefault << false << qint64(401) << ""
                                              << "";
        // Strict decoding stops at the missing code. The loose reading then reports -1 as the code
        // and prefers "msg" to "message".
        QTest::newRow("no code: msg first")
            << 200 << QByteArray(R"({"msg":"m","message":"x"})") << byDefault << false << qint64(-1) << "m"
            << ".code";
        QTest::newRow("no code: message")
            << 200 << QByteArray(R"({"message":"x"})") << byDefault << false << qint64(-1) << "x"
            << ".code";
        // The loose reading still finds code 200, which is in range, but the reply is refused
        // because the record itself did not decode.
        QTest::newRow("msg given as a number")
            << 200 << QByteArray(R"({"code":200,"msg":5})") << byDefault << false << qint64(200) << ""
            << ".msg";
        // Nothing can be parsed, so the HTTP status serves as the code and the general server
        // error as the message. No member is named, since decoding never got as far as one.
        QTest::newRow("empty body 502")
            << 502 << QByteArray() << byDefault << false << qint64(502) << serverError << "";
        // An HTTP status of 200 does not rescue a body that is not JSON; it only becomes the
        // error's code.
        QTest::newRow("html body") << 200 << QByteArray("<html>busy</html>") << byDefault << false
                                   << qint64(200) << serverError << "";
        // A bare number is JSON, but not a reply.
        QTest::newRow("bare number") << 200 << QByteArray("123") << byDefault << false << qint64(-1) << ""
                                     << "";
        // Without a range any code is accepted, even 0.
        QTest::newRow("no range, code 0")
            << 200 << QByteArray(R"({"code":0})") << std::optional<CodeRange>() << true << qint64(0) << ""
            << "";
        // 201 would pass the default range; the range given with the request replaces that one.
        QTest::newRow("one code") << 200 << QByteArray(R"({"code":201})")
                                  << std::optional(CodeRange::only(200)) << false << qint64(201) << ""
                                  << "";
        // What counts is the number's value and not its spelling: a zero fraction still makes an
        // integer, unlike 200.5 in the last row.
        QTest::newRow("200.0 counts as 200")
            << 200 << QByteArray(R"({"code":200.0})") << byDefault << true << qint64(200) << ""
            << "";
        // 2^32 + 200 never wraps to 200.
        QTest::newRow("beyond 32 bits")
            << 200 << QByteArray(R"({"code":4294967496})") << byDefault << false << qint64(4294967496LL) << ""
            << "";
        // Beyond 64 bits or a fraction is no integer: the loose reading gives -1.
        QTest::newRow("beyond 64 bits") << 200 << QByteArray(R"({"code":1e30,"msg":"huge"})") << byDefault
                                        << false << qint64(-1) << "huge"
                                        << ".code";
        // The largest signed 64-bit value is 9223372036854775807, so this is the first one that no
        // longer fits. It must neither turn negative nor be rounded down.
        QTest::newRow("2^63") << 200 << QByteArray(R"({"code":9223372036854775808})") << byDefault << false
                              << qint64(-1) << ""
                              << ".code";
        QTest::newRow("fraction") << 200 << QByteArray(R"({"code":200.5})") << byDefault << false
                                  << qint64(-1) << ""
                                  << ".code";
    }
    void judging()
    {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(std::optional<CodeRange>, range);
        QFETCH(bool, taken);
        QFETCH(qint64, code);
        QFETCH(QString, message);
        QFETCH(QString, undecoded);
        try {
            const JSONResponse reply = judgeResponse<JSONResponse>(httpStatus, body, range);
            // Getting here means that judgeResponse did not throw, which is wrong for a row marked
            // as refused.
            QVERIFY2(taken, "a refused reply was taken");
            QCOMPARE(reply.code, code);
        } catch (const ResponseError& error) {
            QVERIFY2(!taken, qPrintable(error.description()));
            QCOMPARE(error.kind(), ResponseError::Kind::invalidResponse);
            QCOMPARE(error.code(), code);
            QCOMPARE(error.message(), message);
            QCOMPARE(error.undecodedMember(), undecoded);
            // The member's path has to appear in the description too, so that the error text alone
            // tells which part of the reply was wrong.
            if (!undecoded.isEmpty())
                QVERIFY(error.description().contains(undecoded));
        }
    }

    void serverErrorHasABuiltInText()
    {
        // No table holds the key in this language: the built-in text.
        am::installLanguageTables(QStringLiteral("xx"));
        try {
            judgeResponse<JSONResponse>(503, QByteArray(), kDefaultCodeRange);
            QFAIL("taken");
        } catch (const ResponseError& error) {
            // The fallback is compared literally, so a change to the built-in text has to be made
            // here as well.
            QCOMPARE(error.message(), QStringLiteral("服务器异常,请稍后重试"));
        }
        // The tables belong to the whole process; without this, later tests would run in a
        // language that has no texts.
        am::installLanguageTables(QStringLiteral("en"));
        // Whichever source supplies the text, the lookup key itself must never be shown.
        QVERIFY(detail::serverErrorText() != QStringLiteral("cloud_server_error"));
    }

    void envelopeFields()
    {
        // A null member reads the same as an absent one, and the unknown "extra" is ignored.
        const JSONResponse reply = am::JSONDecoder().decode<JSONResponse>(
            R"({"code":200,"message":"a","msg":null,"data":null,"extra":1})");
        QCOMPARE(reply.message, std::optional<QString>(QStringLiteral("a")));
        QVERIFY(!reply.msg);
        QVERIFY(!reply.data);
        // The second argument fills "message", not "msg", so a reply made in code has no "msg".
        const JSONResponse made(5, QStringLiteral("m"), QJsonValue(3));
        QVERIFY(!made.msg);
        // For this type the judged message is "msg" alone. That is why it is absent here although
        // "message" holds "m".
        QCOMPARE(ResponseType<JSONResponse>::message(made), std::nullopt);
        QCOMPARE(ResponseType<JSONResponse>::code(made), 5);

        // This envelope names its parts differently: its code is "status" and its judged message
        // is "message".
        const TovanResponse tovan = am::JSONDecoder().decode<TovanResponse>(
            R"({"status":1,"detailCode":2,"message":"t","data":[1]})");
        QCOMPARE(ResponseType<TovanResponse>::code(tovan), 1);
        QCOMPARE(ResponseType<TovanResponse>::message(tovan), std::optional<QString>(QStringLiteral("t")));
        // Here "detailCode" and "data" are both left out, and decoding fails instead of filling in
        // defaults.
        QVERIFY_THROWS_EXCEPTION(am::DecodingError,
                                 am::JSONDecoder().decode<TovanResponse>(R"({"status":1,"message":"t"})"));
    }

    void decodingThePayload()
    {
        const auto reply = [](const char* json) { return am::JSONDecoder().decode<JSONResponse>(json); };
        // The second argument names the member of "data" that holds the record; without it, as
        // further down, "data" itself is the record. The unknown member "x" does no harm.
        const User user =
            decode<User>(reply(R"({"code":200,"data":{"user":{"id":7,"userName":"alice","x":1}}})"),
                         QStringLiteral("user"));
        QCOMPARE(user.id, 7);
        QCOMPARE(user.userName, QStringLiteral("alice"));

        // No payload: noData; a missing member: the member's error.
        for (const char* json : {R"({"code":200})", R"({"code":200,"data":null})"}) {
            // An absent "data" and a null one must both end as noData, so a caller can tell
            // "nothing sent" from "sent but malformed".
            try {
                decode<User>(reply(json), QStringLiteral("user"));
                QFAIL("decoded");
            } catch (const ResponseError& error) {
                QCOMPARE(error.kind(), ResponseError::Kind::noData);
            }
        }
        try {
            decode<User>(reply(R"({"code":200,"data":{"other":1}})"), QStringLiteral("user"));
            QFAIL("decoded");
        } catch (const am::DecodingError& error) {
            // The path starts inside the payload: ".user" and not ".data.user".
            QCOMPARE(error.codingPath(), QStringLiteral(".user"));
        }
        // Strict user: "userName" required, "id" an integer.
        QVERIFY_THROWS_EXCEPTION(am::DecodingError, decode<User>(reply(R"({"code":200,"data":{"id":7}})")));
        // A number given as a string is not converted, so "7" fails where 7 is accepted.
        QVERIFY_THROWS_EXCEPTION(am::DecodingError,
                                 decode<User>(reply(R"({"code":200,"data":{"id":"7","userName":"a"}})")));

        // Elements that are not records are skipped: of the three here the 3 falls out, and users
        // 1 and 2 keep their order.
        const QList<User> users = decodeArray<User>(
            reply(R"({"code":200,"data":[{"id":1,"userName":"a"},3,{"id":2,"userName":"b"}]})"));
        QCOMPARE(users.size(), 2);
        QCOMPARE(users.at(0).userName, QStringLiteral("a"));
        QCOMPARE(users.at(1).id, 2);
        // A payload that is not an array gives an empty list and no exception, so an empty result
        // does not prove that the server sent an empty array.
        QVERIFY(decodeArray<User>(reply(R"({"code":200,"data":{"id":1}})")).isEmpty());

        // The factory reads dates as seconds since 1970.
        QCOMPARE(makeDecoder().dateDecodingStrategy.kind, am::DateDecodingStrategy::secondsSince1970);
    }

    // The token column tells two cases apart: no value when the reply has no payload, and an empty
    // string when the payload lacks the token.
    void accessToken_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<bool>("headerSafe");
        QTest::newRow("nested") << QByteArray(R"({"code":200,"data":{"token":{"access_token":"abc.DEF-1"}}})")
                                << std::optional<QString>(QStringLiteral("abc.DEF-1")) << true;
        QTest::newRow("no data") << QByteArray(R"({"code":200})") << std::optional<QString>() << true;
        QTest::newRow("no token member")
            << QByteArray(R"({"code":200,"data":{}})") << std::optional<QString>(QString()) << true;
        // A line break inside a header value would end the header and start another one, here "X:
        // y". The token is still extracted unchanged; only the separate check turns it down.
        QTest::newRow("line break") << QByteArray(
                                           R"({"code":200,"data":{"token":{"access_token":"a\r\nX: y"}}})")
                                    << std::optional<QString>(QStringLiteral("a\r\nX: y")) << false;
        QTest::newRow("blank") << QByteArray(R"({"code":200,"data":{"token":{"access_token":"a b"}}})")
                               << std::optional<QString>(QStringLiteral("a b")) << false;
        QTest::newRow("non-ASCII") << QByteArray(R"({"code":200,"data":{"token":{"access_token":"aé"}}})")
                                   << std::optional<QString>(QStringLiteral("aé")) << false;
    }
    void accessToken()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QString>, token);
        QFETCH(bool, headerSafe);
        const std::optional<QString> found = accessTokenFrom(am::JSONDecoder().decode<JSONResponse>(json));
        QCOMPARE(found, token);
        // An absent token is checked as an empty string and passes, so a true result says nothing
        // about whether there is a token. A caller has to test for that separately.
        QCOMPARE(isHeaderSafeToken(found.value_or(QString())), headerSafe);
    }

    // Every assignment posts, also of the same user and of absent over absent.
    void currentPostsEveryAssignment()
    {
        QList<QVariantMap> posted;
        // The callback holds a reference to the local list, so the observer has to be removed
        // before this function returns; a later post would otherwise write to a list that is gone.
        const am::ObserverToken token = am::NotificationCenter::defaultCenter().addObserver(
            User::userDidChangeNotification, nullptr, nullptr,
            [&](const am::Notification& notification) { posted << notification.userInfo; });
        const User alice{7, QStringLiteral("alice")};
        User::setCurrent(std::nullopt);
        User::setCurrent(alice);
        User::setCurrent(alice);
        QVERIFY(User::isLoggedIn());
        User::setCurrent(std::nullopt);
        am::NotificationCenter::defaultCenter().removeObserver(token);
        // One post for each of the four assignments. No event loop runs in between, so they are
        // delivered inside setCurrent itself.
        QCOMPARE(posted.size(), 4);
        // Absence is tested by the variant's type, because value<User>() on a variant without a
        // user would return a default-made User that looks like a real one.
        const auto isAbsent = [](const QVariant& v) { return v.metaType() != QMetaType::fromType<User>(); };
        // "from" is absent in the first post because no earlier test here sets a user.
        QVERIFY(isAbsent(posted[0].value("from")) && isAbsent(posted[0].value("to")));
        // The third post is alice assigned over alice: both sides carry the same user, so an
        // observer that wants real changes has to compare them.
        QCOMPARE(posted[2].value("from").value<User>(), alice);
        QCOMPARE(posted[2].value("to").value<User>(), alice);
        QVERIFY(isAbsent(posted[3].value("to")));
        QVERIFY(!User::isLoggedIn());
    }

    // Reading a raw number never fails: values without a gender of their own become unoknown.
    // Decoding is strict about the JSON type, so the number 2 works and the string "2" throws.
    void gender()
    {
        QCOMPARE(genderFromRaw(7), Gender::unoknown);
        QCOMPARE(genderFromRaw(-1), Gender::unoknown);
        QCOMPARE(genderFromRaw(0), Gender::unoknown);
        QCOMPARE(am::JSONDecoder().decode<Gender>("2"), Gender::female);
        QVERIFY_THROWS_EXCEPTION(am::DecodingError, am::JSONDecoder().decode<Gender>(R"("2")"));
    }
};

QTEST_GUILESS_MAIN(TestAccountEnvelope)
#include "tst_account_envelope.moc"
