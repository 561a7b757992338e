// The interface language: codes and types, the choice at start from the stored list or
// the system's languages, and the switch from the picker, which stores the choice,
// shows the new texts, lays Arabic out right to left and rebuilds the main window's
// content (a stand-in home screen here), whatever window is active.

#include "App/Language.h"
#include "App/MainWindowContent.h"
#include "Util/DialogWindowController.h"
#include "Util/Utils.h"

#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/UserDefaults.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace korvane;

namespace {

// A home screen as the real one starts: its menu titles given by key.
QWidget* makeStandInHome()
{
    // Made without a parent, since QMainWindow::setCentralWidget() takes ownership of the widget
    // it is given.
    auto* home = new QWidget;
    home->setObjectName(QStringLiteral("standInHome"));
    auto* title = new QLabel(home);
    title->setObjectName(QStringLiteral("menuTitle"));
    // The label is given a key, not a text, so what it shows depends on the language tables
    // installed. That lets a test tell a home built in one language from a home built in another.
    am::setInternationalKey(title, QStringLiteral("kl_playlist"));
    return home;
}

QString menuTitle(QMainWindow& window)
{
    // Looks the label up in whatever central widget the window has now, so the same call reads the
    // rebuilt home after a switch. The window must already have a central widget; a missing label
    // gives an empty string.
    auto* label = window.centralWidget()->findChild<QLabel*>(QStringLiteral("menuTitle"));
    return label ? label->text() : QString();
}

// pickLanguage() takes a position in the picker, while the tests name languages by type, so they
// convert here. An absent type gives -1, which pickLanguage() answers with unchanged, so a test
// expecting a switch fails instead of picking some other language.
int pickerPosition(int type)
{
    const QList<LanguageEntry>& list = languagePickerList();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).type == type)
            return i;
    }
    return -1;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a test with
// data. The stored list, the installed tables and the main window outlive a single test, so these
// two slots keep the tests independent of their order.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typesAndCodes_data();
    void typesAndCodes();
    void storedChoice_data();
    void storedChoice();
    void systemLanguagesDecideWhenNothingIsStored();
    void switchRebuildsTheMainWindowContent();
    void switchPersistsAcrossARestart();
    void arabicIsRightToLeft();
    void pickingTheCurrentLanguageOrOutOfRangeDoesNothing();
    void runningWorkAsksFirst();
    void runningWorkUsesTheLegacyConfirmation();

private:
    std::unique_ptr<QMainWindow> m_window;
};

void LanguageTest::init()
{
    // currentLanguage() follows the stored list, so a choice left by an earlier run would decide
    // the tests that expect the system's language.
    am::UserDefaults::standard().remove(Language::storageKey);
    // runningWorkAsksFirst() sets a callback that holds a reference to one of its local variables.
    // Clearing it here keeps later tests from calling it and lets
    // runningWorkUsesTheLegacyConfirmation() reach the dialog.
    setLanguageSwitchConfirmation({});
    m_window = std::make_unique<QMainWindow>();
    m_window->resize(600, 400);
    setMainWindow(m_window.get());
    setHomeScreenFactory(makeStandInHome);
    m_window->setCentralWidget(makeStandInHome());
    m_window->show();
}

void LanguageTest::cleanup()
{
    m_window.reset();
    setHomeScreenFactory({});
    am::UserDefaults::standard().remove(Language::storageKey);
    // The stored list has to be removed first: installAtStart() reads it, and would otherwise
    // install the finished test's language again instead of the system's.
    Language::installAtStart();
}

void LanguageTest::typesAndCodes_data()
{
    // The code is what is stored and compared, the table is the tag of the installed texts. They
    // differ where the code has a hyphen: pt-PT becomes pt_PT and zh-Hans becomes zh_Hans. Type 5
    // has no row, because it belongs to no language.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("table");
    QTest::newRow("en") << 1 << "en"
                        << "en";
    QTest::newRow("ar") << 2 << "ar"
                        << "ar";
    QTest::newRow("ja") << 3 << "ja"
                        << "ja";
    QTest::newRow("de") << 4 << "de"
                        << "de";
    QTest::newRow("ru") << 6 << "ru"
                        << "ru";
    QTest::newRow("es") << 7 << "es"
                        << "es";
    QTest::newRow("fr") << 8 << "fr"
                        << "fr";
    QTest::newRow("pt-PT") << 9 << "pt-PT"
                           << "pt_PT";
    QTest::newRow("zh-Hans") << 10 << "zh-Hans"
                             << "zh_Hans";
    QTest::newRow("zh-Hant") << 11 << "zh-Hant"
                             << "zh_Hant";
}

void LanguageTest::typesAndCodes()
{
    QFETCH(int, type);
    QFETCH(QString, code);
    QFETCH(QString, table);
    QCOMPARE(Language::lanStringFromType(type), code);
    QCOMPARE(Language::lanTypeFromString(code), type);
    QCOMPARE(Language::tableTagFromCode(code), table);
    // A language that can be chosen but has no table of texts would fail here.
    QVERIFY(am::availableLanguageTables().contains(table));
    // The picker offers every language once.
    QVERIFY(pickerPosition(type) >= 0);

    // Numbers without a language, be it the gap at 5 or 42 past the end, fall back to English, and
    // so does an unknown code, whose type is 1.
    QCOMPARE(Language::lanStringFromType(5), QStringLiteral("en"));
    QCOMPARE(Language::lanStringFromType(42), QStringLiteral("en"));
    QCOMPARE(Language::lanTypeFromString(QStringLiteral("xx")), 1);
}

void LanguageTest::storedChoice_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("code");
    // A region after the script is dropped, so zh-Hans-CN gives zh-Hans; the second entry, en,
    // plays no part.
    QTest::newRow("zh-Hans-CN then en") << QStringList{"zh-Hans-CN", "en"} << "zh-Hans";
    QTest::newRow("zh-Hant-TW") << QStringList{"zh-Hant-TW"} << "zh-Hant";
    // Portuguese is matched for Portugal alone: Brazil's goes to English, not to pt-PT.
    QTest::newRow("pt-BR is not spoken") << QStringList{"pt-BR"} << "en";
    QTest::newRow("pt-PT") << QStringList{"pt-PT"} << "pt-PT";
    QTest::newRow("pt-Latn-PT") << QStringList{"pt-Latn-PT"} << "pt-PT";
    QTest::newRow("de-CH") << QStringList{"de-CH"} << "de";
    // ko has no match, and the de behind it is not tried, so the answer is English.
    QTest::newRow("only the first counts") << QStringList{"ko", "de"} << "en";
    // Covers two things at once: the underscore form is accepted, and the region TW stands in for
    // the missing script.
    QTest::newRow("zh_TW") << QStringList{"zh_TW"} << "zh-Hant";
    QTest::newRow("ar") << QStringList{"ar"} << "ar";
}

void LanguageTest::storedChoice()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, code);
    am::UserDefaults::standard().setValue(Language::storageKey, stored);
    // Nothing is installed between the write and this read, so the answer must come from the
    // stored list, not from the tables on display.
    QCOMPARE(Language::currentLanguageString(), code);
    QCOMPARE(Language::currentLanguage(), Language::lanTypeFromString(code));
}

void LanguageTest::systemLanguagesDecideWhenNothingIsStored()
{
    // main() made the system prefer Portuguese (Portugal), which Qt writes "pt-Latn-PT".
    QVERIFY(!am::UserDefaults::standard().contains(Language::storageKey));
    QCOMPARE(Language::currentLanguageString(), QStringLiteral("pt-PT"));
    QCOMPARE(Language::currentLanguage(), 9);
    // ...and what the interface shows agrees.
    Language::installAtStart();
    QCOMPARE(am::installedLanguageTag(), QStringLiteral("pt_PT"));
}

void LanguageTest::switchRebuildsTheMainWindowContent()
{
    // The system language in this run is Portuguese, so English has to be stored and installed to
    // give a known starting point.
    am::UserDefaults::standard().setValue(Language::storageKey, QStringList{QStringLiteral("en")});
    Language::installAtStart();
    // The home made in init() was built before the English tables were installed, so a new one is
    // needed for its title to be English.
    m_window->setCentralWidget(makeStandInHome());
    const QString english = menuTitle(*m_window);
    QCOMPARE(english, am::localized(QStringLiteral("kl_playlist")));

    // Another window is the active one: the switch still rebuilds the main window.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);

    // A QPointer turns null when its widget is destroyed, which is how the test sees that the old
    // home is released.
    QPointer<QWidget> oldHome = m_window->centralWidget();
    QCOMPARE(pickLanguage(pickerPosition(4)), LanguageSwitchResult::switched);
    QVERIFY(m_window->centralWidget() != oldHome);
    QCOMPARE(m_window->centralWidget()->objectName(), QStringLiteral("standInHome"));
    // The new home is in place as soon as pickLanguage() returns, but the old one may go later,
    // from the event loop, so this check waits.
    QTRY_VERIFY(oldHome.isNull());
    QCOMPARE(am::installedLanguageTag(), QStringLiteral("de"));
    QCOMPARE(menuTitle(*m_window), am::localized(QStringLiteral("kl_playlist")));
    // Without this the comparison above would also hold if neither the tables nor the title had
    // changed.
    QVERIFY(menuTitle(*m_window) != english);
    QCOMPARE(Language::currentLanguage(), 4);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void LanguageTest::switchPersistsAcrossARestart()
{
    QCOMPARE(pickLanguage(pickerPosition(3)), LanguageSwitchResult::switched);
    am::UserDefaults::standard().reload(); // the store read again from its file
    QCOMPARE(am::UserDefaults::standard().value(Language::storageKey).toStringList(), QStringList{"ja"});
    // Stands in for a new process. Without it the tables left by pickLanguage() would still be
    // Japanese, and the checks below would pass even if installAtStart() did nothing.
    am::installLanguageTables(QStringLiteral("en"));
    Language::installAtStart();
    QCOMPARE(am::installedLanguageTag(), QStringLiteral("ja"));
    QCOMPARE(Language::currentLanguageString(), QStringLiteral("ja"));
}

void LanguageTest::arabicIsRightToLeft()
{
    QCOMPARE(pickLanguage(pickerPosition(2)), LanguageSwitchResult::switched);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_window->centralWidget()->layoutDirection(), Qt::RightToLeft);
    // Going back to English shows that the direction is set on each switch and does not stay right
    // to left.
    QCOMPARE(pickLanguage(pickerPosition(1)), LanguageSwitchResult::switched);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void LanguageTest::pickingTheCurrentLanguageOrOutOfRangeDoesNothing()
{
    // Only the store is changed, no table is installed: what counts as the current language is the
    // stored choice.
    am::UserDefaults::standard().setValue(Language::storageKey, QStringList{QStringLiteral("de")});
    QWidget* home = m_window->centralWidget();
    QCOMPARE(pickLanguage(pickerPosition(4)), LanguageSwitchResult::unchanged);
    // Valid positions run from 0 to size - 1, so -1 and size are the nearest ones outside.
    QCOMPARE(pickLanguage(-1), LanguageSwitchResult::unchanged);
    QCOMPARE(pickLanguage(int(languagePickerList().size())), LanguageSwitchResult::unchanged);
    QCOMPARE(m_window->centralWidget(), home);
    QCOMPARE(Language::currentLanguageString(), QStringLiteral("de"));
}

void LanguageTest::runningWorkAsksFirst()
{
    am::UserDefaults::standard().setValue(Language::storageKey, QStringList{QStringLiteral("en")});
    auto upload = std::make_unique<QObject>();
    bool uploading = true;
    // The check reads the flag through a reference, so changing uploading later changes the answer
    // of the next pick. The check is tied to the upload object, whose end is tested below.
    addRunningWorkCheck(upload.get(), [&uploading] { return uploading; });
    int asked = 0;
    setLanguageSwitchConfirmation([&asked] {
        ++asked;
        return false;
    });

    QWidget* home = m_window->centralWidget();
    QCOMPARE(pickLanguage(pickerPosition(8)), LanguageSwitchResult::declined);
    QCOMPARE(asked, 1);
    QCOMPARE(m_window->centralWidget(), home);
    QCOMPARE(Language::currentLanguageString(), QStringLiteral("en"));

    uploading = false; // finished: no question
    QCOMPARE(pickLanguage(pickerPosition(8)), LanguageSwitchResult::switched);
    QCOMPARE(asked, 1);

    // Set back to true so that only the removal of the check can make isWorkRunning() answer
    // false.
    uploading = true;
    upload.reset(); // its screen is gone: the check goes with it
    QVERIFY(!isWorkRunning());
}

void LanguageTest::runningWorkUsesTheLegacyConfirmation()
{
    am::UserDefaults::standard().setValue(Language::storageKey, QStringList{QStringLiteral("en")});
    QObject transcode;
    addRunningWorkCheck(&transcode, [] { return true; });
    // Fetched before the pick, because after the switch the same key gives the Russian text.
    const QString expected = am::localized(QStringLiteral("kl_language_switch_busy"));
    QString question;
    // pickLanguage() does not return until the dialog is answered, so the answer is queued
    // beforehand; the timer fires once the dialog is open and events are handled.
    QTimer::singleShot(0, [&question] {
        auto controller = Utils::shareInstance()->dialogWC();
        QVERIFY(controller);
        question = controller->page()->infoStr();
        auto* page = qobject_cast<DialogEnsureViewController*>(controller->page());
        QVERIFY(page);
        page->btnOK()->click();
    });
    QCOMPARE(pickLanguage(pickerPosition(6)), LanguageSwitchResult::switched);
    QCOMPARE(question, expected); // asked in the language shown until then
    // Rules out that both texts are just the bare key, which would make them equal without a
    // translation.
    QVERIFY(question != QStringLiteral("kl_language_switch_busy"));
    QCOMPARE(Language::currentLanguageString(), QStringLiteral("ru"));
}

int main(int argc, char** argv)
{
    // The system's preferred language for this run: Portuguese as spoken in Portugal.
    qunsetenv("LC_ALL");
    // LC_ALL and LC_MESSAGES outrank LANG, so they are cleared before it is set. The environment
    // has to be ready before QApplication exists, as Qt reads the system locale from it.
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "pt_PT.UTF-8");
    qputenv("LANGUAGE", "pt_PT");
    QApplication app(argc, argv);
    LanguageTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shell_language.moc"
