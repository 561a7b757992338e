/*
 * Checks the progress bar, the table row around it and the dialog that lists such rows, from plain
 * geometry up to worker threads that report while the dialog is open. Cases change am::Progress
 * objects, and the widgets are told through signals. Reports from other threads wait for the event
 * loop, so checks on them use QTRY or qWait. The helpers work out contrast, read pixels as painted
 * and note when the confirm button becomes enabled.
 */
#include "Parvel/Dialog.h"
#include "Parvel/KVProgressView.h"
#include "Parvel/MultyProgressDialogController.h"
#include "Parvel/ProgressTableCell.h"
#include "Parvel/VerticleCenteredTextFieldCell.h"

#include "Ambrel/Progress.h"

#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

using parvel::KVProgressView;
using parvel::MultyProgressDialogController;
using parvel::ProgressTableCell;

namespace {

// Six digits are enough: fromRgb ignores the alpha byte and gives an opaque colour.
QColor hex(unsigned rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

// WCAG 2 relative luminance and contrast ratio of two opaque colours.
double luminance(const QColor& colour)
{
    // Turns an sRGB channel into linear light, along a straight line for dark values and a power
    // curve above: 0.5 becomes about 0.214.
    auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the arguments does not matter, as the lighter colour always goes on top. White with
// black gives 1.05 / 0.05 = 21, and equal colours give 1.
double contrast(const QColor& a, const QColor& b)
{
    const double one = luminance(a);
    const double other = luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// Asks for the role the label paints with instead of assuming WindowText.
QColor textColour(QWidget* label)
{
    return label->palette().color(label->foregroundRole());
}

// The colour the row shows at its right end, away from the texts and the top line.
QColor shownColour(QWidget* bar)
{
    // Reads what was painted, not what a setter stored. On a bar of 200 x 40, at one pixel per
    // point, this is the point 197, 36, which only an almost full bar covers with its fill.
    const QImage image = bar->grab().toImage();
    return image.pixelColor(image.width() - 3, image.height() - 4);
}

// Notes the overall progress each time the confirm button changes its enabled state.
class EnabledWatcher : public QObject {
public:
    EnabledWatcher(QPushButton* button, std::shared_ptr<am::Progress> total)
        : m_button(button), m_total(std::move(total))
    {
        button->installEventFilter(this);
    }
    // One entry for each switch to enabled, so the length also tells how often it happened.
    QList<double> fractionsWhenEnabled;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The event is sent after the change, so isEnabled() already gives the new state;
        // switching off is not noted.
        if (event->type() == QEvent::EnabledChange && m_button->isEnabled())
            fractionsWhenEnabled << m_total->fractionCompleted();
        // Lets the button handle the event as usual.
        return false;
    }

private:
    // Not owned, and used only while the button itself is receiving events.
    QPushButton* m_button;
    std::shared_ptr<am::Progress> m_total;
};

} // namespace

// The cases share no state: each builds its own widgets and jobs, so none needs cleaning up for
// the next.
class TestProgressViews : public QObject {
    Q_OBJECT

private slots:
    void centredTitleRect_data();
    void centredTitleRect();

    void newBarIsEmpty();
    void progressFillsAndLabels_data();
    void progressFillsAndLabels();
    void textColourReachesTitleOnly();
    void hiddenPercentageKeepsTitle();

    void rowColoursFollowTheJob();
    void everyRowStateIsReadable();
    void rowTextAndSummary();
    void reusedRowForgetsPreviousJob();

    void rowHeights_data();
    void rowHeights();
    void confirmEnabledOnlyAtExactlyOne();
    void confirmStaysAsGivenWithoutTotal();
    void confirmRunsActionOnceAndCloses();
    void cancelClosesWhileConfirmIsDisabled();
    void threeWorkers();
};

// The rectangle moves but keeps its size. A height of 30 with text of 16 leaves 14, half of it
// above, so the top goes to 7; a height of 10 gives -3, and the text sticks out equally above and
// below.
void TestProgressViews::centredTitleRect_data()
{
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<qreal>("natural");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("taller") << QRectF(0, 0, 100, 30) << 16.0 << QRectF(0, 7, 100, 30);
    QTest::newRow("exact") << QRectF(5, 2, 100, 16) << 16.0 << QRectF(5, 2, 100, 16);
    QTest::newRow("lower") << QRectF(0, 0, 100, 10) << 16.0 << QRectF(0, -3, 100, 10);
}

void TestProgressViews::centredTitleRect()
{
    QFETCH(QRectF, bounds);
    QFETCH(qreal, natural);
    QFETCH(QRectF, expected);
    QCOMPARE(parvel::VerticleCenteredTextFieldCell::centredRect(bounds, natural), expected);
}

void TestProgressViews::newBarIsEmpty()
{
    KVProgressView bar;
    bar.resize(200, 40);
    bar.show();
    QCOMPARE(bar.backgroundColor(), hex(0xAAAAAA));
    QCOMPARE(bar.textColor(), hex(0xCFD0D2));
    QCOMPARE(bar.progressLabel()->text(), QStringLiteral("0%"));
    QVERIFY(bar.infoLabel()->text().isEmpty());
    QCOMPARE(bar.progressView()->width(), 0);
    QCOMPARE(bar.progressView()->y(), 2); // under the top line until progress arrives
    // No fill reaches the right end, so the background shows there.
    QCOMPARE(shownColour(&bar), hex(0xAAAAAA));
}

void TestProgressViews::progressFillsAndLabels_data()
{
    QTest::addColumn<float>("progress");
    QTest::addColumn<int>("fill");
    QTest::addColumn<QString>("label");
    QTest::newRow("half") << 0.5f << 100 << QStringLiteral("50%");
    // Bar and label round differently: 199.8 pixels become 200, while 99.9 is cut to 99, so the
    // label does not claim 100% too early.
    QTest::newRow("almost") << 0.999f << 200 << QStringLiteral("99%");
    QTest::newRow("full") << 1.0f << 200 << QStringLiteral("100%");
    QTest::newRow("beyond: bar full, label unclamped") << 1.5f << 200 << QStringLiteral("150%");
    QTest::newRow("below zero: empty bar") << -0.25f << 0 << QStringLiteral("-25%");
    QTest::newRow("NaN counts as 0") << std::numeric_limits<float>::quiet_NaN() << 0 << QStringLiteral("0%");
    QTest::newRow("infinity counts as 0")
        << std::numeric_limits<float>::infinity() << 0 << QStringLiteral("0%");
}

void TestProgressViews::progressFillsAndLabels()
{
    QFETCH(float, progress);
    QFETCH(int, fill);
    QFETCH(QString, label);
    KVProgressView bar;
    bar.resize(200, 40);
    bar.show();
    // Starts with a fill of 60 pixels, so the rows that expect 0 prove that the bar goes back and
    // not merely that it never moved.
    bar.setProgress(0.3f);
    bar.setProgress(progress);
    // Once progress has been set, the fill starts at the top edge, no longer 2 below it as in a
    // new bar.
    QCOMPARE(bar.progressView()->geometry(), QRect(0, 0, fill, 40));
    QTRY_COMPARE(bar.progressLabel()->text(), label);
    // The fill follows the view's width.
    bar.resize(400, 40);
    // Also holds for the rounded row: 0.999 of 400 is 399.6, which becomes 400, twice the earlier
    // 200.
    QCOMPARE(bar.progressView()->width(), fill * 2);
}

void TestProgressViews::textColourReachesTitleOnly()
{
    KVProgressView bar;
    bar.setText(QStringLiteral("<b>clip.mp4</b>"));
    bar.setTextColor(hex(0x123456));
    QCOMPARE(bar.infoLabel()->palette().color(QPalette::WindowText), hex(0x123456));
    // The percentage keeps its starting colour, which is why ProgressTableCell::showState has to
    // set it separately.
    QCOMPARE(bar.progressLabel()->palette().color(QPalette::WindowText), hex(0xCFD0D2));
    QCOMPARE(bar.infoLabel()->textFormat(), Qt::PlainText);
}

void TestProgressViews::hiddenPercentageKeepsTitle()
{
    KVProgressView bar;
    bar.resize(300, 40);
    bar.show();
    const QRect title = bar.infoLabel()->geometry();
    bar.setHideProgressLabel(true);
    QVERIFY(bar.progressLabel()->isHidden());
    QCOMPARE(bar.infoLabel()->geometry(), title);
    // 300 less 70 leaves 230, the same before and after hiding, so the title does not spread into
    // the room of the percentage.
    QCOMPARE(title, QRect(10, 0, 300 - 10 - 10 - 40 - 10, 40));
}

// Takes one row from running through stopped to done, with the job changed from another thread.
// Joining ends that thread but does not deliver its reports; they reach the row when QTRY runs the
// event loop.
void TestProgressViews::rowColoursFollowTheJob()
{
    ProgressTableCell row;
    row.resize(300, 50);
    row.show();
    auto job = am::Progress::create(100);
    row.config(job, QStringLiteral("tile_1_1.mp4 Hall"));
    QCOMPARE(row.progressBar()->text(), QStringLiteral("tile_1_1.mp4 Hall"));
    const auto running = ProgressTableCell::coloursOf(ProgressTableCell::State::running);
    const auto stopped = ProgressTableCell::coloursOf(ProgressTableCell::State::stopped);
    const auto done = ProgressTableCell::coloursOf(ProgressTableCell::State::done);
    QCOMPARE(row.progressBar()->backgroundColor(), running.background);

    // Stopped part-way: dark red, and the part done still shows in its own colour.
    std::thread([job] {
        job->setCompletedUnitCount(40);
        job->pause();
    }).join();
    QTRY_COMPARE(row.progressBar()->backgroundColor(), stopped.background);
    QCOMPARE(row.progressBar()->progressColor(), stopped.fill);
    QVERIFY(stopped.fill != stopped.background);
    QTRY_COMPARE(row.progressBar()->progress(), 0.4f);
    QTRY_COMPARE(row.progressBar()->progressLabel()->text(), QStringLiteral("40%"));
    // At 40% the fill ends at 120 of 300, far from the point that is read.
    QCOMPARE(shownColour(row.progressBar()), stopped.background);

    std::thread([job] {
        // Resumed as well as completed, because the row asks for paused before finished: a paused
        // job at 100 units would still show as stopped.
        job->resume();
        job->setCompletedUnitCount(100);
    }).join();
    QTRY_COMPARE(row.progressBar()->progressColor(), done.fill);
    QCOMPARE(shownColour(row.progressBar()), done.fill);
}

void TestProgressViews::everyRowStateIsReadable()
{
    using State = ProgressTableCell::State;
    // Each state is tried with both texts on both colours, four pairs in all, since the edge of
    // the fill can lie under either text.
    for (const State state : {State::running, State::done, State::stopped}) {
        ProgressTableCell row;
        row.resize(300, 50);
        auto job = am::Progress::create(100);
        // The job is brought into its state before config(), so the row reads it directly and
        // there is no report to wait for.
        job->setCompletedUnitCount(state == State::done ? 100 : 50);
        if (state == State::stopped)
            job->pause();
        row.config(job, QStringLiteral("a.mp4 Hall"));
        QCOMPARE(row.state(), state);
        KVProgressView* bar = row.progressBar();
        // Both texts lie over the part done and the part still to do.
        for (QWidget* label :
             {static_cast<QWidget*>(bar->infoLabel()), static_cast<QWidget*>(bar->progressLabel())}) {
            for (const QColor& under : {bar->backgroundColor(), bar->progressColor()}) {
                const double ratio = contrast(textColour(label), under);
                // 4.5:1 is the WCAG AA minimum for text of normal size.
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("state %1: %2 on %3 is %4:1")
                                                      .arg(int(state))
                                                      .arg(textColour(label).name(), under.name())
                                                      .arg(ratio, 0, 'f', 2)));
            }
        }
    }
    // The check itself: the old paused title (0xC80000 on 0x7D0000) would fail it.
    QVERIFY(contrast(hex(0xC80000), hex(0x7D0000)) < 4.5);
    // The exact value is 21; the limit lies a little lower to allow for rounding.
    QVERIFY(contrast(Qt::white, Qt::black) > 20.9);
}

void TestProgressViews::rowTextAndSummary()
{
    auto job = am::Progress::create(100);
    MultyProgressDialogController dialog({{job, QStringLiteral("Hall")}});
    // The dialog is never shown, so isVisible() would be false in any case. isHidden() asks for
    // the label's own flag instead.
    QVERIFY(dialog.summaryLabel()->isHidden());
    dialog.setRowText(0, QStringLiteral("Hall: no answer"));
    // There is no row 5: writing to it changes nothing, and reading it back gives an empty string.
    dialog.setRowText(5, QStringLiteral("nothing"));
    QCOMPARE(dialog.rowText(0), QStringLiteral("Hall: no answer"));
    QCOMPARE(dialog.rowText(5), QString());
    dialog.setSummary(QStringLiteral("1 of 1 failed"));
    QVERIFY(!dialog.summaryLabel()->isHidden());
    QCOMPARE(dialog.summaryLabel()->text(), QStringLiteral("1 of 1 failed"));
}

void TestProgressViews::reusedRowForgetsPreviousJob()
{
    ProgressTableCell row;
    auto first = am::Progress::create(100);
    first->pause();
    row.config(first, QStringLiteral("first"));
    const auto stopped = ProgressTableCell::coloursOf(ProgressTableCell::State::stopped);
    const auto running = ProgressTableCell::coloursOf(ProgressTableCell::State::running);
    QCOMPARE(row.progressBar()->progressColor(), stopped.fill); // already paused when shown

    auto second = am::Progress::create(100);
    second->setCompletedUnitCount(20);
    row.config(second, QStringLiteral("second"));
    // Compared without waiting: config() must bring in the new job's colour and fraction itself,
    // not with that job's next report.
    QCOMPARE(row.progressBar()->progressColor(), running.fill);
    QCOMPARE(row.progressBar()->progress(), 0.2f);

    // The first job goes on in the background: the row must not show it.
    std::thread([first] {
        // Ends paused at 90, so a report that wrongly got through would show in the colour as well
        // as in the fraction.
        first->resume();
        first->setCompletedUnitCount(90);
        first->pause();
    }).join();
    second->setCompletedUnitCount(30);
    QTRY_COMPARE(row.progressBar()->progress(), 0.3f);
    // Gives late reports of the first job time to arrive before the same checks are made again.
    QTest::qWait(20);
    QCOMPARE(row.progressBar()->progress(), 0.3f);
    QCOMPARE(row.progressBar()->progressColor(), running.fill);
    QCOMPARE(row.progressBar()->text(), QStringLiteral("second"));
}

// A row height of -1 stands for one that the case works out from the dialog. An adjusted height of
// 200 sets the content height, but only a single row takes it over; three rows stay at 50.
void TestProgressViews::rowHeights_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("adjusted"); // 0: none
    QTest::addColumn<int>("rowHeight");
    QTest::newRow("three rows") << 3 << 0 << 50;
    QTest::newRow("three rows, adjusted") << 3 << 200 << 50;
    QTest::newRow("one row, adjusted") << 1 << 200 << 200;
    QTest::newRow("one row fills the rows' area") << 1 << 0 << -1;
    QTest::newRow("no rows") << 0 << 0 << 50;
}

void TestProgressViews::rowHeights()
{
    QFETCH(int, rows);
    QFETCH(int, adjusted);
    QFETCH(int, rowHeight);
    QList<MultyProgressDialogController::ProgressData> data;
    for (int i = 0; i < rows; ++i)
        data << MultyProgressDialogController::ProgressData{am::Progress::create(100), QString::number(i)};
    MultyProgressDialogController dialog(data, nullptr, true,
                                         adjusted ? std::optional<int>(adjusted) : std::nullopt);
    QCOMPARE(dialog.numberOfRows(), rows);
    QCOMPARE(dialog.table()->rowCount(), rows);
    QCOMPARE(dialog.contentHeight(),
             adjusted ? adjusted : MultyProgressDialogController::kDefaultContentHeight);
    // A single row fills the table inside its frame, so the upper and lower frame edges are taken
    // off the content height.
    if (rowHeight < 0)
        rowHeight = dialog.contentHeight() - 2 * dialog.table()->frameWidth();
    for (int i = 0; i < rows; ++i)
        QCOMPARE(dialog.table()->rowHeight(i), rowHeight);
}

void TestProgressViews::confirmEnabledOnlyAtExactlyOne()
{
    // Ten million units allow a fraction of 0.9999999, near enough to 1 to expose a comparison
    // with a tolerance or a rounded percentage.
    auto total = am::Progress::create(10000000);
    MultyProgressDialogController dialog({}, total, false);
    EnabledWatcher watcher(dialog.confirmBtn(), total);
    for (qint64 units : {5000000, 9900000, 9999999}) {
        total->setCompletedUnitCount(units);
        // Runs the event loop, so that a button enabled too early would have had time to change.
        QTest::qWait(10);
        QVERIFY(!dialog.confirmBtn()->isEnabled());
    }
    total->setCompletedUnitCount(10000000);
    QTRY_VERIFY(dialog.confirmBtn()->isEnabled());
    // Nothing in the dialog disables it again.
    total->setCompletedUnitCount(10);
    QTest::qWait(10);
    QVERIFY(dialog.confirmBtn()->isEnabled());
    // A single entry at 1.0: enabled once, not before the end, and not again when the total fell
    // back to 10 units.
    QCOMPARE(watcher.fractionsWhenEnabled, QList<double>{1.0});

    // The union screen disables and enables it after a failure, from any thread.
    std::thread([&] { dialog.setConfirmEnabled(false); }).join();
    // Waits, since the request may take effect only after the thread that made it has ended.
    QTRY_VERIFY(!dialog.confirmBtn()->isEnabled());
    dialog.setConfirmEnabled(true);
    QTRY_VERIFY(dialog.confirmBtn()->isEnabled());
}

// Without a total nothing switches the button, whatever the rows do. It stays as the constructor's
// flag set it, and a dialog built with no arguments starts enabled.
void TestProgressViews::confirmStaysAsGivenWithoutTotal()
{
    MultyProgressDialogController disabled({{am::Progress::create(1), QStringLiteral("a")}}, nullptr, false);
    QTest::qWait(10);
    QVERIFY(!disabled.confirmBtn()->isEnabled());
    MultyProgressDialogController plain;
    QCOMPARE(plain.numberOfRows(), 0);
    QVERIFY(plain.confirmBtn()->isEnabled());
}

void TestProgressViews::confirmRunsActionOnceAndCloses()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int calls = 0;
    // Made on the heap because the dialog deletes itself after confirming; the QPointer shows when
    // that has happened.
    QPointer<MultyProgressDialogController> dialog =
        new MultyProgressDialogController({}, nullptr, true, std::nullopt, [&] { ++calls; });
    QVERIFY(parvel::Dialog::present(dialog, parvel::Dialog::ShowStyle::sheet, &window));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);

    // Escape and the window's close button do not end it.
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->close();
    QVERIFY(dialog->isVisible());

    dialog->confirmBtn()->click();
    // The action has run by the time click() returns, while the deletion comes later and is waited
    // for.
    QCOMPARE(calls, 1);
    QTRY_VERIFY(dialog.isNull());
}

void TestProgressViews::threeWorkers()
{
    // Three uploads under a total of 300 units; the third fails half-way (paused), and is
    // later retried to the end.
    auto total = am::Progress::create(300);
    QList<MultyProgressDialogController::ProgressData> data;
    for (const char* name : {"a.mp4 Hall", "a.mp4 Stage", "a.mp4 Door"}) {
        auto row = am::Progress::create(100);
        // Each row is worth 100 of the 300 units, so the total can reach 1 only when all three are
        // finished.
        total->addChild(row, 100);
        data << MultyProgressDialogController::ProgressData{row, QString::fromLatin1(name)};
    }
    MultyProgressDialogController dialog(data, total, false);
    dialog.show();
    EnabledWatcher watcher(dialog.confirmBtn(), total);

    // Shared by reference with the third worker, hence atomic. It must be declared before the
    // guard below, so that it still exists when the guard sets it.
    std::atomic<bool> retry = false;
    std::vector<std::thread> workers;
    // A failing check returns early: let the workers end before they are destroyed.
    auto joinAll = qScopeGuard([&] {
        // Has to come before the joins: the third worker loops until it is set, and joining it
        // earlier would never return.
        retry = true;
        for (auto& worker : workers) {
            if (worker.joinable())
                worker.join();
        }
    });
    for (int i = 0; i < 3; ++i) {
        // Row and index are copied into each worker, so the loop variable may change while the
        // threads run.
        workers.emplace_back([row = data[i].first, i, &retry] {
            // The third worker stops after 50 units, waits there paused, and does 51 to 100 once
            // retry is set.
            const int stop = i == 2 ? 50 : 100;
            for (int unit = 1; unit <= stop; ++unit) {
                row->setCompletedUnitCount(unit);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            if (i != 2)
                return;
            row->pause();
            while (!retry)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            row->resume();
            for (int unit = 51; unit <= 100; ++unit)
                row->setCompletedUnitCount(unit);
        });
    }

    const auto stopped = ProgressTableCell::coloursOf(ProgressTableCell::State::stopped);
    const auto done = ProgressTableCell::coloursOf(ProgressTableCell::State::done);
    auto* paused = qobject_cast<ProgressTableCell*>(dialog.table()->cellWidget(2, 0));
    QTRY_COMPARE(paused->progressBar()->backgroundColor(), stopped.background);
    // The two finished rows bring 100 units each; the paused one, at 50 of 100, is not in this
    // count.
    QTRY_COMPARE(total->completedUnitCount(), qint64(200));
    QTRY_COMPARE(paused->progressBar()->progress(), 0.5f);
    QCOMPARE(shownColour(paused->progressBar()), stopped.background);
    for (int i = 0; i < 2; ++i) {
        auto* finished = qobject_cast<ProgressTableCell*>(dialog.table()->cellWidget(i, 0));
        QTRY_COMPARE(finished->progressBar()->progress(), 1.0f);
        QCOMPARE(finished->progressBar()->progressColor(), done.fill);
    }
    // Lets reports that are still queued arrive, so the disabled button is a settled result and
    // not one read too soon.
    QTest::qWait(20);
    QVERIFY(!dialog.confirmBtn()->isEnabled());

    // From here the case joins the workers itself, and no check stands between this line and the
    // joins that could return early.
    joinAll.dismiss();
    retry = true;
    for (auto& worker : workers)
        worker.join();
    QTRY_VERIFY(dialog.confirmBtn()->isEnabled());
    // The failure and the retry add no entry of their own: the button was enabled once, with the
    // total complete.
    QCOMPARE(watcher.fractionsWhenEnabled, QList<double>{1.0});
    QTRY_COMPARE(paused->progressBar()->progressColor(), done.fill);
    QTRY_COMPARE(paused->progressBar()->progressLabel()->text(), QStringLiteral("100%"));
}

void TestProgressViews::cancelClosesWhileConfirmIsDisabled()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int confirms = 0;
    int cancels = 0;
    // Confirm starts disabled and there is no total to enable it, so cancel has to work on its
    // own.
    QPointer<MultyProgressDialogController> dialog =
        new MultyProgressDialogController({}, nullptr, false, 200, [&] { ++confirms; });
    // No cancel button unless there is something to cancel.
    QVERIFY(dialog->cancelBtn()->isHidden());
    // Giving an action is what makes the cancel button appear once the dialog is shown.
    dialog->setCancelAction([&] { ++cancels; });
    QVERIFY(parvel::Dialog::present(dialog, parvel::Dialog::ShowStyle::sheet, &window));
    QVERIFY(dialog->cancelBtn()->isVisible());
    QVERIFY(!dialog->confirmBtn()->isEnabled());
    dialog->cancelBtn()->click();
    QCOMPARE(cancels, 1);
    QCOMPARE(confirms, 0);
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(TestProgressViews)
#include "tst_progressviews.moc"
