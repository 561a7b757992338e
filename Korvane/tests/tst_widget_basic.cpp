// The small building blocks: colours, layer properties, nib loading, labels, buttons,
// the cover box and the slider.
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/CoverBox.h"
#include "Widget/Basic/FlipedView.h"
#include "Widget/Basic/KeyboardFocus.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/LinearSliderCell.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/NibLoadable.h"
#include "Widget/Basic/ViewLayer.h"

#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QPainter>
#include <QtTest>

using namespace korvane;

namespace {

// A view whose nib has two top-level views; the content is the last one.
class TwoViewNibOwner : public QWidget, public NibLoadable {
    Q_OBJECT
public:
    // Loading happens in the constructor, so the nib named TwoViewNibOwner has to be registered
    // before an owner is created.
    TwoViewNibOwner()
    {
        resize(80, 40);
        loadFromNib();
    }
};

// Kept at file scope so the nib factory can set it without a capture. QPointer turns null when the
// label is destroyed, which is how the test sees the release.
QPointer<QLabel> firstNibView;

// Renders through grab(), so the widget need not be shown first. The point indexes image pixels,
// which match widget coordinates at a device pixel ratio of 1.
QColor pixelAt(QWidget& w, QPoint p)
{
    return w.grab().toImage().pixelColor(p);
}

} // namespace

// Qt Test runs the private slots in declaration order. A failed QCOMPARE or QVERIFY returns from
// its slot at once, so the steps after it in that slot are skipped.
class TestWidgetBasic : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this table with hexColours() by the _data suffix and runs that slot once per
    // row. Column names and types must match the QFETCH lines there.
    void hexColours_data()
    {
        QTest::addColumn<quint64>("hex");
        QTest::addColumn<qreal>("alpha");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("blue") << quint64(0x0081FD) << 1.0 << QColor(0, 129, 253);
        // Only the low 24 bits count: 0xAB0081FD gives 00, 81, FD, that is 0, 129, 253, as in the
        // row above.
        QTest::newRow("high bits ignored") << quint64(0xAB0081FD) << 1.0 << QColor(0, 129, 253);
        QTest::newRow("alpha kept") << quint64(0x7D0000) << 0.5 << QColor(125, 0, 0, 128);
    }
    void hexColours()
    {
        QFETCH(quint64, hex);
        QFETCH(qreal, alpha);
        QFETCH(QColor, expected);
        const QColor c = hexWithHex(hex, alpha);
        // rgb() leaves the alpha out, so the alpha needs its own check, with a tolerance for the
        // rounding of stored channels: 128/255 is about 0.502, not 0.5.
        QCOMPARE(c.rgb(), expected.rgb());
        QVERIFY(qAbs(c.alphaF() - alpha) < 0.01);
    }

    void themeColours()
    {
        QCOMPARE(hexWithHex(0x0081FD), QColor(0, 129, 253)); // alpha defaults to 1
        QCOMPARE(globalDark(), QColor(43, 45, 60));
        // Differs from globalDark() only in blue, 57 against 60, so the two are easily confused.
        QCOMPARE(configLight(), QColor(43, 45, 57));
        QVERIFY(globalTextColor().isValid());
        QVERIFY(globalThemeColor().isValid());
        QCOMPARE(globalThemeColor(), namedColor(QStringLiteral("global_blue")));
        QCOMPARE(globalTextColor(), namedColor(QStringLiteral("global_text_color")));
        // An unknown name yields an invalid colour, which gives the isValid() checks above their
        // meaning.
        QVERIFY(!namedColor(QStringLiteral("no_such_colour")).isValid());
    }

    void layerProperties()
    {
        QWidget view;
        view.resize(20, 20);
        // Without a layer the getters give nothing.
        QVERIFY(!wantsLayer(&view));
        QVERIFY(!bgColor(&view).isValid());
        QCOMPARE(cRadius(&view), 0.0);

        // A corner radius of 0 on a view without a layer changes nothing.
        setCRadius(&view, 0);
        QVERIFY(!wantsLayer(&view));
        setCRadius(&view, 4);
        QVERIFY(wantsLayer(&view));
        QCOMPARE(cRadius(&view), 4.0);

        setBgColor(&view, QColor(17, 108, 214));
        QCOMPARE(bgColor(&view), QColor(17, 108, 214));
        // The centre of the 20 by 20 view lies well clear of the corners rounded by the radius of
        // 4.
        QCOMPARE(pixelAt(view, {10, 10}), QColor(17, 108, 214));

        // No colour: the colour and the layer go.
        setBgColor(&view, QColor());
        // The layer goes even though a corner radius was set earlier; the border setters below
        // then bring one back.
        QVERIFY(!wantsLayer(&view));
        QVERIFY(!bgColor(&view).isValid());

        setBorderColor(&view, Qt::red);
        setBorderWidth(&view, 2);
        QVERIFY(wantsLayer(&view));
        QCOMPARE(borderColor(&view), QColor(Qt::red));
        QCOMPARE(borderWidth(&view), 2.0);
    }

    void nibTakesTheLastView()
    {
        // The factory returns parentless objects and ends with a plain QObject, so the content
        // must be the last widget in the list, not simply the last element.
        registerNib(QStringLiteral("TwoViewNibOwner"), [](QWidget*) -> QObjectList {
            auto* first = new QLabel(QStringLiteral("first"));
            auto* second = new QLabel(QStringLiteral("second"));
            first->setObjectName(QStringLiteral("first"));
            second->setObjectName(QStringLiteral("second"));
            firstNibView = first;
            return {first, second, new QObject};
        });
        TwoViewNibOwner owner;
        QCOMPARE(owner.nibName(), QStringLiteral("TwoViewNibOwner"));
        auto* content = owner.findChild<QLabel*>(QStringLiteral("second"));
        QVERIFY(content);
        // findChild() searches at any depth, so the direct parent is checked separately.
        QCOMPARE(content->parentWidget(), &owner);
        owner.show();
        QTRY_COMPARE(content->geometry(), owner.rect()); // pinned to the four edges
        QVERIFY(firstNibView.isNull());                  // the unused view is released

        // A nib without a view adds nothing.
        registerNib(QStringLiteral("EmptyNib"), [](QWidget*) -> QObjectList { return {}; });
        QWidget other;
        QCOMPARE(loadNibContent(&other, QStringLiteral("EmptyNib")), nullptr);
        // A layout would count as a child too, so this also shows that none was left behind.
        QVERIFY(other.children().isEmpty());
    }

    void labelFactory()
    {
        // The label has no parent here, so the unique_ptr owns it.
        std::unique_ptr<QLabel> plain(makeLabel());
        QVERIFY(plain->text().isEmpty());
        QCOMPARE(plain->textInteractionFlags(), Qt::NoTextInteraction);

        QFont font;
        font.setPixelSize(12);
        std::unique_ptr<QLabel> label(
            makeLabel(QStringLiteral("<b>name</b>"), QColor(0x74, 0xA7, 0x81), font));
        // Outside text is never read as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // text() returns the stored string whatever the format, so the PlainText check is the one
        // that rules out markup.
        QCOMPARE(label->text(), QStringLiteral("<b>name</b>"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x74, 0xA7, 0x81));
        QCOMPARE(label->font().pixelSize(), 12);

        QVERIFY(FlipedView().isFlipped());
    }

    void buttonFollowsEnabled()
    {
        KVButton button(QStringLiteral("OK"));
        QCOMPARE(bgColor(&button), globalThemeColor());
        button.setEnabled(false);
        QVERIFY(!button.isEnabled());
        // Read straight after setEnabled(), with no event loop turn between, so the colour has to
        // change synchronously.
        QCOMPARE(bgColor(&button), QColor(85, 85, 85));
        button.setEnabled(true);
        QCOMPARE(bgColor(&button), globalThemeColor());
    }

    void coverBoxLook()
    {
        CoverBox cover;
        QCOMPARE(bgColor(&cover).rgb(), QColor(0, 129, 253).rgb());
        QVERIFY(qAbs(bgColor(&cover).alphaF() - 0.3) < 0.01);
        QVERIFY(qAbs(borderColor(&cover).alphaF() - 0.5) < 0.01);
        QCOMPARE(borderWidth(&cover), 1.0);
    }

    void sliderTickMarks()
    {
        const QList<QRectF> marks = LinearSliderCell::tickMarkRects(200, 20, 11);
        QCOMPARE(marks.size(), 11);
        QCOMPARE(marks.first(), QRectF(10, 1, 2, 6));
        // The knob of 20 leaves 200 - 20 = 180 of travel, and 11 marks make 10 gaps of 18. The
        // first mark starts at half the knob, 10.
        QCOMPARE(marks[1].x() - marks[0].x(), 18.0);
        // A single mark has no gaps to divide the travel by and takes the first position.
        QCOMPARE(LinearSliderCell::tickMarkRects(200, 20, 1), QList<QRectF>{QRectF(10, 1, 2, 6)});
        QVERIFY(LinearSliderCell::tickMarkRects(200, 20, 0).isEmpty());
        // Halfway through the range gives 96, not 100, so the fill is not a plain share of the
        // width.
        QCOMPARE(LinearSliderCell::filledWidth(5, 0, 10, 200), 96.0);
        QCOMPARE(LinearSliderCell::filledWidth(5, 3, 3, 200), 0.0); // empty range

        LinearSliderCell slider;
        slider.resize(200, 24);
        slider.setRange(0, 10);
        slider.setValue(5);
        slider.setNumberOfTickMarks(11);
        QImage image = slider.grab().toImage();
        // A white mark at the first tick position.
        const int x = int(slider.knobThickness() / 2) + 1;
        // The x chosen is the second column of the mark, which is 2 wide; y 4 falls inside its
        // height, from 1 to 7.
        QCOMPARE(image.pixelColor(x, 4), QColor(Qt::white));
    }

    // Every kind of button the screens use shows the keyboard focus and takes Return as it
    // takes Space, whatever its style sheet draws; the mouse puts the ring away.
    void keyboardFocusRingAndReturn()
    {
        installKeyboardFocus();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* card = new QToolButton;
        auto* link = new QPushButton(QStringLiteral("link"));
        link->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
        // With autoDefault on, QPushButton would answer Return by itself and hide whether the
        // keyboard focus code does.
        link->setAutoDefault(false);
        auto* blue = new KVButton(QStringLiteral("blue"));
        // Adding to the layout parents each button to the window, and that order sets the Tab
        // order the loop below relies on.
        layout->addWidget(card);
        layout->addWidget(link);
        layout->addWidget(blue);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        KeyboardFocus* keyboard = KeyboardFocus::instance();

        // Tab from the last button comes round to the first.
        blue->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(blue, Qt::Key_Tab);
        // Each pass expects the ring on its button and ends by tabbing to the next, so this list
        // must keep the Tab order.
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{card, link, blue}) {
            QTRY_VERIFY(keyboard->visibleRing() && keyboard->visibleRing()->target() == button);
            const QRect around(button->mapTo(&window, QPoint(0, 0)), button->size());
            // The ring must reach at least one pixel beyond the button on each side, measured in
            // window coordinates.
            QVERIFY(keyboard->visibleRing()->geometry().contains(around.adjusted(-1, -1, 1, 1)));
            for (int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
                // A fresh spy for each key starts the count at 0 again.
                QSignalSpy clicked(button, &QAbstractButton::clicked);
                QTest::keyClick(button, Qt::Key(key));
                QTRY_COMPARE(clicked.count(), 1);
            }
            QTest::keyClick(button, Qt::Key_Tab);
        }

        // A press of the mouse: no ring until the keyboard is used again.
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_VERIFY(!keyboard->visibleRing());
        // The focus moving on from a widget that hides is no key press.
        link->hide();
        // The click gave link the focus. Hiding it makes Qt pass the focus on with the same reason
        // as a Tab press, so the reason alone cannot decide whether to show a ring.
        QCOMPARE(QApplication::focusWidget(), blue);
        // A fixed wait, because QTRY_VERIFY would pass at once and miss a ring that appears late.
        QTest::qWait(50);
        QVERIFY(!keyboard->visibleRing());
        link->show();
        QTest::keyClick(blue, Qt::Key_Tab);
        QTRY_VERIFY(keyboard->visibleRing());

        // A dialog's default button is pressed once, by itself.
        QDialog dialog;
        auto* confirm = new QPushButton(QStringLiteral("ok"), &dialog);
        confirm->setDefault(true);
        QSignalSpy confirmed(confirm, &QPushButton::clicked);
        dialog.show();
        confirm->setFocus(Qt::TabFocusReason);
        QTest::keyClick(confirm, Qt::Key_Return);
        // Waits the full time so that a late second click is counted; QTRY_COMPARE would stop at
        // the first.
        QTest::qWait(300);
        QCOMPARE(confirmed.count(), 1);
    }
};

QTEST_MAIN(TestWidgetBasic)
#include "tst_widget_basic.moc"
