/*
 * Checks the alert, input, confirm and select dialogs through what a user would do: cases open
 * one, look it up, press its buttons and compare what the callback or future received. One shared
 * window acts as parent, either passed in or found by Dialog when null is given. The lookup takes
 * the first visible dialog of a type, so a dialog left open would disturb the next case; cleanup
 * therefore deletes leftovers and shows the window again after cases that hide it.
 */
#include "Parvel/ConfirmDialogController.h"
#include "Parvel/Dialog.h"
#include "Parvel/InputDialogViewController.h"
#include "Parvel/SelectDialogController.h"

#include "Ambrel/LocalizedKey.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using parvel::Dialog;

namespace {

// What a callback received, and how often.
template <typename T> struct Answers {
    // Kept as a list in order of arrival, so a second, unwanted answer shows up as well.
    QList<T> values;
    auto recorder()
    {
        // Captures this object by pointer: it must live as long as a dialog may still answer.
        return [this](T value) { values << value; };
    }
};

// Searches the whole subtree, so a dialog opened from an inner widget is found too. Closed dialogs
// that still wait for their deletion are passed over because they are hidden; null means that none
// is showing.
template <typename T> T* shown(QWidget* window)
{
    const auto found = window->findChildren<T*>();
    for (T* dialog : found) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Compares the raw button text, so a title with an ampersand has to be given in its doubled form.
// The first match wins, and an unknown title gives null.
QAbstractButton* buttonTitled(QMessageBox* box, const QString& title)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == title)
            return button;
    }
    return nullptr;
}

} // namespace

class TestDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void alertAnswersButtonIndex_data();
    void alertAnswersButtonIndex();
    void alertShowsOutsideTextPlainly();
    void alertWithoutWindow();
    void alertTakesItsWindowsPalette();

    void inputAnswers_data();
    void inputAnswers();
    void inputStyles_data();
    void inputStyles();
    void inputButtonTitles();
    void nothingShownWithoutPresenter();
    void passwordInputWithoutPresenter();
    void inputEcho_data();
    void inputEcho();

    void confirmAnswers();
    void confirmTitleDropsKey();

    void selectAnswersRow();
    void selectSize_data();
    void selectSize();
    void promiseSelect();

    void showStyleFromRaw();

private:
    // Made in initTestCase and released with the test object, which QTEST_MAIN destroys before the
    // application; a widget must not outlive that.
    std::unique_ptr<QWidget> m_window;
};

// The window has to be visible before any case runs: dialogs opened without a parent look for a
// visible one, and the popover checks need its place on the screen.
void TestDialog::initTestCase()
{
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(100, 100, 320, 200);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDialog::cleanup()
{
    // Nothing of one case may be found by the next.
    for (QDialog* dialog : m_window->findChildren<QDialog*>())
        delete dialog;
    // Dialogs that closed themselves are only marked for deletion. This carries it out now instead
    // of leaving it to the next case's event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Undoes the hide() of the cases that run without a presenter.
    m_window->show();
}

// The answer is the button's place in the list passed in, not a role or standard button of
// QMessageBox.
void TestDialog::alertAnswersButtonIndex_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << QStringLiteral("One") << 0;
    QTest::newRow("second") << QStringLiteral("Two") << 1;
    QTest::newRow("third") << QStringLiteral("Three") << 2;
}

// Makes the same choice through the callback and then through the future. The callback must have
// its answer when click() returns, so it is compared directly; the future may finish later and is
// waited for.
void TestDialog::alertAnswersButtonIndex()
{
    QFETCH(QString, pressed);
    QFETCH(int, index);
    const QStringList buttons{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};

    Answers<int> answers;
    Dialog::showAlert(Dialog::AlertStyle::critical, QStringLiteral("Delete?"), std::nullopt, QIcon(), buttons,
                      m_window.get(), answers.recorder());
    // The box deletes itself after answering. The QPointer turns null at that moment, which is how
    // its release is checked below.
    QPointer<QMessageBox> box = shown<QMessageBox>(m_window.get());
    QVERIFY(box);
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // The first title in the list becomes the default button, even in a critical alert.
    QCOMPARE(box->defaultButton(), buttonTitled(box, QStringLiteral("One")));
    buttonTitled(box, pressed)->click();
    QCOMPARE(answers.values, QList<int>{index});
    QTRY_VERIFY(box.isNull());

    // The promise form answers the same.
    QFuture<int> future = Dialog::promiseAlert(Dialog::AlertStyle::warning, QStringLiteral("Delete?"),
                                               std::nullopt, QIcon(), buttons, m_window.get());
    box = shown<QMessageBox>(m_window.get());
    QVERIFY(box);
    // Opening the box does not block, and nothing is decided before a button is pressed.
    QVERIFY(!future.isFinished());
    buttonTitled(box, pressed)->click();
    QTRY_VERIFY(future.isFinished());
    QCOMPARE(future.result(), index);
}

// One name with markup and an ampersand goes in as title, as further text and as button, so a
// single alert covers the three places where outside text is shown.
void TestDialog::alertShowsOutsideTextPlainly()
{
    const QString name = QStringLiteral("<b>R&D</b> cam");
    Dialog::showAlert(Dialog::AlertStyle::informational, name, name, QIcon(), {name}, m_window.get());
    QMessageBox* box = shown<QMessageBox>(m_window.get());
    QVERIFY(box);
    // Labels with other content, such as the icon's, are left out of the check.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() == name)
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QCOMPARE(box->textFormat(), Qt::PlainText);
    // This is the object name Qt itself gives the label for informative text. The label exists
    // only once such text is set, so the lookup depends on the name being passed twice above.
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))->textFormat(),
             Qt::PlainText);
    QVERIFY(buttonTitled(box, QStringLiteral("<b>R&&D</b> cam"))); // '&' is no shortcut mark
    // No buttons at all still give one to close the alert with, answering 0.
    Answers<int> answers;
    Dialog::showAlert(Dialog::AlertStyle::warning, name, std::nullopt, QIcon(), {}, m_window.get(),
                      answers.recorder());
    // The first alert is still open and shown() would return that one. Children are listed in
    // order of creation, so the newer box is the last.
    const auto boxes = m_window->findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.last()->buttons().size(), 1);
    boxes.last()->buttons().first()->click();
    QCOMPARE(answers.values, QList<int>{0});
}

// Opens the alert from a child widget and expects the colours set on the window around it, not the
// application's own.
void TestDialog::alertTakesItsWindowsPalette()
{
    QPalette dark = m_window->palette();
    dark.setColor(QPalette::Window, QColor(43, 45, 60));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(74, 80, 104));
    m_window->setPalette(dark);
    auto* inner = new QWidget(m_window.get());
    Dialog::showAlert(Dialog::AlertStyle::warning, QStringLiteral("t"), std::nullopt, QIcon(), {}, inner);
    QMessageBox* box = shown<QMessageBox>(m_window.get());
    QVERIFY(box);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button})
        QCOMPARE(box->palette().color(role), dark.color(role));
    // An empty palette lets the window inherit its colours again; it is shared, and the dark ones
    // would otherwise reach later cases.
    m_window->setPalette(QPalette());
}

// An alert given no window does not pick one by itself, although m_window is visible here. The
// callback form then shows nothing and stays silent, while the future form fails with an error, so
// that whoever waits on it gets an end.
void TestDialog::alertWithoutWindow()
{
    Answers<int> answers;
    Dialog::showAlert(Dialog::AlertStyle::warning, QStringLiteral("t"), std::nullopt, QIcon(),
                      {QStringLiteral("OK")}, nullptr, answers.recorder());
    QVERIFY(!shown<QMessageBox>(m_window.get()));
    QVERIFY(answers.values.isEmpty());

    QFuture<int> future = Dialog::promiseAlert(Dialog::AlertStyle::warning, QStringLiteral("t"), std::nullopt,
                                               QIcon(), {QStringLiteral("OK")}, nullptr);
    QVERIFY(future.isFinished());
    std::optional<Dialog::DialogError::Code> error;
    // The first step drops the int, because an onFailed handler has to return the type of the
    // future it is attached to, here void. Waiting at the end makes sure that error is written
    // before it is compared.
    future.then([](int) {})
        .onFailed([&](const Dialog::DialogError& e) { error = e.code(); })
        .waitForFinished();
    QCOMPARE(error, std::optional(Dialog::DialogError::noWindowToPresent));
}

using Answer = std::function<void(parvel::InputDialogViewController*)>;
// Lets a data row carry a function, so each way of ending the dialog can be an entry in the table.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(std::optional<QString>)

void TestDialog::inputAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<std::optional<QString>>("expected");
    // Five ways to end the dialog: the confirm button and Return answer with the text, while
    // cancel, closing and Escape answer with no value.
    auto confirm = Answer([](auto* d) { d->confirmBtn()->click(); });
    auto cancel = Answer([](auto* d) { d->cancelBtn()->click(); });
    auto close = Answer([](auto* d) { d->close(); });
    auto escape = Answer([](auto* d) { QTest::keyClick(d->valueText(), Qt::Key_Escape); });
    auto enter = Answer([](auto* d) { QTest::keyClick(d->valueText(), Qt::Key_Return); });
    // Confirming an empty field is still an answer: an empty string, as opposed to the missing
    // value that cancelling gives.
    QTest::newRow("confirm empty") << QString() << confirm << std::optional(QString(""));
    // The spaces at both ends must come back untouched.
    QTest::newRow("confirm typed") << QStringLiteral(" Wohnzimmer ") << confirm
                                   << std::optional(QStringLiteral(" Wohnzimmer "));
    QTest::newRow("return key") << QStringLiteral("abc") << enter << std::optional(QStringLiteral("abc"));
    QTest::newRow("cancel") << QStringLiteral("abc") << cancel << std::optional<QString>();
    QTest::newRow("close window") << QStringLiteral("abc") << close << std::optional<QString>();
    QTest::newRow("escape") << QString() << escape << std::optional<QString>();
}

// Types by key events, ends the dialog in the way the row names and expects exactly one answer,
// present as soon as that action returns.
void TestDialog::inputAnswers()
{
    QFETCH(QString, typed);
    QFETCH(Answer, answer);
    QFETCH(std::optional<QString>, expected);

    Answers<std::optional<QString>> answers;
    // No parent is passed. That the dialog is then found below m_window shows that it looked up
    // the visible window by itself.
    Dialog::showInput(QStringLiteral("Name"), std::nullopt, std::nullopt, Dialog::ShowStyle::modalWindow,
                      nullptr, answers.recorder());
    QPointer<parvel::InputDialogViewController> dialog =
        shown<parvel::InputDialogViewController>(m_window.get());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    QTest::keyClicks(dialog->valueText(), typed);
    answer(dialog);
    QCOMPARE(answers.values.size(), 1);
    QCOMPARE(answers.values.first(), expected);
    // QString compares null and empty as equal, so the line above cannot tell them apart and this
    // one does. Without a value the left side is false before the string is touched.
    QCOMPARE(answers.values.first().has_value() && answers.values.first()->isNull(), false);
    QTRY_VERIFY(dialog.isNull()); // dismissed and released
}

// Styles are written as raw numbers and go through Dialog::showStyle, so their numbering is tested
// together with the window type and modality.
void TestDialog::inputStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("windowType");
    QTest::addColumn<int>("modality");
    QTest::newRow("modal window") << 0 << int(Qt::Dialog) << int(Qt::ApplicationModal);
    QTest::newRow("sheet") << 1 << int(Qt::Dialog) << int(Qt::WindowModal);
    QTest::newRow("popover") << 2 << int(Qt::Popup) << int(Qt::NonModal);
}

void TestDialog::inputStyles()
{
    QFETCH(int, style);
    QFETCH(int, windowType);
    QFETCH(int, modality);
    // showStyle gives an optional; it may be dereferenced here because the rows use only 0 to 2,
    // the numbers it knows.
    Dialog::showInput(QStringLiteral("Name"), std::nullopt, std::nullopt, *Dialog::showStyle(style),
                      m_window.get(), {});
    auto* dialog = shown<parvel::InputDialogViewController>(m_window.get());
    QVERIFY(dialog);
    QCOMPARE(int(dialog->windowType()), windowType);
    QCOMPARE(int(dialog->windowModality()), modality);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    if (windowType == int(Qt::Popup)) {
        // Below the presenter, centred on it.
        const QRect anchor(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
        // QRect::bottom() is the last line inside: an anchor at y 100 with height 200 ends at 299,
        // so the popover starts at 300 and touches it without overlap.
        QCOMPARE(dialog->geometry().top(), anchor.bottom() + 1);
        // One pixel of play, because halving an odd width rounds.
        QVERIFY(qAbs(dialog->geometry().center().x() - anchor.center().x()) <= 1);
    }
}

// The first dialog gets no button titles and must fall back to the ones with translation keys; the
// second gets its own, which must be shown as given. The question itself is plain text in spite of
// its tags.
void TestDialog::inputButtonTitles()
{
    Dialog::showInput(QStringLiteral("<i>Name</i>"), std::nullopt, std::nullopt, Dialog::ShowStyle::sheet,
                      nullptr, {});
    auto* own = shown<parvel::InputDialogViewController>(m_window.get());
    QVERIFY(own);
    QCOMPARE(am::internationalKey(own->cancelBtn()), QStringLiteral("kl_cancel"));
    QCOMPARE(am::internationalKey(own->confirmBtn()), QStringLiteral("kl_confirm"));
    QCOMPARE(own->titleLabel()->text(), QStringLiteral("<i>Name</i>"));
    QCOMPARE(own->titleLabel()->textFormat(), Qt::PlainText);
    // Hides this dialog, so the next lookup finds the second one.
    own->close();

    Dialog::showInput(QStringLiteral("Password of Hall & Stage"), QStringLiteral("Skip"),
                      QStringLiteral("Join & go"), Dialog::ShowStyle::sheet, nullptr, {});
    auto* given = shown<parvel::InputDialogViewController>(m_window.get());
    QVERIFY(given && given != own);
    QCOMPARE(given->cancelBtn()->text(), QStringLiteral("Skip"));
    // The ampersand is doubled for the button, or Qt would take it as a shortcut mark and not draw
    // it.
    QCOMPARE(given->confirmBtn()->text(), QStringLiteral("Join && go"));
}

// With the only window hidden, sheet and popover input return false and never call back, and
// confirm and select open nothing. Each kind is tried in turn before the checks look for anything
// on the screen.
void TestDialog::nothingShownWithoutPresenter()
{
    m_window->hide();
    QVERIFY(!Dialog::presenter());
    Answers<std::optional<QString>> inputs;
    QVERIFY(!Dialog::showInput(QStringLiteral("Name"), std::nullopt, std::nullopt, Dialog::ShowStyle::sheet,
                               nullptr, inputs.recorder()));
    QVERIFY(!Dialog::showInput(QStringLiteral("Name"), std::nullopt, std::nullopt, Dialog::ShowStyle::popover,
                               nullptr, inputs.recorder()));
    bool confirmed = false;
    Dialog::showConfirm(QStringLiteral("Sure?"), std::nullopt, std::nullopt, nullptr,
                        [&] { confirmed = true; });
    QVERIFY(m_window->findChildren<QDialog*>().isEmpty());
    // A dialog opened without a parent would not be among the children of m_window, so the
    // application's own list is checked too.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible());

    // The choice's promise is rejected rather than left pending for ever.
    QFuture<int> choice =
        Dialog::promiseSelectAsPopover({QStringLiteral("a")}, QSize(), QRect(0, 0, 10, 10), m_window.get(),
                                       Dialog::RectEdge::maxY, Dialog::PopoverBehavior::transient, nullptr);
    QVERIFY(choice.isFinished());
    bool rejected = false;
    choice.then([](int) {}).onFailed([&](const Dialog::DialogError&) { rejected = true; }).waitForFinished();
    QVERIFY(rejected);
    QVERIFY(inputs.values.isEmpty());
    QVERIFY(!confirmed);
}

// A password asked for while every window is hidden (the main window in the tray): the
// modal-window style opens a window of its own, masked, and answers.
void TestDialog::passwordInputWithoutPresenter()
{
    m_window->hide();
    QVERIFY(!Dialog::presenter());
    Answers<std::optional<QString>> inputs;
    QVERIFY(Dialog::showInput(QStringLiteral("Password of <b>Hall</b>"), std::nullopt, std::nullopt,
                              Dialog::ShowStyle::modalWindow, nullptr, inputs.recorder(),
                              Dialog::InputEcho::password));
    // shown() only sees dialogs below m_window, so this one is looked for among the top-level
    // widgets of the application.
    parvel::InputDialogViewController* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* input = qobject_cast<parvel::InputDialogViewController*>(w); input && input->isVisible())
            dialog = input;
    }
    QVERIFY(dialog);
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->valueText()->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Password of <b>Hall</b>"));
    QCOMPARE(dialog->titleLabel()->textFormat(), Qt::PlainText);
    // Set up before the click, since the dialog deletes itself afterwards and the plain pointer
    // may no longer be used.
    QPointer<parvel::InputDialogViewController> guard(dialog);
    dialog->valueText()->setText(QStringLiteral("12345678"));
    dialog->confirmBtn()->click();
    // The answer holds the real text; the mask affects only what is drawn.
    QCOMPARE(inputs.values, QList<std::optional<QString>>{QStringLiteral("12345678")});
    QTRY_VERIFY(guard.isNull());
}

void TestDialog::inputEcho_data()
{
    QTest::addColumn<int>("echo");
    QTest::addColumn<int>("mode");
    QTest::newRow("normal") << int(Dialog::InputEcho::normal) << int(QLineEdit::Normal);
    QTest::newRow("password") << int(Dialog::InputEcho::password) << int(QLineEdit::Password);
}

// The echo mode must hold in all three styles. Each dialog is closed and no longer visible before
// the next one opens, or shown() could return the earlier one.
void TestDialog::inputEcho()
{
    QFETCH(int, echo);
    QFETCH(int, mode);
    for (int style = 0; style < 3; ++style) {
        QVERIFY(Dialog::showInput(QStringLiteral("Name"), std::nullopt, std::nullopt, *Dialog::showStyle(style),
                                  m_window.get(), {}, Dialog::InputEcho(echo)));
        auto* dialog = shown<parvel::InputDialogViewController>(m_window.get());
        QVERIFY(dialog);
        QCOMPARE(int(dialog->valueText()->echoMode()), mode);
        dialog->close();
        QTRY_VERIFY(!shown<parvel::InputDialogViewController>(m_window.get()));
    }
}

// Leaves the dialog by cancel, by confirm and by closing the window. The counter runs on through
// all three, so the expected totals are 0, 1 and again 1.
void TestDialog::confirmAnswers()
{
    int calls = 0;
    bool closedFirst = false;
    QPointer<parvel::ConfirmDialogController> dialog;
    auto confirmed = [&] {
        ++calls;
        // True only if the action runs when the dialog is already hidden but not yet deleted; a
        // dialog already gone would leave it false.
        closedFirst = dialog && !dialog->isVisible();
    };

    Dialog::showConfirm(QStringLiteral("Delete all?"), std::nullopt, std::nullopt, nullptr, confirmed);
    dialog = shown<parvel::ConfirmDialogController>(m_window.get());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    dialog->cancelBtn()->click();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(calls, 0);

    Dialog::showConfirm(QStringLiteral("Delete all?"), std::nullopt, std::nullopt, nullptr, confirmed);
    dialog = shown<parvel::ConfirmDialogController>(m_window.get());
    QVERIFY(dialog);
    dialog->confirmBtn()->click();
    dialog->confirmBtn()->click(); // a second press of a closing dialog changes nothing
    QCOMPARE(calls, 1);
    QVERIFY(closedFirst);
    QTRY_VERIFY(dialog.isNull());

    Dialog::showConfirm(QStringLiteral("Delete all?"), std::nullopt, std::nullopt, nullptr, confirmed);
    dialog = shown<parvel::ConfirmDialogController>(m_window.get());
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(calls, 1);
}

// Builds the controllers directly and never shows them, since only their labels count. A given
// title removes the translation key of its own button alone: cancel loses its key, while confirm,
// left unset, keeps it.
void TestDialog::confirmTitleDropsKey()
{
    parvel::ConfirmDialogController own(QStringLiteral("Sure?"), std::nullopt, std::nullopt, {});
    QCOMPARE(am::internationalKey(own.cancelBtn()), QStringLiteral("kl_cancel"));
    QCOMPARE(am::internationalKey(own.confirmBtn()), QStringLiteral("kl_confirm"));

    parvel::ConfirmDialogController given(QStringLiteral("<b>Sure?</b>"), QStringLiteral("Keep"),
                                          std::nullopt, {});
    QCOMPARE(given.cancelBtn()->text(), QStringLiteral("Keep"));
    QVERIFY(am::internationalKey(given.cancelBtn()).isEmpty());
    QCOMPARE(am::internationalKey(given.confirmBtn()), QStringLiteral("kl_confirm"));
    QCOMPARE(given.titleLabel()->text(), QStringLiteral("<b>Sure?</b>"));
    QCOMPARE(given.titleLabel()->textFormat(), Qt::PlainText);
}

// Opens the list from a button inside the window, checks its rows and place, and presses the
// second row; rows are counted from 0, so the answer is 1.
void TestDialog::selectAnswersRow()
{
    Answers<int> answers;
    auto* anchor = new QPushButton(QStringLiteral("Mode"), m_window.get());
    anchor->setGeometry(40, 60, 80, 30);
    anchor->show();
    Dialog::showSelectAsPopover({QStringLiteral("AP & LAN"), QStringLiteral("Router")}, QSize(),
                                anchor->rect(), anchor, Dialog::RectEdge::minY,
                                Dialog::PopoverBehavior::transient, nullptr, answers.recorder());
    QPointer<parvel::SelectDialogController> dialog = shown<parvel::SelectDialogController>(m_window.get());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowType(), Qt::Popup);
    QCOMPARE(dialog->table()->rowCount(), 2);
    QCOMPARE(dialog->table()->rowHeight(0), 40);
    QCOMPARE(dialog->table()->rowHeight(1), 40);
    QCOMPARE(dialog->cell(0)->btn()->text(), QStringLiteral("AP && LAN"));
    // Above the anchor: minY is its top edge.
    QCOMPARE(dialog->geometry().bottom() + 1, anchor->mapToGlobal(QPoint(0, 0)).y());

    dialog->cell(1)->btn()->click();
    QCOMPARE(answers.values, QList<int>{1});
    QTRY_VERIFY(dialog.isNull());
    // The anchor belongs to the shared window and cleanup deletes only dialogs, so it is removed
    // by hand.
    delete anchor;
}

void TestDialog::selectSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("zero: own size") << QSize(0, 0) << false;
    QTest::newRow("given") << QSize(200, 120) << true;
    QTest::newRow("width only") << QSize(200, 0) << true;
}

void TestDialog::selectSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, fixed);
    parvel::SelectDialogController dialog({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                          size, {});
    // A fixed size shows as equal minimum and maximum. Without one the maximum stays at Qt's upper
    // limit, and the hint has to leave room for three rows of 40, at least 120.
    if (fixed) {
        QCOMPARE(dialog.minimumSize(), size);
        QCOMPARE(dialog.maximumSize(), size);
    } else {
        QCOMPARE(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QVERIFY(dialog.sizeHint().height() >= 3 * 40);
    }
}

void TestDialog::promiseSelect()
{
    QFuture<int> future = Dialog::promiseSelectAsPopover(
        {QStringLiteral("a"), QStringLiteral("b")}, QSize(), m_window->rect(), m_window.get(),
        Dialog::RectEdge::maxY, Dialog::PopoverBehavior::transient, nullptr);
    auto* dialog = shown<parvel::SelectDialogController>(m_window.get());
    QVERIFY(dialog);
    // No valid row, so the later 0 proves that the continuation ran.
    int chosen = -1;
    // done finishes after the continuation, which makes it the right thing to wait for before
    // chosen is read.
    QFuture<void> done = future.then([&](int row) { chosen = row; });
    dialog->cell(0)->btn()->click();
    QTRY_VERIFY(done.isFinished());
    QCOMPARE(chosen, 0);

    // Closed without a choice: the future ends cancelled instead of hanging.
    future =
        Dialog::promiseSelectAsPopover({QStringLiteral("a")}, QSize(), m_window->rect(), m_window.get(),
                                       Dialog::RectEdge::maxY, Dialog::PopoverBehavior::transient, nullptr);
    dialog = shown<parvel::SelectDialogController>(m_window.get());
    QVERIFY(dialog);
    dialog->close();
    QTRY_VERIFY(future.isFinished());
    QVERIFY(future.isCanceled());
}

// Numbers on either side of 0 to 2 give no style, rather than being cast to a value the enum does
// not have.
void TestDialog::showStyleFromRaw()
{
    QCOMPARE(Dialog::showStyle(0), std::optional(Dialog::ShowStyle::modalWindow));
    QCOMPARE(Dialog::showStyle(1), std::optional(Dialog::ShowStyle::sheet));
    QCOMPARE(Dialog::showStyle(2), std::optional(Dialog::ShowStyle::popover));
    QCOMPARE(Dialog::showStyle(3), std::nullopt);
    QCOMPARE(Dialog::showStyle(-1), std::nullopt);
}

QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
