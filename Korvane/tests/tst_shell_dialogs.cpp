// The legacy modal dialogs answer their buttons and close their own window, centred on
// the main window and never off-screen; the alert helpers show the right alert for each
// serial-port error; a screen opens in a window of its own centred on another.

#include "App/MainWindowContent.h"
#include "Util/DialogWindowController.h"
#include "Util/Utils+Extension.h"
#include "Util/Utils.h"
#include "Util/WindowPlacement.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace korvane;

namespace {

// Runs `step` on the open dialog as soon as the modal loop has started.
void whenOpen(std::function<void(DialogWindowController&)> step)
{
    // The shot is queued before the dialog is asked for and fires from the event loop that the
    // blocking call starts, so whenOpen has to come before showDialogWithType. The step is moved
    // into the lambda because whenOpen has returned by the time it runs.
    QTimer::singleShot(0, [step = std::move(step)] {
        auto controller = Utils::shareInstance()->dialogWC();
        QVERIFY2(controller, "no dialog is open");
        // The modal loop can be turning before the window is up, so this keeps processing events
        // until it shows. A failure here returns from the lambda only, not from the test function.
        QTRY_VERIFY(controller->isVisible());
        step(*controller);
    });
}

// Callers use the result at once, so a wrong page aborts the run instead of yielding null. QVERIFY
// can't stand here, since it expands to a plain return and this function returns a value.
template <typename Page> Page* pageOf(DialogWindowController& controller)
{
    auto* page = qobject_cast<Page*>(controller.page());
    if (!page)
        qFatal("the dialog shows another page");
    return page;
}

// Turns the plain int of a data row back into an error; a number outside the enumeration ends up
// as sendFailed too.
spindra::SerialPortError serialError(int kind)
{
    switch (spindra::SerialPortError::Kind(kind)) {
    case spindra::SerialPortError::Kind::noPort: return spindra::SerialPortError::noPort();
    case spindra::SerialPortError::Kind::openFailed: return spindra::SerialPortError::openFailed();
    case spindra::SerialPortError::Kind::sendFailed: break;
    }
    return spindra::SerialPortError::sendFailed(nullptr);
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void informationClosesItselfOnOK();
    void blockFormAnswersAfterClosing_data();
    void blockFormAnswersAfterClosing();
    void inputWithOwnActionsReadsTheMaskedText();
    void targetGoneOnlyCloses();
    void escapeAnswersLikeCancel();
    void returnAnswersLikeOK_data();
    void returnAnswersLikeOK();
    void unknownTypeShowsNothing();
    void nestedDialogClosesOnlyItsOwnWindow();
    void placementOverTheMainWindow();
    void placementStaysOnScreen();
    void placementWithoutMainWindowUsesTheScreen();
    void messageAlignment();
    void standAloneConfirmationPage();
    void serialPortErrorsShowTheirAlert_data();
    void serialPortErrorsShowTheirAlert();
    void sendAndHandleErrorAnswers();
    void confirmAlertValues();
    void presentInNewWindowCentresOnTheGivenWindow();

private:
    // Made afresh for each test and owned here; setMainWindow gets only the raw pointer.
    std::unique_ptr<QMainWindow> m_window;
};

void DialogsTest::initTestCase()
{
    am::installLanguageTables(QStringLiteral("en"));
}

void DialogsTest::init()
{
    m_window = std::make_unique<QMainWindow>();
    m_window->setGeometry(10, 20, 700, 500);
    m_window->show();
    // The frame geometry that the placement tests read is dependable only once the window is
    // really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    setMainWindow(m_window.get());
}

void DialogsTest::cleanup()
{
    m_window.reset();
    // A dialog still current at this point would leak into the next test's steps, so it fails the
    // test that left it.
    QVERIFY(!Utils::shareInstance()->dialogWC());
}

void DialogsTest::informationClosesItselfOnOK()
{
    // A QPointer tells the two stages of the end apart: it stays set while the dialog is merely
    // closed and turns null once the object is destroyed.
    QPointer<DialogWindowController> seen;
    whenOpen([&seen](DialogWindowController& controller) {
        seen = &controller;
        auto* page = pageOf<DialogInfoViewController>(controller);
        QCOMPARE(page->info()->text(), QStringLiteral("Saved"));
        QCOMPARE(page->info()->textFormat(), Qt::PlainText);
        QCOMPARE(page->btnOK()->text(), am::localized(QStringLiteral("kl_confirm")));
        QCOMPARE(page->btnOK()->palette().color(QPalette::ButtonText), QColor(Qt::white));
        page->btnOK()->click();
    });
    Utils::shareInstance()->showDialogWithType(Utils::information, QStringLiteral("Saved"));
    // The call returns only once the dialog has closed.
    QVERIFY(seen);
    // Right after the call the dialog is hidden and no longer current, yet the object still
    // exists. It is deleted later from the event loop, which is why the last check has to wait.
    QVERIFY(!seen->isVisible());
    QVERIFY(!Utils::shareInstance()->dialogWC());
    QTRY_VERIFY(seen.isNull());
}

void DialogsTest::blockFormAnswersAfterClosing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("pressOK");
    QTest::newRow("information OK") << 1 << true;
    QTest::newRow("confirmation OK") << 3 << true;
    // This row also ties type 3 to the page with two buttons: if the information page came up, its
    // OK would be clicked and the answer would be true instead of false.
    QTest::newRow("confirmation cancel") << 3 << false;
}

void DialogsTest::blockFormAnswersAfterClosing()
{
    QFETCH(int, type);
    QFETCH(bool, pressOK);
    QPointer<DialogWindowController> shown;
    whenOpen([&](DialogWindowController& controller) {
        shown = &controller;
        QPushButton* button = nullptr;
        if (auto* ensure = qobject_cast<DialogEnsureViewController*>(controller.page())) {
            QCOMPARE(ensure->btnCancel()->text(), am::localized(QStringLiteral("kl_cancel")));
            button = pressOK ? ensure->btnOK() : ensure->btnCancel();
        } else {
            button = pageOf<DialogInfoViewController>(controller)->btnOK();
        }
        button->click();
    });
    // Starts empty, so a callback that never ran is not mistaken for one that answered false.
    std::optional<bool> answer;
    bool closedBeforeAnswer = false;
    Utils::shareInstance()->showDialogWithType(
        type, QStringLiteral("Delete?"), Utils::ClickAction([&](bool ok) {
            answer = ok;
            // Sampled inside the callback, because once showDialogWithType has returned the window
            // is closed whichever order was used. The dialog object must still be alive here for
            // the check to hold.
            closedBeforeAnswer = shown && !shown->isVisible() && !Utils::shareInstance()->dialogWC();
        }));
    QCOMPARE(answer, std::optional<bool>(pressOK));
    QVERIFY(closedBeforeAnswer);
}

void DialogsTest::inputWithOwnActionsReadsTheMaskedText()
{
    // Serves only as the target whose lifetime the two actions depend on; it outlives the call, so
    // the OK action is allowed to run.
    QObject screen;
    QString typed;
    bool cancelled = false;
    whenOpen([](DialogWindowController& controller) {
        auto* page = pageOf<DialogInputViewController>(controller);
        QVERIFY(page->inputField()->text().isEmpty());
        QCOMPARE(page->inputField()->echoMode(), QLineEdit::Password);
        QCOMPARE(page->inputField()->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(page->info()->text(), am::localized(QStringLiteral("kl_psd")));
        QTest::keyClicks(page->inputField(), QStringLiteral("secret-42"));
        page->btnOK()->click();
    });
    Utils* utils = Utils::shareInstance();
    utils->showDialogWithType(
        Utils::textInput, am::localized(QStringLiteral("kl_psd")), &screen,
        [&typed, utils] {
            // With actions of its own the caller also ends the dialog. The text is read first,
            // because after clickToOK there is no current dialog left to ask, and without
            // clickToOK the modal loop would go on.
            typed = utils->dialogWC()->getInput();
            utils->clickToOK();
        },
        [&cancelled, utils] {
            cancelled = true;
            utils->clickToCancel();
        });
    QCOMPARE(typed, QStringLiteral("secret-42"));
    QVERIFY(!cancelled);
}

void DialogsTest::targetGoneOnlyCloses()
{
    auto screen = std::make_unique<QObject>();
    bool ran = false;
    whenOpen([&screen](DialogWindowController& controller) {
        screen.reset(); // the screen went away while its dialog was open
        pageOf<DialogEnsureViewController>(controller)->btnOK()->click();
    });
    // The action only records that it ran and never closes anything, so the mere return of this
    // call shows that the dialog closes by itself when its target has gone.
    Utils::shareInstance()->showDialogWithType(Utils::confirmation, QStringLiteral("Clear the list?"),
                                               screen.get(), [&ran] { ran = true; });
    QVERIFY(!ran);
    QVERIFY(!Utils::shareInstance()->dialogWC());
}

void DialogsTest::escapeAnswersLikeCancel()
{
    whenOpen([](DialogWindowController& controller) { QTest::keyClick(&controller, Qt::Key_Escape); });
    std::optional<bool> answer;
    Utils::shareInstance()->showDialogWithType(Utils::confirmation, QStringLiteral("Go?"),
                                               Utils::ClickAction([&answer](bool ok) { answer = ok; }));
    // Escape has to go through the callback with false; a window that just closed would leave the
    // optional empty.
    QCOMPARE(answer, std::optional<bool>(false));
}

void DialogsTest::returnAnswersLikeOK_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("information") << int(Utils::information);
    QTest::newRow("confirmation") << int(Utils::confirmation);
    QTest::newRow("input") << int(Utils::textInput);
}

void DialogsTest::returnAnswersLikeOK()
{
    QFETCH(int, type);
    bool closedByReturn = false;
    whenOpen([&closedByReturn](DialogWindowController& controller) {
        // Return may close and even destroy the dialog before the next statement looks at it, so
        // the reference alone could not be used there.
        QPointer<DialogWindowController> dialog(&controller);
        // Sent to the widget holding the focus, as real typing would be, and to the window itself
        // when nothing has it.
        QTest::keyClick(controller.focusWidget() ? controller.focusWidget() : &controller, Qt::Key_Return);
        closedByReturn = !dialog || !dialog->isVisible();
        // Left open by Return: ended here, so that the test fails rather than waits.
        if (dialog && dialog->isVisible())
            Utils::shareInstance()->clickToCancel();
    });
    std::optional<bool> answer;
    Utils::shareInstance()->showDialogWithType(type, QStringLiteral("Go?"),
                                               Utils::ClickAction([&answer](bool ok) { answer = ok; }));
    QVERIFY(closedByReturn);
    QCOMPARE(answer, std::optional<bool>(true));
}

void DialogsTest::unknownTypeShowsNothing()
{
    // Returns at once instead of running a window that no button could close.
    std::optional<bool> answer;
    Utils::shareInstance()->showDialogWithType(7, QStringLiteral("?"),
                                               Utils::ClickAction([&answer](bool ok) { answer = ok; }));
    // Empty, not false: an unknown type is not reported as a cancelled dialog.
    QVERIFY(!answer);
    QVERIFY(!Utils::shareInstance()->dialogWC());
}

void DialogsTest::nestedDialogClosesOnlyItsOwnWindow()
{
    // The first dialog's OK opens a second one before the first has closed (as a refused
    // password does): the second's OK closes the second only, and the first caller's
    // clickToOK then closes the first.
    Utils* utils = Utils::shareInstance();
    QPointer<DialogWindowController> outer;
    bool outerOpenAfterInner = false;
    whenOpen([&outer](DialogWindowController& controller) {
        outer = &controller;
        pageOf<DialogInputViewController>(controller)->btnOK()->click();
    });
    // A null target does not suppress the action, unlike a target that was destroyed while the
    // dialog was open.
    utils->showDialogWithType(Utils::textInput, QStringLiteral("Password"), nullptr, [&] {
        // Queued from within the outer OK action, so it fires in the inner dialog's loop, when
        // dialogWC() already gives the inner dialog.
        whenOpen(
            [](DialogWindowController& inner) { pageOf<DialogInfoViewController>(inner)->btnOK()->click(); });
        utils->showDialogWithType(Utils::information, QStringLiteral("Too short"), Utils::ClickAction());
        // Once the inner dialog has ended, the outer one must be current again, since the
        // clickToOK that follows is meant for it.
        outerOpenAfterInner = outer && outer->isVisible() && utils->dialogWC().get() == outer.data();
        utils->clickToOK();
    });
    QVERIFY(outerOpenAfterInner);
    // Either state is accepted, as the outer dialog may be hidden or already deleted by now.
    QVERIFY(!outer || !outer->isVisible());
}

// Checks the area, then the bare arithmetic, then a real dialog. In the arithmetic case x is 286 +
// (814 - 400) / 2 = 493 and y is 100 + (700 - 200) / 2 = 350; the empty screen rectangle leaves
// that result unclamped.
void DialogsTest::placementOverTheMainWindow()
{
    // The dialog centres on the main window to the right of the 186-pixel menu column.
    const QRect area = Utils::dialogArea();
    // The column is added to x and taken off the width, so the right edge stays put: a frame at x
    // 10 and 700 wide gives an area at x 196, 514 wide.
    QCOMPARE(area, QRect(m_window->frameGeometry().x() + 186, m_window->frameGeometry().y(),
                         m_window->frameGeometry().width() - 186, m_window->frameGeometry().height()));
    // A key window at (100, 100, 1000, 700) gives the area (286, 100, 814, 700).
    QCOMPARE(DialogWindowController::placement(QRect(286, 100, 814, 700), QSize(400, 200), QRect()),
             QRect(493, 350, 400, 200));

    QPoint shownAt;
    whenOpen([&shownAt](DialogWindowController& controller) {
        shownAt = controller.pos();
        pageOf<DialogInfoViewController>(controller)->btnOK()->click();
    });
    Utils::shareInstance()->showDialogWithType(Utils::information, QStringLiteral("Hi"));
    QCOMPARE(shownAt, centredOrigin(area, DialogWindowController::kSize));
}

void DialogsTest::placementStaysOnScreen()
{
    // QRect::right() is the last pixel inside, x + width - 1, so a 400-pixel dialog flush with the
    // edge starts at right - 399. On a screen covering 0 to 1919 that is 1520. The same holds for
    // the bottom with 200 and 199.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A main window hanging off the bottom-right corner.
    QCOMPARE(DialogWindowController::placement(QRect(screen.right() - 100, screen.bottom() - 50, 900, 700),
                                               QSize(400, 200), screen),
             QRect(screen.right() - 399, screen.bottom() - 199, 400, 200));
    // ...and off the top-left one.
    QCOMPARE(
        DialogWindowController::placement(QRect(-2000, -1500, 300, 200), QSize(400, 200), screen).topLeft(),
        screen.topLeft());
}

void DialogsTest::placementWithoutMainWindowUsesTheScreen()
{
    // Destroying the window is enough for the fallback, with no call to setMainWindow(nullptr).
    // The reset in cleanup then finds an empty pointer and does nothing.
    m_window.reset();
    QCOMPARE(Utils::dialogArea(), QGuiApplication::primaryScreen()->availableGeometry());
}

void DialogsTest::messageAlignment()
{
    DialogInfoViewController info;
    info.setInfoString(QStringLiteral("Saved."));
    QVERIFY(info.info()->alignment() & Qt::AlignHCenter);
    info.setInfoString(QStringLiteral("First line\nsecond line"));
    QVERIFY(info.info()->alignment() & Qt::AlignLeading);
    // Four runs of 40 letters and a space make 164 characters without a line feed, so only the
    // measured width can switch the alignment.
    info.setInfoString(QString(40, QLatin1Char('x')).append(QLatin1Char(' ')).repeated(4));
    QVERIFY(info.info()->alignment() & Qt::AlignLeading); // wraps within 320 pixels
    // Follows a leading-aligned text on purpose: the alignment is worked out anew for each string,
    // and empty text goes back to the centre.
    info.setInfoString(QString());
    QVERIFY(info.info()->alignment() & Qt::AlignHCenter);

    DialogEnsureViewController ensure;
    ensure.setInfoString(QString(40, QLatin1Char('x')).append(QLatin1Char(' ')).repeated(4));
    QVERIFY(ensure.info()->alignment() & Qt::AlignHCenter); // only a line feed counts here
    ensure.setInfoString(QStringLiteral("a\nb"));
    QVERIFY(ensure.info()->alignment() & Qt::AlignLeading);
}

void DialogsTest::standAloneConfirmationPage()
{
    std::optional<bool> answer;
    auto* page = new DialogEnsureViewController(QStringLiteral("Delete the union?"),
                                                [&answer](bool ok) { answer = ok; });
    // The page has no parent to delete it, so closing has to; the last wait on `watched` relies on
    // this.
    page->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DialogEnsureViewController> watched = page;
    QSignalSpy dismissed(page, &DialogEnsureViewController::dismissed);
    page->show();
    // No modal loop runs here. The click delivers the answer and the signal directly, so both are
    // checked straight away, while the deletion is waited for.
    page->btnCancel()->click();
    QCOMPARE(answer, std::optional<bool>(false));
    QCOMPARE(dismissed.count(), 1);
    QTRY_VERIFY(watched.isNull());

    // Without a block the buttons do nothing.
    DialogEnsureViewController silent(QStringLiteral("?"), {});
    silent.show();
    silent.btnOK()->click();
    QVERIFY(silent.isVisible());
}

void DialogsTest::serialPortErrorsShowTheirAlert_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("titleKey");
    QTest::newRow("noPort") << int(spindra::SerialPortError::Kind::noPort) << "kl_select_port";
    QTest::newRow("openFailed") << int(spindra::SerialPortError::Kind::openFailed) << "kl_connect_failed";
    QTest::newRow("sendFailed") << int(spindra::SerialPortError::Kind::sendFailed) << "kl_operation_failed";
}

void DialogsTest::serialPortErrorsShowTheirAlert()
{
    QFETCH(int, failure);
    QFETCH(QString, titleKey);
    // The call must not block: the box is looked up right after it as a child of the window, which
    // also means the window destroys it in cleanup.
    handleSerialPortError(serialError(failure), m_window.get());
    const QList<QMessageBox*> boxes = m_window->findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->text(), am::localized(titleKey));
    QCOMPARE(boxes.first()->icon(), QMessageBox::Warning);
    QCOMPARE(boxes.first()->buttons().size(), 1);
    QCOMPARE(boxes.first()->buttons().first()->text(), am::localized(QStringLiteral("kl_confirm")));

    // Without a window nothing is shown.
    handleSerialPortError(serialError(failure), nullptr);
    QCOMPARE(m_window->findChildren<QMessageBox*>().size(), 1);
}

void DialogsTest::sendAndHandleErrorAnswers()
{
    QStringList errors;
    const int destination = am::log().addDestination(
        [&errors](const am::LogRecord& record) { errors << record.message; }, am::LogLevel::Error);

    QVERIFY(sendAndHandleError(m_window.get(), [] {}));
    QVERIFY(m_window->findChildren<QMessageBox*>().isEmpty());

    // No port is the select-port alert, as handleSerialPortError shows it.
    QVERIFY(!sendAndHandleError(m_window.get(),
                                                 [] { throw spindra::SerialPortError::noPort(); }));
    QList<QMessageBox*> boxes = m_window->findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->text(), am::localized(QStringLiteral("kl_select_port")));
    // Deleted at once rather than later, so that the next search for boxes sees only what the
    // following call adds.
    delete boxes.first();

    // An exception that is not a serial-port error is caught as well: the result is false and it
    // is logged, but no alert appears.
    QVERIFY(!sendAndHandleError(m_window.get(), [] { throw std::runtime_error("other"); }));
    QVERIFY(m_window->findChildren<QMessageBox*>().isEmpty());
    // Exactly one record, so neither the successful call nor the noPort one logs at error level.
    // The prefix is compared letter for letter with the helper's text.
    QCOMPARE(errors, QStringList{QStringLiteral("Imposible: other")});
    am::log().removeDestination(destination);
}

void DialogsTest::confirmAlertValues()
{
    QCOMPARE(confirmOperateTitle(), am::localized(QStringLiteral("kl_confirm_operate")));
    QCOMPARE(confirmCancelButtons(), (QStringList{am::localized(QStringLiteral("kl_confirm")),
                                                  am::localized(QStringLiteral("kl_cancel"))}));
    std::optional<int> pressed;
    showConfirmAlert(m_window.get(), confirmOperateTitle(), confirmCancelButtons(),
                     [&pressed](int i) { pressed = i; });
    QMessageBox* box = m_window->findChild<QMessageBox*>();
    QVERIFY(box);
    QCOMPARE(box->icon(), QMessageBox::Information);
    QCOMPARE(box->buttons().size(), 2);
    // The button is found by its text, so the test does not depend on the order in which the box
    // lists its buttons.
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == am::localized(QStringLiteral("kl_cancel")))
            button->click();
    }
    // The callback receives the position in the list of titles, confirm being 0 and cancel 1, and
    // not a QMessageBox button code.
    QCOMPARE(pressed, std::optional<int>(1));
}

void DialogsTest::presentInNewWindowCentresOnTheGivenWindow()
{
    QWidget anchor;
    anchor.setGeometry(300, 250, 400, 300); // middle at (500, 400)
    anchor.show();
    // Created without a parent and never deleted here: once presented, it has to be destroyed by
    // its own closing, as the end of the test checks.
    auto* screen = new QLabel(QStringLiteral("union"));
    screen->resize(400, 300);
    QPointer<QLabel> watched = screen;
    presentInNewWindow(screen, &anchor);
    QVERIFY(screen->isWindow());
    // Frame middle on frame middle (the platform may draw a frame around both).
    const QRect anchorFrame = anchor.frameGeometry();
    // QRect::center() is avoided because it halves left + right, which for this anchor gives (499,
    // 399) instead of (500, 400).
    const QPoint middle(anchorFrame.x() + anchorFrame.width() / 2,
                        anchorFrame.y() + anchorFrame.height() / 2);
    QCOMPARE(middle, QPoint(500, 400));
    const QSize size = screen->frameGeometry().size();
    // Without a frame the 400 by 300 screen lands at (500 - 200, 400 - 150) = (300, 250), exactly
    // over the anchor.
    QCOMPARE(screen->frameGeometry().topLeft(), middle - QPoint(size.width() / 2, size.height() / 2));
    screen->close();
    QTRY_VERIFY(watched.isNull());
}

// Supplies main() with an application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(DialogsTest)
#include "tst_shell_dialogs.moc"
