// The screen tests' dialog answerer: queued answers reach the dialog framework's alerts,
// confirmations and inputs in order, and an empty queue confirms (an input is cancelled).

#include "AppTestSupport.h"

#include <Ambrel/Dispatch.h>
#include <Parvel/Dialog.h>

#include <QTest>

using apptest::Answer;
using apptest::DialogAnswerer;
using parvel::Dialog;

class TestDialogAnswerer : public QObject {
    Q_OBJECT

private slots:
    // A dialog posted while the answerer lives, behind another posted call (an item's result
    // message after the device's confirmation), is answered before the answerer goes; opened
    // later, its nested loop would keep the next test waiting for good.
    void answersWhatIsPostedBeforeItGoes()
    {
        bool answered = false;
        {
            DialogAnswerer answerer;
            am::MainAsync([&answered] {
                am::MainAsync([&answered] {
                    korvane::Utils::shareInstance()->showDialogWithType(
                        korvane::Utils::information, QStringLiteral("late"),
                        korvane::Utils::ClickAction([&answered](bool ok) { answered = ok; }));
                });
            });
        }
        const bool beforeItWent = answered;
        {
            // Without the above, the dialog opens here: answered, so that a failure does not hang.
            DialogAnswerer late;
            QTest::qWait(50);
        }
        QVERIFY(beforeItWent);
    }

    void answersInOrder()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DialogAnswerer answerer;
        answerer.answers = {Answer::cancel(), Answer::typed(QStringLiteral("abc")), Answer::cancel()};

        std::optional<int> pressed;
        Dialog::showAlert(Dialog::AlertStyle::warning, QStringLiteral("first"), std::nullopt, QIcon(),
                          {QStringLiteral("yes"), QStringLiteral("no")}, &window, [&](int i) { pressed = i; });
        QTRY_VERIFY(pressed.has_value());
        QCOMPARE(*pressed, 1);

        std::optional<std::optional<QString>> typed;
        Dialog::showInput(QStringLiteral("second"), std::nullopt, std::nullopt, Dialog::ShowStyle::modalWindow,
                          &window, [&](std::optional<QString> text) { typed = text; });
        QTRY_VERIFY(typed.has_value());
        QCOMPARE(*typed, std::optional<QString>(QStringLiteral("abc")));

        bool confirmed = false;
        Dialog::showConfirm(QStringLiteral("third"), std::nullopt, std::nullopt, &window, [&] { confirmed = true; });
        QTRY_COMPARE(answerer.seen.size(), 3);
        QVERIFY(!confirmed);

        // Queue empty: an alert is confirmed, an input cancelled.
        pressed.reset();
        Dialog::showAlert(Dialog::AlertStyle::informational, QStringLiteral("fourth"), std::nullopt, QIcon(), {},
                          &window, [&](int i) { pressed = i; });
        QTRY_COMPARE(pressed, std::optional<int>(0));
        typed.reset();
        Dialog::showInput(QStringLiteral("fifth"), std::nullopt, std::nullopt, Dialog::ShowStyle::sheet, &window,
                          [&](std::optional<QString> text) { typed = text; });
        QTRY_VERIFY(typed.has_value());
        QVERIFY(!typed->has_value());

        QCOMPARE(answerer.texts(), (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                                                 QStringLiteral("third"), QStringLiteral("fourth"),
                                                 QStringLiteral("fifth")}));
        QCOMPARE(answerer.seen.at(0).type, int(apptest::SeenDialog::alert));
        QCOMPARE(answerer.seen.at(1).type, int(apptest::SeenDialog::input));
        QCOMPARE(answerer.seen.at(2).type, int(apptest::SeenDialog::confirm));
    }
};

QTEST_MAIN(TestDialogAnswerer)
#include "tst_app_dialoganswerer.moc"
