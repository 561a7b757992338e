// The time entry: digits typed into its six fields, the checks per position, the focus
// order, the delegate, and the Time value and formatter behind it.
#include "Widget/IntegerFormatter.h"
#include "Widget/Time.h"
#include "Widget/TimerView.h"

#include <QClipboard>
#include <QtTest>

#include <thread>

using namespace korvane;

namespace {

// Keeps each notification as a pair of changed flag and view tag, so tests can check how often the
// view reported as well as what it said.
struct RecordingDelegate : TimerViewDelegate {
    QList<std::pair<bool, qint64>> calls;
    void textChanged(bool changed, qint64 tag) override { calls.append({changed, tag}); }
};

// A shown, active window holding one entry at 00:00:00.
struct Fixture {
    QWidget window;
    // The window must be declared before the view, since members are built in order and the view
    // takes the window as its parent. The window then also deletes the view.
    TimerView* view = new TimerView(&window);
    RecordingDelegate delegate;

    Fixture()
    {
        view->setGeometry(10, 10, 167, 30);
        view->setDelegate(&delegate);
        // Setting the time from code does not notify the delegate, so the recorded calls start
        // empty although the delegate is already in place.
        view->setTimerWithString(QStringLiteral("00:00:00"));
        window.resize(200, 60);
        window.show();
        // Keyboard focus exists only in an active window. Without it focused() would give null and
        // the tests of the focus order could not work.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Types one key into the field of a tag, as the user would after clicking it.
    void type(qint64 tag, const QString& key)
    {
        QLineEdit* field = view->getObjectFromTag(tag);
        field->setFocus();
        // The cursor goes behind the digit already there, so the key arrives as a second character
        // and the view has to work out which of the two is new.
        field->setCursorPosition(field->text().size());
        QTest::keyClicks(field, key);
    }
    // Gives null when nothing has the focus or when the focused widget is no line edit.
    QLineEdit* focused() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
};

} // namespace

class TestWidgetTimerView : public QObject {
    Q_OBJECT

private slots:
    void timeFromText()
    {
        const std::optional<Time> t = Time::initWithString(QStringLiteral("07:45:09"));
        QVERIFY(t);
        QCOMPARE(t->Hour(), QStringLiteral("07"));
        QCOMPARE(t->getTimeString(), QStringLiteral("07:45:09"));
        // The six digits come in display order, hours first, which is also the order of the field
        // tags 1 to 6.
        QCOMPARE(t->getTime(), (QStringList{"0", "7", "4", "5", "0", "9"}));
        QCOMPARE(t->getMinute(), (QStringList{"4", "5"}));

        // Texts that cannot give six digits are refused rather than read past their end.
        for (const char* bad : {"", "12:30", "12", "1:2:3", "12:3:45"})
            QVERIFY2(!Time::initWithString(QString::fromLatin1(bad)), bad);
        // Parts made by hand that are too short read as empty digits, never out of range.
        QCOMPARE(Time(QStringLiteral("7"), QString(), QStringLiteral("09")).getTime(),
                 (QStringList{"7", "", "", "", "0", "9"}));
    }

    // The check is looser than the time entry needs: a sign before a digit, blanks around it and
    // an empty text all pass, while a sign without a digit does not. The view has to refuse some
    // of these itself, as onlyDigitsAreTaken shows.
    void formatter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("12") << QStringLiteral("12") << true;
        QTest::newRow("-3") << QStringLiteral("-3") << true;
        QTest::newRow("blanks") << QStringLiteral(" 5 ") << true;
        QTest::newRow("letter") << QStringLiteral("a") << false;
        QTest::newRow("digit letter") << QStringLiteral("1a") << false;
        QTest::newRow("sign alone") << QStringLiteral("-") << false;
    }
    void formatter()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IntegerFormatter::isPartialStringValid(text), valid);
        IntegerFormatter formatter;
        formatter.setMaxLength(3);
        QCOMPARE(formatter.maxLength(), 3);
    }

    void showsAndReadsATime()
    {
        Fixture f;
        f.view->setTimerWithString(QStringLiteral("07:45:09"));
        QCOMPARE(f.view->TextH1()->text(), QStringLiteral("0"));
        QCOMPARE(f.view->TextH0()->text(), QStringLiteral("7"));
        QCOMPARE(f.view->TextS0()->text(), QStringLiteral("9"));
        QCOMPARE(f.view->getTimerString(), QStringLiteral("07:45:09"));
        QCOMPARE(f.view->getTimer(), Time(QStringLiteral("07"), QStringLiteral("45"), QStringLiteral("09")));
        // A text with too few parts changes nothing.
        f.view->setTimerWithString(QStringLiteral("12:30"));
        // The refused text must leave all six fields as they were, not write the two parts it has.
        QCOMPARE(f.view->getTimerString(), QStringLiteral("07:45:09"));
    }

    void boxesFillTheWidthWithOnePointGaps()
    {
        Fixture f;
        const QList<QWidget*> boxes = {f.view->H1BgView(), f.view->H0BgView(), f.view->Sym1BgView(),
                                       f.view->M1BgView(), f.view->M0BgView(), f.view->Sym0BgView(),
                                       f.view->S1BgView(), f.view->S0BgView()};
        // Eight boxes of 20 and seven gaps of 1 make 160 + 7 = 167, the width given to the view.
        // The check is retried because the layout may settle after the window is shown.
        // QRect::right() is the last pixel inside, hence the + 1.
        QTRY_COMPARE(boxes.last()->geometry().right() + 1, 167);
        for (int i = 0; i < boxes.size(); ++i) {
            // A step of 21 is one box and its gap: the last box starts at 7 * 21 = 147 and ends at
            // 167.
            QCOMPARE(boxes[i]->geometry(), QRect(i * 21, 0, 20, 30));
        }
        // Each digit spans its box and sits in its middle.
        QCOMPARE(f.view->TextM1()->width(), 20);
        // The box is 30 high, so its middle is 15. One pixel is allowed for rounding.
        QVERIFY(qAbs(f.view->TextM1()->geometry().center().y() - 15) <= 1);
    }

    // Every field starts at 0. Tens of hours take 0 to 2, tens of minutes and seconds 0 to 5, the
    // other fields 0 to 9. A digit out of range shows 0 and the focus still moves on. The 9 in
    // hours stands because the tens of hours are 0.
    void typingChecksEachPositionAndMovesOn_data()
    {
        QTest::addColumn<qint64>("tag");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("9 in tens of hours") << qint64(1) << "9"
                                            << "0";
        QTest::newRow("2 in tens of hours") << qint64(1) << "2"
                                            << "2";
        QTest::newRow("9 in hours") << qint64(2) << "9"
                                    << "9";
        QTest::newRow("7 in tens of minutes") << qint64(3) << "7"
                                              << "0";
        QTest::newRow("5 in tens of minutes") << qint64(3) << "5"
                                              << "5";
        QTest::newRow("9 in minutes") << qint64(4) << "9"
                                      << "9";
        QTest::newRow("6 in tens of seconds") << qint64(5) << "6"
                                              << "0";
        QTest::newRow("3 in seconds") << qint64(6) << "3"
                                      << "3";
    }
    void typingChecksEachPositionAndMovesOn()
    {
        QFETCH(qint64, tag);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        Fixture f;
        f.view->setTimeTag(42);
        f.type(tag, key);
        QCOMPARE(f.view->getObjectFromTag(tag)->text(), shown);
        // The insertion point is now after the digit of the next field (the first after
        // the last).
        QLineEdit* next = f.view->getObjectFromTag(tag + 1);
        // For tag 6 this asks for tag 7, which getObjectFromTag maps back to the first field, so
        // the last row needs no case of its own.
        QCOMPARE(f.focused(), next);
        QCOMPARE(next->cursorPosition(), 1);
        QVERIFY(!next->hasSelectedText());
        // The delegate is told with the view's tag, whatever field changed.
        QCOMPARE(f.delegate.calls.size(), 1);
        QCOMPARE(f.delegate.calls.first().second, 42);
    }

    void sixKeystrokesMakeATime()
    {
        Fixture f;
        f.type(1, QStringLiteral("1"));
        // Only the first key is aimed at a field. The others go to whatever has the focus, so a
        // single missed step would put the remaining digits in the wrong places: 1, 8, 3, 0, 4, 5
        // must give 18:30:45.
        for (const char* key : {"8", "3", "0", "4", "5"})
            QTest::keyClicks(f.focused(), QString::fromLatin1(key));
        QCOMPARE(f.view->getTimerString(), QStringLiteral("18:30:45"));
        QCOMPARE(f.focused(), f.view->TextH1());
    }

    // The range of the hours digit depends on the tens: after a 2 only 0 to 3 are taken, so 9
    // becomes 0 and the hours read 20, while 3 gives 23.
    void hoursStopAt23()
    {
        Fixture f;
        f.type(1, QStringLiteral("2"));
        QTest::keyClicks(f.focused(), QStringLiteral("9"));
        QCOMPARE(f.view->getTimerString().left(2), QStringLiteral("20"));
        f.type(2, QStringLiteral("3"));
        QCOMPARE(f.view->getTimerString().left(2), QStringLiteral("23"));

        // A 2 in the tens of hours over a 9 in the hours does not make 29.
        f.view->setTimerWithString(QStringLiteral("09:00:00"));
        f.type(1, QStringLiteral("2"));
        // Here the tens change last, so the view must also correct the neighbouring field: 09 with
        // a 2 in front would be 29, and the 9 is set to 0.
        QCOMPARE(f.view->getTimerString(), QStringLiteral("20:00:00"));
    }

    void onlyDigitsAreTaken()
    {
        Fixture f;
        f.view->setTimerWithString(QStringLiteral("00:00:05"));
        QLineEdit* field = f.view->TextS0();
        for (const QString& keys : {QStringLiteral("-"), QStringLiteral(" "), QStringLiteral("a")}) {
            field->setFocus();
            // The sign is typed in front of the 5, because "-5" is a text the formatter lets
            // through, like its "-3" row. The other keys go behind the digit.
            field->setCursorPosition(keys == QStringLiteral("-") ? 0 : 1);
            QTest::keyClicks(field, keys);
            QCOMPARE(field->text(), QStringLiteral("5"));
            // A key that is no digit leaves the focus where it is and the delegate untold, unlike
            // a digit out of range, which counts as input.
            QCOMPARE(f.focused(), field);
        }
        QVERIFY(f.delegate.calls.isEmpty());
    }

    // An emptied field shows 0 at once, so the six fields still read as a time. The focus stays
    // for the replacement digit, and the delegate hears nothing of the deletion.
    void deletingShowsZeroAndKeepsFocus()
    {
        Fixture f;
        f.view->setTimerWithString(QStringLiteral("00:07:00"));
        QLineEdit* field = f.view->TextM0();
        field->setFocus();
        field->setCursorPosition(1);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("0"));
        QCOMPARE(f.focused(), field);
        QVERIFY(f.delegate.calls.isEmpty());
        // The next digit typed there is taken as typed, not mistaken for the old one.
        field->setCursorPosition(1);
        QTest::keyClicks(field, QStringLiteral("7"));
        QCOMPARE(field->text(), QStringLiteral("7"));
    }

    void pastedTextKeepsOrZeroes()
    {
        Fixture f;
        f.view->setTimerWithString(QStringLiteral("13:00:00"));
        QApplication::clipboard()->setText(QStringLiteral("123"));
        auto paste = [&f](QLineEdit* field) {
            field->setFocus();
            // With everything selected the paste replaces the digit by three characters at once, a
            // change that typing one key cannot cause.
            field->selectAll();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        };
        // Positions with a range show 0; the others keep their digit.
        paste(f.view->TextH1());
        QCOMPARE(f.view->TextH1()->text(), QStringLiteral("0"));
        paste(f.view->TextH0());
        QCOMPARE(f.view->TextH0()->text(), QStringLiteral("3"));
        // Both pastes are reported, even the one that left the 3 as it was.
        QCOMPARE(f.delegate.calls.size(), 2);
    }

    // The flag compares the whole time with the reference, not the field with its former digit.
    // Retyping 8 gives 08:00:00 again and reports false, and 9 gives 09:00:00 and reports true.
    // Without a reference every input counts as a change, so even going back to 8 reports true.
    void delegateSeesChangesAgainstTheReference()
    {
        Fixture f;
        f.view->setTimerWithString(QStringLiteral("08:00:00"));
        f.view->setDefaultTime(QStringLiteral("08:00:00"));
        f.type(2, QStringLiteral("8")); // the same digit again
        QCOMPARE(f.delegate.calls.last().first, false);
        f.type(2, QStringLiteral("9"));
        QCOMPARE(f.delegate.calls.last().first, true);
        f.view->setDefaultTime(std::nullopt);
        f.type(2, QStringLiteral("8"));
        QCOMPARE(f.delegate.calls.last().first, true);
    }

    // Tag 7 wraps to the first field so that tag + 1 works from the last one. Tags outside 1 to 7
    // give null, and callers have to expect that.
    void tagsAndFocusOrder()
    {
        Fixture f;
        QCOMPARE(f.view->getObjectFromTag(1), f.view->TextH1());
        QCOMPARE(f.view->getObjectFromTag(6), f.view->TextS0());
        QCOMPARE(f.view->getObjectFromTag(7), f.view->TextH1());
        QCOMPARE(f.view->getObjectFromTag(0), nullptr);
        QCOMPARE(f.view->getObjectFromTag(8), nullptr);
        f.view->dealInput(QStringLiteral("5"), 9); // no such field: nothing happens
        QCOMPARE(f.view->getTimerString(), QStringLiteral("00:00:00"));
    }

    void setTimerFromAnotherThreadHops()
    {
        Fixture f;
        std::thread worker([&] { f.view->setTimerWithString(QStringLiteral("12:34:56")); });
        worker.join();
        // The main thread was blocked in join(), so the call can only have been queued. It must
        // not wait for the main thread either, or join() would never return. The new time appears
        // once the retry below runs the event loop.
        QCOMPARE(f.view->getTimerString(), QStringLiteral("00:00:00"));
        QTRY_COMPARE(f.view->getTimerString(), QStringLiteral("12:34:56"));
    }
};

QTEST_MAIN(TestWidgetTimerView)
#include "tst_widget_timerview.moc"
