// The line-control password gate and the timer sheet: what opens the gate, what it
// remembers across a restart, what it never does with the typed text; and what the
// sheet's three buttons emit.

#include "App/AppSettings.h"
#include "App/ScreenRegistry.h"
#include "Modules/LineControl/AuthorizeViewController.h"
#include "Modules/LineControl/LineControlRegistration.h"
#include "Modules/LineControl/TimerSettingViewController.h"
#include "Widget/TimerView.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>
#include <Ambrel/Strings.h>
#include <Ambrel/UserDefaults.h>

#include <QSignalSpy>
#include <QtTest>

using namespace korvane;

namespace {

const QString kSaveKey = QStringLiteral("kl_line_control_password");
const QString kPassword = QStringLiteral("Zebra-Lantern-42");

// A gate as the home screen makes it, counting its action's runs.
struct Gate {
    explicit Gate(const QString& digest)
    {
        registerLineControl();
        widget.reset(makeAuthorizeGate(kSaveKey, digest, [this] { ++actions; }));
        gate = qobject_cast<AuthorizeViewController*>(widget.get());
    }
    void confirm(const QString& text)
    {
        gate->inputTF()->setText(text);
        QTest::mouseClick(gate->confirmBtn(), Qt::LeftButton);
    }
    std::unique_ptr<QWidget> widget;
    AuthorizeViewController* gate = nullptr;
    int actions = 0;
};

} // namespace

class TestLineControlGate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(am::installLanguageTables("en"));
        // A settings file of this test's own: other tests of the run write theirs.
        QVERIFY(m_settings.isValid());
        am::UserDefaults::standard().setFileName(m_settings.filePath("UserDefaults.plist"));
    }
    void init();
    void rightAndWrongPasswords();
    void rememberedAcrossARestart();
    void unusableDigests_data();
    void unusableDigests();
    void typedTextIsNeverLogged();
    void sheetButtons();
    void sheetRefusesAnIncompleteTime();

private:
    QString m_digest;
    QTemporaryDir m_settings;
};

void TestLineControlGate::init()
{
    am::UserDefaults::standard().remove(kSaveKey);
    m_digest = am::md5(kPassword);
}

void TestLineControlGate::rightAndWrongPasswords()
{
    Gate g(m_digest);
    QVERIFY(g.gate);
    QCOMPARE(g.gate->inputTF()->echoMode(), QLineEdit::Password);
    QVERIFY(g.gate->wrongPWDLabel()->isHidden());
    QVERIFY(!g.gate->authorized());
    QCOMPARE(g.actions, 0);

    g.confirm("zebra-lantern-42");
    QVERIFY(!g.gate->authorized());
    QVERIFY(!g.gate->wrongPWDLabel()->isHidden());
    QCOMPARE(g.gate->wrongPWDLabel()->text(), am::localized("kl_line_control_password_wrong"));
    QCOMPARE(g.gate->inputTF()->text(), QStringLiteral("zebra-lantern-42")); // kept, right or wrong
    QCOMPARE(g.actions, 0);
    QVERIFY(!am::UserDefaults::standard().contains(kSaveKey));

    // Return in the field confirms too; every right confirmation runs the action.
    g.gate->inputTF()->setText(kPassword);
    QTest::keyClick(g.gate->inputTF(), Qt::Key_Return);
    QVERIFY(g.gate->authorized());
    QVERIFY(g.gate->wrongPWDLabel()->isHidden());
    QCOMPARE(g.actions, 1);
    QCOMPARE(am::UserDefaults::standard().value(kSaveKey).toString(), m_digest);
    g.confirm(kPassword);
    QCOMPARE(g.actions, 2);

    // A wrong confirmation closes the gate but keeps what is remembered.
    g.confirm("");
    QVERIFY(!g.gate->authorized());
    QVERIFY(!g.gate->wrongPWDLabel()->isHidden());
    QCOMPARE(am::UserDefaults::standard().value(kSaveKey).toString(), m_digest);
    QCOMPARE(g.actions, 2);
}

void TestLineControlGate::rememberedAcrossARestart()
{
    {
        Gate g(m_digest);
        g.confirm(kPassword);
        QCOMPARE(g.actions, 1);
    }
    // A new gate (as after a restart) opens by itself, once, with nothing typed.
    {
        Gate g(m_digest);
        QVERIFY(g.gate->authorized());
        QCOMPARE(g.actions, 1);
        QVERIFY(g.gate->wrongPWDLabel()->isHidden());
    }
    // The configured password changed since: the gate starts closed.
    {
        Gate g(am::md5("another password"));
        QVERIFY(!g.gate->authorized());
        QCOMPARE(g.actions, 0);
    }
    // The home screen passes the setting trimmed and in lower case: an upper-case
    // setting still works.
    am::UserDefaults::standard().setValue(AppSettings::lineControlPasswordDigestKey, " " + m_digest.toUpper() + " ");
    QCOMPARE(AppSettings::lineControlPasswordDigest(), m_digest);
    am::UserDefaults::standard().remove(AppSettings::lineControlPasswordDigestKey);
}

void TestLineControlGate::unusableDigests_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("stored");
    QTest::newRow("both empty") << "" << "";
    QTest::newRow("configured empty, md5 of empty typed") << "" << am::md5("");
    QTest::newRow("not hexadecimal") << QString(32, 'z') << QString(32, 'z');
    QTest::newRow("too short") << "d41d8cd98f00b204e9800998ecf8427" << "d41d8cd98f00b204e9800998ecf8427";
}

void TestLineControlGate::unusableDigests()
{
    QFETCH(QString, configured);
    QFETCH(QString, stored);
    am::UserDefaults::standard().setValue(kSaveKey, stored);
    Gate g(configured);
    QVERIFY(!g.gate->authorized());
    for (const QString& typed : {QString(), kPassword}) {
        g.confirm(typed);
        QVERIFY(!g.gate->authorized());
        QVERIFY(!g.gate->wrongPWDLabel()->isHidden());
        QCOMPARE(g.gate->wrongPWDLabel()->text(), am::localized("kl_line_control_password_unset"));
    }
    QCOMPARE(g.actions, 0);
}

void TestLineControlGate::typedTextIsNeverLogged()
{
    QStringList log;
    const int destination = am::log().addDestination([&](const am::LogRecord& r) { log << r.message; });
    {
        Gate g(m_digest);
        g.confirm("wrong-" + kPassword);
        g.confirm(kPassword);
    }
    am::log().removeDestination(destination);
    QVERIFY(log.contains("Authorized: true"));
    for (const QString& line : log)
        QVERIFY2(!line.contains(kPassword, Qt::CaseInsensitive), qPrintable(line));
    // Only the digest is remembered.
    for (const QString& key : am::UserDefaults::standard().keys())
        QVERIFY(!am::UserDefaults::standard().value(key).toString().contains(kPassword));
}

void TestLineControlGate::sheetButtons()
{
    QWidget screen;
    screen.show();
    const TimerSetting window(QTime(8, 30), QTime(17, 45, 10));
    struct Case {
        const char* button;
        std::optional<std::optional<TimerSetting>> emitted;
    };
    for (const Case& c : {Case{"open", std::optional<TimerSetting>(window)}, Case{"close", std::optional<TimerSetting>()},
                          Case{"cancel", std::nullopt}}) {
        auto* sheet = new TimerSettingViewController(window, &screen);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->startView()->getTimerString(), QStringLiteral("08:30:00"));
        QCOMPARE(sheet->stopView()->getTimerString(), QStringLiteral("17:45:10"));
        QList<std::optional<TimerSetting>> seen;
        connect(sheet, &TimerSettingViewController::timer, this,
                [&](const std::optional<TimerSetting>& t) { seen << t; });
        sheet->open();
        QVERIFY(sheet->isVisible());
        QPointer<TimerSettingViewController> alive(sheet);
        QPushButton* button = QByteArray(c.button) == "open"    ? sheet->openBtn()
                              : QByteArray(c.button) == "close" ? sheet->closeBtn()
                                                                : sheet->cancelBtn();
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY2(!alive, c.button); // every button closes the sheet
        QCOMPARE(seen.size(), c.emitted ? 1 : 0);
        if (c.emitted)
            QCOMPARE(seen.first(), *c.emitted);
    }

    // Made with none: the entries keep their own start (00:00:00); a window across midnight
    // and start == stop are emitted as they are.
    TimerSettingViewController sheet(std::nullopt, &screen);
    QCOMPARE(sheet.startView()->getTimerString(), QStringLiteral("00:00:00"));
    sheet.startView()->setTimerWithString("22:00:00");
    sheet.stopView()->setTimerWithString("02:00:00");
    QSignalSpy emitted(&sheet, &TimerSettingViewController::timer);
    sheet.open();
    sheet.openBtn()->click();
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(qvariant_cast<std::optional<TimerSetting>>(emitted.first().at(0)),
             TimerSetting(QTime(22, 0), QTime(2, 0)));
}

void TestLineControlGate::sheetRefusesAnIncompleteTime()
{
    QWidget screen;
    screen.show();
    TimerSettingViewController sheet(TimerSetting(QTime(8, 0), QTime(9, 0)), &screen);
    QSignalSpy emitted(&sheet, &TimerSettingViewController::timer);
    sheet.open();
    QVERIFY(sheet.incompleteLabel()->isHidden());

    // Hours 24 to 29 can be typed, a digit field can be emptied: neither is a time of day.
    sheet.stopView()->TextH0()->setText("9");
    sheet.stopView()->TextH1()->setText("2");
    sheet.openBtn()->click();
    QVERIFY(sheet.isVisible());
    QCOMPARE(emitted.count(), 0);
    QVERIFY(!sheet.incompleteLabel()->isHidden());
    QVERIFY(sheet.incompleteLabel()->text().contains(am::localized("kl_timer_stop")));

    sheet.stopView()->setTimerWithString("19:00:00");
    sheet.startView()->TextM0()->clear();
    sheet.openBtn()->click();
    QVERIFY(sheet.isVisible());
    QCOMPARE(emitted.count(), 0);
    QVERIFY(sheet.incompleteLabel()->text().contains(am::localized("kl_timer_start")));

    sheet.startView()->setTimerWithString("08:00:00");
    sheet.openBtn()->click();
    QCOMPARE(emitted.count(), 1);
    QVERIFY(!sheet.isVisible());
}

QTEST_MAIN(TestLineControlGate)
#include "tst_linecontrol_gate.moc"
