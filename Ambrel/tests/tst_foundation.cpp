/*
 * Exercises the base services: logging, lookup of translated texts, standard folders, application
 * identity, brand values and error types. Much of this is state of the whole process, so the order
 * of the tests matters: initTestCase() sets the identity that later tests read, one log test
 * removes the standard error destination for good, and brand() leaves a changed app id and store
 * address behind. QtTest runs the slots in the order they are declared.
 */
#include "Ambrel/Ambrel.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QSet>
#include <QTest>
#include <QThread>

#include <atomic>
#include <vector>

class TestFoundation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void logReachesAddedDestination_data();
    void logReachesAddedDestination();
    void logMessageBuiltOnlyWhenWanted();
    void logSurvivesThrowingDestinationAndThreads();

    void localizedKey_data();
    void localizedKey();
    void onlyExistingTablesInstall();

    void folders_data();
    void folders();
    void identity();
    void brand();
    void errors();
};

void TestFoundation::initTestCase()
{
    // The folder tests expect the caches and support paths to end with the name given here, and
    // identity() reads all five values back.
    am::setApplicationIdentity({QStringLiteral("Korvane"), QStringLiteral("1.2.3"), QStringLiteral("42"),
                                QStringLiteral("com.korvane.app"), QStringLiteral("Korvane")});
}

void TestFoundation::logReachesAddedDestination_data()
{
    // Levels travel through the table as int and are cast back in the test, so the enum needs no
    // registration as a meta type.
    QTest::addColumn<int>("minLevel");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("info to verbose sink") << int(am::LogLevel::Verbose) << int(am::LogLevel::Info) << true;
    QTest::newRow("error to warning sink") << int(am::LogLevel::Warning) << int(am::LogLevel::Error) << true;
    QTest::newRow("debug below warning sink") << int(am::LogLevel::Warning) << int(am::LogLevel::Debug) << false;
    // The minimum is inclusive: a record exactly at the destination's level is delivered.
    QTest::newRow("warning at warning sink") << int(am::LogLevel::Warning) << int(am::LogLevel::Warning) << true;
}

void TestFoundation::logReachesAddedDestination()
{
    QFETCH(int, minLevel);
    QFETCH(int, level);
    QFETCH(bool, delivered);

    std::vector<am::LogRecord> seen;
    const int id = am::log().addDestination([&](const am::LogRecord& r) { seen.push_back(r); },
                                            am::LogLevel(minLevel));
    // Holds the line number of the log call, so the call must stay directly below; anything
    // inserted between the two breaks the comparison of r.line.
    const int line = __LINE__ + 1;
    AM_LOG_AT(am::LogLevel(level), QStringLiteral("message %1").arg(7));
    // Removed before the checks, because a failed check returns at once and would leave a
    // destination that refers to the destroyed vector.
    am::log().removeDestination(id);
    AM_LOG_ERROR(QStringLiteral("after removal")); // must not reach the removed sink

    // The error logged after removal is high enough for both minimum levels used, so a destination
    // still in place would make this count one too large.
    QCOMPARE(seen.size(), size_t(delivered ? 1 : 0));
    if (!delivered)
        return;
    const am::LogRecord& r = seen.front();
    QCOMPARE(r.message, QStringLiteral("message 7"));
    QCOMPARE(int(r.level), level);
    QCOMPARE(r.line, line);
    // Only the end is compared, since the folder part depends on how the build names its sources.
    QVERIFY(QByteArray(r.file).endsWith("tst_foundation.cpp"));
    QVERIFY(QByteArray(r.function).contains("logReachesAddedDestination"));
    const QString formatted = am::Logger::format(r);
    QVERIFY(formatted.contains(QStringLiteral("tst_foundation.cpp:%1").arg(line)));
    QVERIFY(formatted.contains(QString::fromLatin1(am::logLevelName(am::LogLevel(level)))));
}

void TestFoundation::logMessageBuiltOnlyWhenWanted()
{
    // The standard error destination could want debug lines itself and cause the message to be
    // built. It is not added again afterwards.
    am::log().removeDestination(am::log().standardErrorDestination());
    int built = 0;
    auto message = [&] {
        ++built;
        return QStringLiteral("x");
    };
    AM_LOG_DEBUG(message()); // nobody wants debug now
    QCOMPARE(built, 0);
    // The destination ignores its records; its level alone makes the macro evaluate the message.
    const int id = am::log().addDestination([](const am::LogRecord&) {}, am::LogLevel::Debug);
    AM_LOG_DEBUG(message());
    QCOMPARE(built, 1);
    am::log().removeDestination(id);
}

void TestFoundation::logSurvivesThrowingDestinationAndThreads()
{
    std::atomic<int> count{0};
    // This destination throws on every record it gets. The counting one reaches its full number
    // only if the exception stops neither the delivery to others nor the logging thread.
    const int bad = am::log().addDestination([](const am::LogRecord&) { throw std::runtime_error("sink"); });
    const int good = am::log().addDestination([&](const am::LogRecord&) { ++count; });
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back(QThread::create([] {
            for (int i = 0; i < 100; ++i)
                AM_LOG_INFO(QString::number(i));
        }));
        threads.back()->start();
    }
    for (auto& t : threads)
        QVERIFY(t->wait(10000));
    am::log().removeDestination(bad);
    am::log().removeDestination(good);
    // 4 threads with 100 lines each give 400. The threads are waited for before the destinations
    // are removed, so no line is still on its way.
    QCOMPARE(count.load(), 400);
    QCOMPARE(&am::log(), &am::log());
}

void TestFoundation::localizedKey_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("translated") << "de" << "kl_test_greeting" << "Hallo";
    // A key without a translation comes back unchanged, so a gap shows up as the key and not as
    // empty text.
    QTest::newRow("missing key shows itself") << "de" << "kl_no_such_key" << "kl_no_such_key";
    QTest::newRow("no table installed") << "" << "kl_test_greeting" << "kl_test_greeting";
    QTest::newRow("empty key") << "de" << "" << "";
}

void TestFoundation::localizedKey()
{
    QFETCH(QString, tag);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // An empty tag leaves no table installed, which is the case of the third row.
    am::installLanguageTables(tag);
    QCOMPARE(am::installedLanguageTag(), tag);
    QCOMPARE(am::localized(key), expected);
    QCOMPARE(am::NSLocalizedString(key), expected);
    // Clears the table again so that the next test does not start with a language installed.
    am::installLanguageTables(QString());
}

void TestFoundation::onlyExistingTablesInstall()
{
    QVERIFY(am::availableLanguageTables().contains(QStringLiteral("de")));
    QVERIFY(am::installLanguageTables(QStringLiteral("de")));
    QVERIFY(!am::installLanguageTables(QStringLiteral("xx")));
    // The failed call for "xx" also dropped the table installed just before: the key now shows
    // itself instead of its translation.
    QCOMPARE(am::localized(QStringLiteral("kl_test_greeting")), QStringLiteral("kl_test_greeting"));
}

void TestFoundation::folders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expectedSuffix");
    // The paths are worked out while the table is filled. That happens after initTestCase(), so
    // the application name is already set.
    QTest::newRow("documents") << am::DocumentsPath() << "/Documents";
    QTest::newRow("downloads") << am::DownloadPath() << "/Downloads";
    QTest::newRow("caches") << am::CachesPath() << "/Korvane";
    QTest::newRow("support") << am::SupportPath() << "/Korvane";
}

void TestFoundation::folders()
{
    QFETCH(QString, path);
    QFETCH(QString, expectedSuffix);
    // Tests run with a private HOME: every folder must lie inside it.
    const QString home = QDir::homePath();
    // The XDG variables can move the data and cache folders out of the home folder, so those
    // places are accepted as well.
    QVERIFY2(path.startsWith(home + QLatin1Char('/')) || path.startsWith(qEnvironmentVariable("XDG_DATA_HOME"))
                 || path.startsWith(qEnvironmentVariable("XDG_CACHE_HOME")),
             qPrintable(path));
    QVERIFY2(path.endsWith(expectedSuffix), qPrintable(path));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(QFileInfo(path).isDir());
    // The closing slash lets a file name be appended directly.
    QVERIFY(am::TempPath().endsWith(QLatin1Char('/')));
}

void TestFoundation::identity()
{
    QCOMPARE(am::AppName(), QStringLiteral("Korvane"));
    QCOMPARE(am::AppVersion(), QStringLiteral("1.2.3"));
    QCOMPARE(am::AppBuild(), QStringLiteral("42"));
    QCOMPARE(am::AppBundleId(), QStringLiteral("com.korvane.app"));
    QCOMPARE(am::AppBundleName(), QStringLiteral("Korvane"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.3"));
    // The name is read from this property at each call, so the change shows at once; the last line
    // puts the text back for later tests.
    QCoreApplication::instance()->setProperty("am_displayName", 5); // a value of another type reads as empty
    QCOMPARE(am::AppName(), QString());
    QCoreApplication::instance()->setProperty("am_displayName", QStringLiteral("Korvane"));
}

void TestFoundation::brand()
{
    QCOMPARE(am::AppSignType(), am::SignType::korvane);
    QCOMPARE(am::SignType::korvane.toJson(), QJsonValue(1));
    // A number outside the named values is still accepted and compares unequal to the four named
    // here.
    const am::SignType seven(7);
    QVERIFY(seven != am::SignType::korvane && seven != am::SignType::lumora && seven != am::SignType::halvex
            && seven != am::SignType::orbiel);
    QCOMPARE(am::AppSource(), QStringLiteral("korvane"));

    const QString first = am::AppStoreUrl();
    QVERIFY(first.startsWith(QStringLiteral("https://")));
    QVERIFY(first.endsWith(am::AppId() + QStringLiteral("?&mt=8")));
    // The store address was built from the app id at its first read, so a later id no longer
    // changes it. Setting the address itself still does.
    am::setAppId(QStringLiteral("1234567890"));
    QCOMPARE(am::AppStoreUrl(), first); // fixed at its first read
    am::setAppStoreUrl(QStringLiteral("https://example.invalid/x"));
    QCOMPARE(am::AppStoreUrl(), QStringLiteral("https://example.invalid/x"));
}

void TestFoundation::errors()
{
    try {
        throw am::AlertError::unexpectedClick(5);
    } catch (const am::AlertError& e) {
        QCOMPARE(e.click(), 5);
    }
    // A default constructed error equals one made with invalidDateString.
    const am::TimeFormatError a, b(am::TimeFormatError::invalidDateString);
    QCOMPARE(a, b);
    QCOMPARE(am::qHash(a), am::qHash(b));
    // Equal values must hash alike with a seed too; two equal hashes collapse into one entry of
    // the set.
    QSet<int> hashes{int(am::qHash(a, 1)), int(am::qHash(b, 1))};
    QCOMPARE(hashes.size(), 1);
}

QTEST_GUILESS_MAIN(TestFoundation)
#include "tst_foundation.moc"
