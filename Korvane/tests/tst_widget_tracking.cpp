// Hover behaviour: tracking areas of cells, the play-control bar's highlight, and the
// play-list header's texts.
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/ViewLayer.h"
#include "Widget/PlayControlView.h"
#include "Widget/TableCell/MouseTrackingCell.h"
#include "Widget/TableCell/PlayListHeaderView.h"

#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>

#include <QtTest>

using namespace korvane;

namespace {

// Notes the order of hover calls in place of the cell's own handling, so a test can compare the
// whole sequence.
class RecordingCell : public MouseTrackingCell {
public:
    QStringList events;
    void mouseEntered(const QPointF&) override { events.append(QStringLiteral("entered")); }
    void mouseExited(const QPointF&) override { events.append(QStringLiteral("exited")); }
};

// A shown, active window with one widget at (0, 0).
template <typename View> struct Hosted {
    QWidget window;
    View* view = new View;
    explicit Hosted(QSize size)
    {
        view->setParent(&window);
        view->setGeometry(QRect(QPoint(0, 0), size));
        // The 100 extra pixels below the view are a place where the mouse is outside the view but
        // still inside its window, which the enter and exit tests need.
        window.resize(size + QSize(0, 100));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

} // namespace

class TestWidgetTracking : public QObject {
    Q_OBJECT

private slots:
    void cellKeepsOneAreaFromItsLastDrawing()
    {
        Hosted<RecordingCell> h({200, 40});
        h.view->repaint();
        // Repainting is what creates the area. The guarded pointer turns null once its object is
        // deleted, which shows that the second repaint replaces the area instead of adding another
        // or keeping the old one.
        QPointer<TrackingArea> first = trackingArea(h.view);
        QVERIFY(first);
        h.view->repaint();
        QCOMPARE(trackingAreas(h.view).size(), 1);
        QVERIFY(first.isNull());
        QCOMPARE(trackingArea(h.view)->rect(), QRectF(0, 0, 200, 40));
        QCOMPARE(trackingArea(h.view)->options(),
                 TrackingOption::MouseEnteredAndExited | TrackingOption::ActiveInKeyWindow);
        // No options were stored on the cell, so those compared above are the ones used by
        // default.
        QVERIFY(!trackingOptions(h.view));
    }

    void cellReportsOnlyWhileItsWindowIsActive()
    {
        Hosted<RecordingCell> h({200, 40});
        h.view->repaint();
        // The cell is 40 high, so y = 80 is below it. Starting there makes the move to y = 20 a
        // real entry.
        QTest::mouseMove(&h.window, QPoint(100, 80));
        QTest::mouseMove(&h.window, QPoint(100, 20));
        QTRY_COMPARE(h.view->events, QStringList{QStringLiteral("entered")});
        QTest::mouseMove(&h.window, QPoint(100, 80));
        QTRY_COMPARE(h.view->events, (QStringList{"entered", "exited"}));

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        h.view->events.clear();
        QTest::mouseMove(&h.window, QPoint(100, 20));
        QTest::mouseMove(&h.window, QPoint(100, 80));
        // Pending events are delivered first, otherwise the empty list could just mean that the
        // moves had not arrived yet.
        QCoreApplication::processEvents();
        QVERIFY(h.view->events.isEmpty());
    }

    void trackingOptionsAreKeptOnTheView()
    {
        QWidget view;
        setTrackingOptions(&view, TrackingOption::MouseMoved | TrackingOption::ActiveAlways);
        QCOMPARE(*trackingOptions(&view), TrackingOption::MouseMoved | TrackingOption::ActiveAlways);
        // Options stored on the view take the place of the defaults when its area is set up.
        setupTrackingArea(&view, QRectF(0, 0, 10, 10));
        QCOMPARE(trackingArea(&view)->options(), TrackingOption::MouseMoved | TrackingOption::ActiveAlways);
        setTrackingOptions(&view, std::nullopt);
        QVERIFY(!trackingOptions(&view));
        // A value of another kind reads as none.
        view.setProperty("korvane_trackingOptions", QStringLiteral("text"));
        QVERIFY(!trackingOptions(&view));
    }

    // The bar is 300 wide, so each third is 100. A point on a dividing line belongs to the button
    // on its left: 100 is still previous and 200 still play.
    void barSplitsIntoThirds_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("50") << 50 << "previousBtn" << false;
        QTest::newRow("100 on the line") << 100 << "previousBtn" << false;
        QTest::newRow("150") << 150 << "playBtn" << false;
        QTest::newRow("200 on the line") << 200 << "playBtn" << false;
        QTest::newRow("250") << 250 << "nextBtn" << false;
        // Right to left (Arabic) the buttons are mirrored, and so are their thirds.
        QTest::newRow("rtl 50") << 50 << "nextBtn" << true;
        QTest::newRow("rtl 150") << 150 << "playBtn" << true;
        QTest::newRow("rtl 250") << 250 << "previousBtn" << true;
    }
    void barSplitsIntoThirds()
    {
        QFETCH(int, x);
        QFETCH(QString, button);
        QFETCH(bool, rightToLeft);
        Hosted<PlayControlView> h({300, 44});
        if (rightToLeft) {
            h.window.setLayoutDirection(Qt::RightToLeft);
            // The mirrored layout is applied later by the event loop. Waiting until the next
            // button lies in the first third keeps the checks below from seeing the old positions.
            QTRY_VERIFY(h.view->nextBtn()->mapTo(h.view, QPoint(0, 0)).x() < 100);
        }
        // The third under the point holds the button laid out there.
        QWidget* target = h.view->focusTarget(QPointF(x, 20));
        QVERIFY(target);
        // The button's corner is mapped into the bar because its own geometry is relative to its
        // direct parent, which need not be the bar.
        const QRect laidOut(target->mapTo(h.view, QPoint(0, 0)), target->size());
        // One pixel of slack on both sides lets a point on a dividing line count for either
        // neighbour. The exact choice is checked by name in the next line.
        QVERIFY2(laidOut.left() <= x + 1 && x - 1 <= laidOut.right() + 1, qPrintable(target->objectName()));
        QCOMPARE(h.view->focusTarget(QPointF(x, 20))->objectName(), button);
        // The bar is 44 high, so y = 60 lies below it, and x = -1 lies just left of it. Neither
        // has a target, even though the other coordinate fits.
        QCOMPARE(h.view->focusTarget(QPointF(x, 60)), nullptr);
        QCOMPARE(h.view->focusTarget(QPointF(-1, 20)), nullptr);

        // The hovered third is reported through the mouse itself.
        h.view->repaint();
        QTest::mouseMove(&h.window, QPoint(x, 90));
        QTest::mouseMove(&h.window, QPoint(x, 20));
        QTRY_VERIFY(h.view->focusView());
        QCOMPARE(h.view->focusView()->objectName(), button);
        QCOMPARE(bgColor(h.view->focusView()), globalThemeColor());
    }

    void highlightMovesAndLeaves()
    {
        Hosted<PlayControlView> h({300, 44});
        h.view->repaint();
        QTest::mouseMove(&h.window, QPoint(50, 90));
        QTest::mouseMove(&h.window, QPoint(50, 20));
        QTRY_COMPARE(h.view->focusView(), h.view->previousBtn());
        // This move stays inside the bar, so there is neither an entry nor an exit. Only the
        // MouseMoved option, which cells do without, can report it.
        QTest::mouseMove(&h.window, QPoint(150, 20));
        QTRY_COMPARE(h.view->focusView(), h.view->playBtn());
        // One step: play blue, previous plain.
        QCOMPARE(bgColor(h.view->playBtn()), globalThemeColor());
        // An invalid colour means that no background is set, so the button left behind is plain
        // again rather than painted in some other colour.
        QVERIFY(!bgColor(h.view->previousBtn()).isValid());
        QTest::mouseMove(&h.window, QPoint(150, 90));
        QTRY_COMPARE(h.view->focusView(), nullptr);
        QVERIFY(!bgColor(h.view->playBtn()).isValid());
        QCOMPARE(trackingArea(h.view)->options(), TrackingOption::MouseEnteredAndExited |
                                                      TrackingOption::MouseMoved |
                                                      TrackingOption::ActiveInKeyWindow);
    }

    // Setting the focus twice must neither toggle the highlight off nor pile up, so that a single
    // null afterwards clears it, together with the button's layer.
    void settingTheSameFocusChangesNothing()
    {
        PlayControlView bar;
        bar.setFocusView(bar.nextBtn());
        bar.setFocusView(bar.nextBtn());
        QCOMPARE(bgColor(bar.nextBtn()), globalThemeColor());
        bar.setFocusView(nullptr);
        QVERIFY(!wantsLayer(bar.nextBtn()));
    }

    void headerShowsItsKeysInTheCurrentLanguage()
    {
        QVERIFY(am::installLanguageTables(QStringLiteral("de")));
        PlayListHeaderView header;
        QCOMPARE(header.nameLabel()->text(), QStringLiteral("Dateiname"));
        QCOMPARE(header.sizeLabel()->text(), QStringLiteral("Größe"));
        QCOMPARE(header.timesLabel()->text(), QStringLiteral("Wiedergaben"));
        QCOMPARE(header.operationLabel()->text(), QStringLiteral("Aktionen"));
        // The label keeps its key beside the text. That is what lets applyInternationalKeys
        // translate it again later without knowing the header.
        QCOMPARE(am::internationalKey(header.nameLabel()), QStringLiteral("kl_file_name"));
        QVERIFY(header.contentView());
        QCOMPARE(header.contentView()->parentWidget(), &header);

        // After a language change the stored keys give the new texts.
        QVERIFY(am::installLanguageTables(QStringLiteral("ja")));
        am::applyInternationalKeys(&header);
        QCOMPARE(header.timesLabel()->text(), QStringLiteral("再生回数"));
        // The tables are shared by the whole process, so English is put back for the tests that
        // follow.
        am::installLanguageTables(QStringLiteral("en"));
    }

    void everyLanguageHasTheControlsTexts()
    {
        const QStringList keys = {"kl_file_name", "kl_file_size", "kl_times",
                                  "kl_operation", "kl_confirm",   "kl_cancel"};
        const QStringList languages = {"en", "ar", "ja",    "de",      "ru",
                                       "es", "fr", "pt_PT", "zh_Hans", "zh_Hant"};
        for (const QString& language : languages) {
            QVERIFY(am::installLanguageTables(language));
            for (const QString& key : keys) {
                const QString text = am::localized(key);
                // A text equal to its key counts as missing, just like an empty one. The message
                // names the language and the key, since one loop covers all the pairs.
                QVERIFY2(!text.isEmpty() && text != key, qPrintable(language + " " + key));
            }
        }
        am::installLanguageTables(QStringLiteral("en"));
    }
};

QTEST_MAIN(TestWidgetTracking)
#include "tst_widget_tracking.moc"
