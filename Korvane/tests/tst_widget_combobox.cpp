// The combo box and its selection dialog, driven through their windows.
#include "Widget/Basic/ViewLayer.h"
#include "Widget/ComboBoxDrag.h"
#include "Widget/ComboBoxView.h"
#include "Widget/Dialog/Controller/ComboBoxDialogController.h"

#include <QtTest>

#include <thread>

using namespace korvane;

namespace {

// Answers the box's request for texts and records each choice it reports. It also reads the box
// back inside the callback, so a test can tell whether the choice was already stored when the
// delegate heard of it.
struct RecordingDelegate : ComboboxDelegate {
    QStringList texts;
    // When false the request gets nullopt, which is not the same as an empty list: an empty list
    // replaces the box's texts, while nullopt leaves the ones it had.
    bool answersContent = true;
    QList<std::pair<qint64, QString>> chosen;
    // What the box showed when the delegate was told.
    std::optional<QString> selectStringSeen;
    // Starts at -9 because -1 is a real answer of the box, meaning no selection, so a callback
    // that never ran stays distinguishable.
    qint64 selectedIndexSeen = -9;

    std::optional<QStringList> contentForCombleBox(ComboBoxView*) override
    {
        if (!answersContent)
            return std::nullopt;
        return texts;
    }
    void comboBox(ComboBoxView* box, qint64 index, const QString& value) override
    {
        chosen.append({index, value});
        // These reads must happen here, during the call. Read after it, they would look the same
        // whether the box stored the choice before or after telling the delegate.
        selectStringSeen = box->selectString();
        selectedIndexSeen = box->selectedIndex();
    }
};

// A window with one combo box 200 by 30 at (20, 20).
struct Fixture {
    // Owns the box through the parent given to its constructor, which is why the box is a plain
    // pointer that the fixture never deletes.
    QWidget host;
    ComboBoxView* box = new ComboBoxView(&host);
    RecordingDelegate delegate;

    // The window is shown and exposed before a test goes on, since the tests send clicks to it and
    // compare positions on the screen.
    explicit Fixture(QStringList texts = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
    {
        delegate.texts = texts;
        // Larger than the box, so there is bare window left to click: the box covers x 20 to 219
        // and y 20 to 49.
        host.resize(320, 320);
        box->setGeometry(20, 20, 200, 30);
        box->setDelegate(&delegate);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
    void pressButton() { QTest::mouseClick(box->btnDragDown(), Qt::LeftButton); }
    // Follows dragWC() without a check, so call it only after the list was opened; once an outside
    // press has closed the list that pointer is null.
    QListWidget* list() const { return box->dragWC()->dragVC()->infoTable(); }
    void clickRow(int row)
    {
        // Asked for anew at each click, because closing and opening again may leave an earlier
        // pointer stale.
        QListWidget* table = list();
        // visualItemRect() answers in viewport coordinates, so the click has to go to the viewport
        // and not to the table itself. The row must exist, otherwise the rectangle is empty and
        // the click lands on nothing useful.
        const QPoint at = table->visualItemRect(table->item(row)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    }
};

} // namespace

// Qt Test runs the private slots in the order declared, and a slot whose name ends in _data fills
// the table for its namesake. Each test builds its own windows, so no choice or open list carries
// over to the next. Plain checks mark what must have happened when a call returns; the QTRY forms
// run the event loop and are used where the effect may come later.
class TestWidgetComboBox : public QObject {
    Q_OBJECT

private slots:
    void opensRightUnderItself_data()
    {
        QTest::addColumn<bool>("showFull");
        QTest::addColumn<QSize>("size");
        // Without showFull the list is as high as the control is wide, 200 by 200, whatever the
        // number of texts.
        QTest::newRow("square") << false << QSize(200, 200);
        // With showFull the height follows the texts: 140 for four of them, which is 35 a row.
        QTest::newRow("full, 4 texts") << true << QSize(200, 140);
    }
    void opensRightUnderItself()
    {
        QFETCH(bool, showFull);
        QFETCH(QSize, size);
        Fixture f({"a", "b", "c", "d"});
        f.box->setShowFull(showFull);
        f.pressButton();
        QVERIFY(f.box->isDragWindowShow());
        dragWindowController* list = f.box->dragWC();
        QVERIFY(list && list->isVisible());
        QVERIFY(list->isWindow());
        QVERIFY(list->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The list is a window of its own, so its geometry is in screen coordinates and the
        // control's corner must be mapped to them before the two compare. A y equal to the height
        // is the first line below the control, so the list touches it without covering it.
        const QPoint controlBottomLeft =
            f.box->contentView()->mapToGlobal(QPoint(0, f.box->contentView()->height()));
        QCOMPARE(list->geometry(), QRect(controlBottomLeft, size));
        QCOMPARE(list->dragVC()->infoTable()->count(), 4);
    }

    void choosingARowCommitsAndTellsTheDelegate()
    {
        Fixture f;
        f.pressButton();
        f.clickRow(2);
        QTRY_VERIFY(!f.box->isDragWindowShow());
        // After a chosen row the list is hidden but dragWC() still points to it, whereas an
        // outside press or a moved control leaves that pointer null.
        QVERIFY(!f.box->dragWC()->isVisible());
        QCOMPARE(f.box->getSelectedString(), QStringLiteral("c"));
        QCOMPARE(f.box->selectString(), QStringLiteral("c"));
        QCOMPARE(f.box->selectedIndex(), 2);
        // Comparing the whole record also proves that one click gives one report, not a second one
        // when the list closes.
        QCOMPARE(f.delegate.chosen, (QList<std::pair<qint64, QString>>{{2, QStringLiteral("c")}}));
        // The delegate already saw the new choice.
        QCOMPARE(f.delegate.selectStringSeen, QStringLiteral("c"));
        QCOMPARE(f.delegate.selectedIndexSeen, 2);
    }

    void outsidePressClosesWithoutAChoice()
    {
        Fixture f;
        // Gives the box an earlier choice that must survive the closing. This call does not tell
        // the delegate, so the record is still empty when the press comes.
        f.box->setStringOfIndex(0);
        f.pressButton();
        QVERIFY(f.box->isDragWindowShow());
        // The point (5, 300) is on the host, left of the box, which starts at x 20, and far below
        // it.
        QTest::mouseClick(&f.host, Qt::LeftButton, {}, QPoint(5, 300));
        QVERIFY(!f.box->isDragWindowShow());
        QVERIFY(!f.box->dragWC());
        QCOMPARE(f.box->getSelectedString(), QStringLiteral("a"));
        QVERIFY(f.delegate.chosen.isEmpty());
    }

    // A list open while its control is resized or moved (a layout changing, as when the
    // connect screen's Search button hides during a search and comes back) no longer lies
    // under the control: it closes without a choice, and the next opening fits again.
    void resizedOrMovedControlClosesItsList_data()
    {
        QTest::addColumn<QRect>("geometry");
        // Only the width changes here, from 200 to 260, and only the position in the next row, so
        // each event is tested without the other.
        QTest::newRow("wider") << QRect(20, 20, 260, 30);
        QTest::newRow("moved") << QRect(40, 60, 200, 30);
    }
    void resizedOrMovedControlClosesItsList()
    {
        QFETCH(QRect, geometry);
        Fixture f;
        f.box->setStringOfIndex(0);
        f.pressButton();
        QVERIFY(f.box->isDragWindowShow());
        // The checks follow without waiting, so the list has to close inside this call and not at
        // some later event.
        f.box->setGeometry(geometry);
        QVERIFY(!f.box->isDragWindowShow());
        QVERIFY(!f.box->dragWC());
        QVERIFY(f.delegate.chosen.isEmpty());
        QCOMPARE(f.box->getSelectedString(), QStringLiteral("a"));
        f.pressButton();
        // The pointer was null after the closing, so it is tested before it is followed.
        QTRY_VERIFY(f.box->dragWC() && f.box->dragWC()->isVisible());
        // Worked out after the change of geometry: the position check catches a list that opens at
        // the old place, the width check one that kept the old 200.
        const QPoint under = f.box->contentView()->mapToGlobal(QPoint(0, f.box->contentView()->height()));
        QCOMPARE(f.box->dragWC()->geometry().topLeft(), under);
        QCOMPARE(f.box->dragWC()->width(), f.box->contentView()->width());
    }

    // The button and the field each toggle the list; neither press counts as one outside it
    // (which would close the list first and so leave it open).
    void buttonAndFieldToggleAndAreNoOutsidePress()
    {
        Fixture f;
        f.pressButton();
        QVERIFY(f.box->isDragWindowShow());
        QTest::mouseClick(f.box->infoField(), Qt::LeftButton);
        QVERIFY(!f.box->isDragWindowShow());
        QTest::mouseClick(f.box->infoField(), Qt::LeftButton);
        QVERIFY(f.box->isDragWindowShow());
        // The press gave the control the focus, for the keys that follow.
        QTRY_VERIFY(f.box->hasFocus());
        f.pressButton();
        QVERIFY(!f.box->isDragWindowShow());
        QVERIFY(f.delegate.chosen.isEmpty());
        // And it opens again with the delegate's current texts.
        f.delegate.texts = {QStringLiteral("x")};
        f.pressButton();
        QCOMPARE(f.list()->count(), 1);
        // A disabled control opens nothing.
        f.pressButton();
        // The press before this closed the list, so a closed list at the end means that the click
        // on the disabled control opened nothing.
        f.box->setEnabled(false);
        QTest::mouseClick(f.box->infoField(), Qt::LeftButton);
        QVERIFY(!f.box->isDragWindowShow());
    }

    void carriageReturnIsHiddenButKept()
    {
        // The row shows the text without its carriage return, but the choice must carry the text
        // exactly as the delegate gave it. Taking the chosen text from the row's field would turn
        // "b\r" into "b".
        Fixture f({QStringLiteral("a"), QStringLiteral("b\r")});
        f.pressButton();
        auto* cell = qobject_cast<dragViewTableCell*>(f.list()->itemWidget(f.list()->item(1)));
        // The cast gives null if the row holds another kind of widget, so this stops the test
        // before the pointer is used.
        QVERIFY(cell);
        QCOMPARE(cell->infoField()->text(), QStringLiteral("b"));
        f.clickRow(1);
        // Waits for the report first, because first() must not be called on an empty list.
        QTRY_COMPARE(f.delegate.chosen.size(), 1);
        QCOMPARE(f.delegate.chosen.first().second, QStringLiteral("b\r"));
        QCOMPARE(f.box->selectString(), QStringLiteral("b\r"));
    }

    void rowHighlightFollowsThePointer()
    {
        Fixture f;
        f.pressButton();
        auto* cell = qobject_cast<dragViewTableCell*>(f.list()->itemWidget(f.list()->item(0)));
        QVERIFY(QTest::qWaitForWindowExposed(f.box->dragWC()));
        // The enter and exit handlers are called directly, so the result does not depend on where
        // the real pointer is.
        cell->mouseEntered(QPointF(5, 5));
        QVERIFY(cell->mouseInside());
        QCOMPARE(bgColor(cell), QColor(17, 108, 214));
        cell->mouseExited(QPointF(-1, -1));
        QVERIFY(!cell->mouseInside());
        QVERIFY(!wantsLayer(cell));
    }

    void setStringOfIndex_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("shown");
        // With three texts the valid rows are 0 to 2, so the next two cases are the nearest values
        // outside. With no texts even 0 is outside. An empty expected text marks these cases.
        QTest::newRow("valid") << QStringList{"a", "b", "c"} << qint64(1) << QStringLiteral("b");
        QTest::newRow("-1") << QStringList{"a", "b", "c"} << qint64(-1) << QString();
        QTest::newRow("count") << QStringList{"a", "b", "c"} << qint64(3) << QString();
        QTest::newRow("no texts") << QStringList{} << qint64(0) << QString();
    }
    void setStringOfIndex()
    {
        QFETCH(QStringList, texts);
        QFETCH(qint64, index);
        QFETCH(QString, shown);
        Fixture f(texts);
        f.box->setStringOfIndex(index);
        QCOMPARE(f.box->getSelectedString(), shown);
        // selectString() is optional while getSelectedString() gives an empty text for no choice,
        // so value_or brings both to the same form.
        QCOMPARE(f.box->selectString().value_or(QString()), shown);
        // The expected text doubles as the flag for a valid row: "b" expects index 1, an empty
        // text expects -1 whatever index was passed.
        QCOMPARE(f.box->selectedIndex(), shown.isEmpty() ? -1 : index);
        QVERIFY(f.delegate.chosen.isEmpty());   // never tells the delegate
        QCOMPARE(f.box->contentArray(), texts); // the texts were reloaded all the same
    }

    void setStringOfIndexFromAnotherThreadHops()
    {
        Fixture f;
        std::thread worker([&] { f.box->setStringOfIndex(2); });
        // After the join the worker has finished, and this thread has not yet run its event loop,
        // so the next check cannot race with the change.
        worker.join();
        // Nothing was touched on the worker's thread.
        QVERIFY(!f.box->selectString());
        // The waiting runs the event loop of the box's own thread, which is where the handed-over
        // call is carried out.
        QTRY_COMPARE(f.box->getSelectedString(), QStringLiteral("c"));
        QCOMPARE(f.box->selectedIndex(), 2);
    }

    void clearKeepsTheChoice()
    {
        Fixture f;
        f.box->setStringOfIndex(1);
        // Clears the text shown but not the choice behind it, so the index stays at 1 while the
        // text is empty.
        f.box->clearSelectedValue();
        QCOMPARE(f.box->getSelectedString(), QString());
        QCOMPARE(f.box->selectedIndex(), 1);
        // A choice no longer among the texts gives -1.
        f.delegate.texts = {QStringLiteral("z")};
        // Used here for its reload, which happens even for a row out of range. The texts are now
        // just "z", so neither the former "b" nor row 5 can be found.
        f.box->setStringOfIndex(5);
        QCOMPARE(f.box->selectedIndex(), -1);
    }

    void delegateWithoutTextsShowsTheLastOnes()
    {
        Fixture f;
        f.box->setStringOfIndex(0);
        // Switched off only after setStringOfIndex() has loaded the three texts. Opening then gets
        // nullopt, and the three rows stay.
        f.delegate.answersContent = false;
        f.pressButton();
        QCOMPARE(f.list()->count(), 3);
    }

    void otherWindowsClosingLeaveTheListOpen()
    {
        Fixture f;
        // A tool window that takes no focus and is shown without activating, so neither its
        // opening nor its closing moves the activation, which by itself would close the list.
        QWidget unrelated(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
        unrelated.setAttribute(Qt::WA_ShowWithoutActivating);
        unrelated.show();
        QVERIFY(QTest::qWaitForWindowExposed(&unrelated));
        f.pressButton();
        QVERIFY(f.box->isDragWindowShow());
        unrelated.close();
        // Lets whatever the closing has queued run first, so a late reaction would still be caught
        // by the checks below.
        QCoreApplication::processEvents();
        QVERIFY(f.box->isDragWindowShow());
        QVERIFY(f.box->dragWC()->isVisible());
    }

    // A window manager activates the control's window at the press that opened the list
    // (a sheet over an active main window): that keeps the list; another window taking
    // the activation afterwards closes it.
    void ownWindowTakingActivationKeepsTheList()
    {
        Fixture f;
        QWidget other;
        other.show();
        other.activateWindow();
        // The other window must be active before the press, so that the host gains the activation
        // while the list is already open.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::mouseClick(f.box->infoField(), Qt::LeftButton);
        QVERIFY(f.box->isDragWindowShow());
        // Plays the part of the window manager, which would activate the host because of the
        // press.
        f.host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.host));
        QCoreApplication::processEvents();
        QVERIFY(f.box->isDragWindowShow());
        other.activateWindow();
        // Activation changes arrive through the event loop, hence the waiting.
        QTRY_VERIFY(!f.box->isDragWindowShow());
        QVERIFY(f.delegate.chosen.isEmpty());
    }

    void anotherWindowTakingActivationCloses()
    {
        Fixture f;
        f.pressButton();
        // Made after the list was opened, while the host may or may not be active; the list must
        // close for this window in either case.
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!f.box->isDragWindowShow());
        QVERIFY(f.delegate.chosen.isEmpty());
    }

    // The list is placed above the control's window by the application itself (no window
    // manager stacks it, so none can map it underneath), belongs to that window and never
    // takes the activation from it.
    void listStaysAboveItsWindowWithoutTakingFocus()
    {
        Fixture f;
        f.host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.host));
        f.pressButton();
        QWidget* list = f.box->dragWC();
        QVERIFY(list && list->isVisible());
        // Qt gives windows of this type no frame and leaves their placing to the application,
        // which the stacking above the host relies on.
        QCOMPARE(list->windowType(), Qt::ToolTip);
        QVERIFY(list->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(list->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(list->testAttribute(Qt::WA_ShowWithoutActivating));
        // Both windows have been shown, so both handles exist. The transient parent is what ties
        // the list to this host and not to some other window.
        QCOMPARE(list->windowHandle()->transientParent(), f.host.windowHandle());
        QCoreApplication::processEvents();
        // Checked after the queued events, since a stolen activation would show up only then.
        QCOMPARE(QGuiApplication::focusWindow(), f.host.windowHandle());
        QVERIFY(f.box->isDragWindowShow());
    }

    // The control takes the focus and works the list by keys while keeping it.
    void keyboardOpensMovesChoosesAndCloses()
    {
        Fixture f;
        f.host.activateWindow();
        // A widget has the focus only while its window is active, so the activation must come
        // before setFocus() is checked.
        QVERIFY(QTest::qWaitForWindowActive(&f.host));
        QCOMPARE(f.box->focusPolicy(), Qt::StrongFocus);
        f.box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(f.box->hasFocus());

        QTest::keyClick(f.box, Qt::Key_Space);
        QVERIFY(f.box->isDragWindowShow());
        // Nothing has been chosen yet, so the highlight starts on the first row.
        QCOMPARE(f.box->dragWC()->dragVC()->highlightedRow(), 0);
        QCOMPARE(bgColor(f.box->dragWC()->dragVC()->infoTable()->itemWidget(f.list()->item(0))),
                 dragViewTableCell::highlightColor());
        // From row 0 the three presses give 1, 2 and again 2. The keys go to the box, as they do
        // throughout this test, because the list takes no focus.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.box, Qt::Key_Down);
        QCOMPARE(f.box->dragWC()->dragVC()->highlightedRow(), 2); // stops at the last row
        // An invalid colour means no background at all: the highlight has left the first row and
        // not just been added to another.
        QVERIFY(!bgColor(f.list()->itemWidget(f.list()->item(0))).isValid());
        QTest::keyClick(f.box, Qt::Key_Up);
        // Up has moved from row 2 to row 1, so Return commits "b". The same key opens the list
        // when it is closed, as used further down.
        QTest::keyClick(f.box, Qt::Key_Return);
        QVERIFY(!f.box->isDragWindowShow());
        QCOMPARE(f.delegate.chosen, (QList<std::pair<qint64, QString>>{{1, QStringLiteral("b")}}));
        QCOMPARE(f.box->getSelectedString(), QStringLiteral("b"));
        QVERIFY(f.box->hasFocus());

        // Opens on the row shown; Escape closes without a choice.
        QTest::keyClick(f.box, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(f.box->isDragWindowShow());
        // The highlight starts on row 1 because "b" was chosen before, not on row 0 as at the
        // first opening.
        QCOMPARE(f.box->dragWC()->dragVC()->highlightedRow(), 1);
        QTest::keyClick(f.box, Qt::Key_Escape);
        QVERIFY(!f.box->isDragWindowShow());
        QCOMPARE(f.delegate.chosen.size(), 1);

        // Tabbing away closes it too.
        auto* next = new QPushButton(&f.host);
        // A child added to a window already visible stays hidden until shown, and Tab can only
        // move to a visible widget.
        next->show();
        QTest::keyClick(f.box, Qt::Key_Return);
        QVERIFY(f.box->isDragWindowShow());
        QTest::keyClick(f.box, Qt::Key_Tab);
        QTRY_VERIFY(!f.box->hasFocus());
        QVERIFY(!f.box->isDragWindowShow());
        // Still one report: leaving the control does not commit the highlighted row.
        QCOMPARE(f.delegate.chosen.size(), 1);
    }

    void dialogConfirmAndCancel()
    {
        // What one run of the dialog produced. The defaults match none of the expected outcomes,
        // so a run that stopped early fails its caller's checks.
        struct Result {
            int calls = 0;
            qint64 index = -9;
            std::optional<QString> text;
            bool dismissed = false;
        };
        // Runs one dialog from showing to deletion: an optional click on a row, then the named
        // button. A chooseRow below 0 leaves the list unopened. The Qt Test check macros return
        // without a value and so cannot be used in this lambda; it returns the untouched result
        // instead.
        auto run = [](const QStringList& contents, int chooseRow, bool confirm) -> Result {
            Result result;
            auto* dialog = new ComboBoxDialogController(
                contents, [&result](qint64 index, const std::optional<QString>& text) {
                    ++result.calls;
                    result.index = index;
                    result.text = text;
                });
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            // Becomes null when the dialog is deleted, which the attribute set above ties to its
            // closing, so it shows a true dismissal and not just a hidden window.
            QPointer<ComboBoxDialogController> alive(dialog);
            dialog->show();
            if (!QTest::qWaitForWindowExposed(dialog))
                return result;
            ComboBoxView* box = dialog->comboBox();
            if (box->getSelectedString() != QString() || !box->showFull())
                return result;
            if (chooseRow >= 0) {
                QTest::mouseClick(box->btnDragDown(), Qt::LeftButton);
                QListWidget* table = box->dragWC()->dragVC()->infoTable();
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                  table->visualItemRect(table->item(chooseRow)).center());
            }
            // The buttons are found by object name, so these two names in the dialog must stay as
            // they are.
            auto* button = dialog->findChild<QPushButton*>(confirm ? "confirmButton" : "cancelButton");
            QTest::mouseClick(button, Qt::LeftButton);
            // Deletion happens in the event loop, so this waits for it and stays false if the
            // dialog is still there when the time is up.
            result.dismissed = QTest::qWaitFor([&] { return alive.isNull(); });
            return result;
        };

        // Confirming without a choice still calls back once, with -1 and no text, so the receiver
        // can tell it from a cancel, which does not call at all.
        Result none = run({"a", "b", "c"}, -1, true);
        QVERIFY(none.dismissed);
        QCOMPARE(none.calls, 1);
        QCOMPARE(none.index, -1);
        QVERIFY(!none.text);

        Result second = run({"a", "b", "c"}, 1, true);
        QCOMPARE(second.calls, 1);
        QCOMPARE(second.index, 1);
        QCOMPARE(second.text, QStringLiteral("b"));

        // A row is chosen first and then dropped, so the missing call is due to the cancel and not
        // to an empty choice.
        Result cancelled = run({"a", "b", "c"}, 1, false);
        QVERIFY(cancelled.dismissed);
        QCOMPARE(cancelled.calls, 0);

        Result empty = run({}, -1, true);
        QCOMPARE(empty.index, -1);
        QVERIFY(!empty.text);
    }

    void emptyDialogListHasNoHeight()
    {
        // On the stack and therefore without the delete-on-close attribute used above, which must
        // not be set on an object not made with new.
        ComboBoxDialogController dialog({}, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.comboBox()->btnDragDown(), Qt::LeftButton);
        // The dialog's box sizes its list by its rows, so no texts give a height of 0, yet the
        // list and its table still exist.
        QCOMPARE(dialog.comboBox()->dragWC()->geometry().height(), 0);
        QCOMPARE(dialog.comboBox()->dragWC()->dragVC()->infoTable()->count(), 0);
    }
};

QTEST_MAIN(TestWidgetComboBox)
#include "tst_widget_combobox.moc"
