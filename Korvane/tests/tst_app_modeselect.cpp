// The connect tab's mode-select view reports its four buttons (0 help, 1 access point,
// 2 network, 3 forgotten Wi-Fi) and does nothing without a listener; it and the help view
// show their keys' texts in the language installed when they are made.

#include "Modules/Connect/DeviceModeSelectView.h"

#include <Ambrel/Localized.h>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace korvane;

class ModeSelectTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsReportTheirNumbers()
    {
        DeviceModeSelectView view;
        // No listener: pressing a button does nothing.
        view.forgetBtn()->click();
        QList<qint64> pressed;
        view.btnAction = [&pressed](qint64 button) { pressed << button; };
        view.helpBtn()->click();
        view.localBtn()->click();
        view.netBtn()->click();
        view.forgetBtn()->click();
        QCOMPARE(pressed, (QList<qint64>{0, 1, 2, 3}));
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Arabic") << "ar";
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(am::installLanguageTables(language));
        DeviceModeSelectView view;
        QCOMPARE(view.titleLabel()->text(), am::localized(QStringLiteral("kl_conn_tip")));
        QVERIFY(view.titleLabel()->text() != QStringLiteral("kl_conn_tip"));
        QCOMPARE(view.helpBtn()->text(), am::localized(QStringLiteral("kl_help")));
        QCOMPARE(view.localTitle()->text(), am::localized(QStringLiteral("kl_device_is_ap")));
        QCOMPARE(view.netTip()->text(), am::localized(QStringLiteral("kl_device_is_sta_des")));
        QCOMPARE(view.forgetBtn()->text(), am::localized(QStringLiteral("kl_forget_wifi")));
        QCOMPARE(view.titleLabel()->textFormat(), Qt::PlainText);

        DeviceIntroView intro;
        QCOMPARE(intro.titleLabel()->text(), am::localized(QStringLiteral("kl_help_title")));
        QCOMPARE(intro.tipLabel1()->text(), am::localized(QStringLiteral("kl_help_ap_btn")));
        QCOMPARE(intro.tipLabel4()->text(), am::localized(QStringLiteral("kl_help_pair_btn")));
    }
};

QTEST_MAIN(ModeSelectTest)
#include "tst_app_modeselect.moc"
