// Screens and rows laid out in every language: no shown label or button is narrower than
// its text, and outside (Latin) text sits on the leading side under its header also right
// to left.
#include "App/Language.h"
#include "Modules/Connect/ConnectViewController.h"
#include "Modules/Connect/DeviceModeSelectView.h"
#include "Modules/LineControl/AuthorizeViewController.h"
#include "Modules/LineControl/LineControlViewController.h"
#include "Modules/LineControl/LineControlPalyItemCell.h"
#include "Modules/Settings/FunctionConfigViewController.h"
#include "Widget/TableCell/MultyListCell.h"

#include <Ambrel/Localized.h>

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace korvane;

namespace {

// The shown labels and buttons under root whose text is wider than the room they have.
QStringList clippedTexts(QWidget* root)
{
    QStringList clipped;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->wordWrap() || label->text().isEmpty())
            continue;
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            clipped << label->text();
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        if (button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width())
            clipped << button->text();
    }
    return clipped;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { Language::setLanguage(QStringLiteral("en")); }

    void listRowsFit_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : Language::allCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    // The lists screen's rows: the current list's mark ("In Verwendung") and the buttons of
    // the other rows, one column for both.
    void listRowsFit()
    {
        QFETCH(QString, code);
        Language::setLanguage(code);
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* current = new MultyListCell;
        auto* other = new MultyListCell;
        layout->addWidget(current);
        layout->addWidget(other);
        current->config(0, QStringLiteral("playlist.txt"), true, true);
        other->config(1, QStringLiteral("a.txt"), false, false);
        host.resize(900, 2 * MultyListCell::kRowHeight + 20);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(clippedTexts(&host), QStringList());
        // The mark and the buttons are one column width, the same on every row.
        const auto mark = current->findChildren<QLabel*>();
        const auto use = other->findChild<QAbstractButton*>(QStringLiteral("useBtn"));
        QVERIFY(use);
        bool aligned = false;
        for (QLabel* label : mark) {
            if (label->text() == am::localized(QStringLiteral("kl_using")))
                aligned = label->width() == use->width();
        }
        QVERIFY(aligned);
    }

    void screensFit_data() { listRowsFit_data(); }
    // Whole screens at the main window's size: the connect screen's two views, the
    // line-control password screen and the line-control screen with two rows.
    void screensFit()
    {
        QFETCH(QString, code);
        Language::setLanguage(code);
        const auto check = [](QWidget* screen, const QString& what) {
            screen->resize(824, 720);
            screen->show();
            QVERIFY(QTest::qWaitForWindowExposed(screen));
            const QStringList clipped = clippedTexts(screen);
            QVERIFY2(clipped.isEmpty(), qPrintable(what + QStringLiteral(": ") + clipped.join(QStringLiteral(" | "))));
        };
        ConnectViewController connect;
        check(&connect, QStringLiteral("connect"));
        connect.modeSelectView()->netBtn()->click();
        check(&connect, QStringLiteral("connect, network"));
        AuthorizeViewController gate(QStringLiteral("kl_test"), QString());
        check(&gate, QStringLiteral("line-control password"));
        LineControlViewController line;
        check(&line, QStringLiteral("line control"));
    }

    // A file name and a device name are Latin text: right to left they still start on the
    // leading (right) side, under the column's header and away from the Refresh button.
    void latinTextOnTheLeadingSide()
    {
        Language::setLanguage(QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        LineControlPalyItemCell cell;
        cell.configure(0, QStringLiteral("intro.mp4"), 1, 1, true, false);
        QCOMPARE(cell.nameLabel()->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute),
                 Qt::AlignRight | Qt::AlignAbsolute);
        FunctionConfigViewController settings;
        auto* name = settings.findChild<QLabel*>(QStringLiteral("infoLabel"));
        QVERIFY(name);
        QCOMPARE(name->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute),
                 Qt::AlignRight | Qt::AlignAbsolute);
        Language::setLanguage(QStringLiteral("en"));
    }
};

QTEST_MAIN(TextFitTest)
#include "tst_widget_textfit.moc"
