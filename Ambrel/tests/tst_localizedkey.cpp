/*
 * Checks that widgets show the text for a language key and show the new text after a language
 * change. An in-memory translator stays installed for the whole run and supplies the base texts.
 * The tests set keys through the am functions and read the result back from the widget. One
 * data-driven test covers the place where each kind of widget shows its text, and the others cover
 * dropped keys, tool tips and re-applying keys to a window and its children.
 */
#include "Ambrel/LocalizedKey.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// A language table in memory: "kl_" keys and their texts.
class TableTranslator : public QTranslator {
public:
    QHash<QByteArray, QString> texts;
    // The base class has loaded no translation file and would count as empty, so this tells Qt
    // that there are texts to use.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // An unknown key gives a null string, which Qt takes as "no translation here". It then
        // asks the next translator and finally falls back to the source text, which is how
        // "kl_missing" can show as itself.
        return texts.value(QByteArray(sourceText));
    }
};

} // namespace

class TestLocalizedKey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void showsTextWhereWidgetShowsIt_data();
    void showsTextWhereWidgetShowsIt();
    void emptyKeyDropsKeyKeepsText();
    void toolTipKey();
    void reappliesAfterLanguageChange();

private:
    // Qt keeps only a pointer to an installed translator, so the table is a member that lives
    // through all tests.
    TableTranslator m_table;
};

void TestLocalizedKey::initTestCase()
{
    m_table.texts = {{"kl_ok", QStringLiteral("Gut")}, {"kl_tip", QStringLiteral("Hinweis")}};
    QCoreApplication::installTranslator(&m_table);
}

void TestLocalizedKey::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_table);
}

using Shown = std::function<QString(QWidget*)>;
using Make = std::function<QWidget*()>;
// The test table stores its cells by meta-type, so both function types are declared before
// addColumn and QFETCH use them.
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(Make)

void TestLocalizedKey::showsTextWhereWidgetShowsIt_data()
{
    // Each row pairs a factory with a reader for the same widget class. The static_cast in a
    // reader is valid only because its own row made the widget.
    QTest::addColumn<Make>("make");
    QTest::addColumn<Shown>("shown");
    QTest::newRow("push button") << Make([] { return new QPushButton; })
                                 << Shown([](QWidget* w) { return static_cast<QPushButton*>(w)->text(); });
    QTest::newRow("check box") << Make([] { return new QCheckBox; })
                               << Shown([](QWidget* w) { return static_cast<QCheckBox*>(w)->text(); });
    QTest::newRow("label") << Make([] { return new QLabel; })
                           << Shown([](QWidget* w) { return static_cast<QLabel*>(w)->text(); });
    // A line edit shows the key's text as its placeholder, so the text the user types stays
    // separate from it.
    QTest::newRow("line edit placeholder")
        << Make([] { return new QLineEdit; })
        << Shown([](QWidget* w) { return static_cast<QLineEdit*>(w)->placeholderText(); });
    QTest::newRow("text edit") << Make([] { return new QTextEdit; })
                               << Shown([](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); });
    QTest::newRow("plain text edit") << Make([] { return new QPlainTextEdit; }) << Shown([](QWidget* w) {
        return static_cast<QPlainTextEdit*>(w)->toPlainText();
    });
    QTest::newRow("group box") << Make([] { return new QGroupBox; })
                               << Shown([](QWidget* w) { return static_cast<QGroupBox*>(w)->title(); });
    // A plain QWidget has no text of its own, so the window title is the place to look.
    QTest::newRow("window") << Make([] { return new QWidget; })
                            << Shown([](QWidget* w) { return w->windowTitle(); });
}

void TestLocalizedKey::showsTextWhereWidgetShowsIt()
{
    QFETCH(Make, make);
    QFETCH(Shown, shown);
    // The factories give the widget no parent, so the test has to own and delete it.
    std::unique_ptr<QWidget> widget(make());
    am::setInternationalKey(widget.get(), QStringLiteral("kl_ok"));
    QCOMPARE(shown(widget.get()), QStringLiteral("Gut"));
    // The key is read back as well as the text, because a later language change needs the key and
    // not the translated word.
    QCOMPARE(am::internationalKey(widget.get()), QStringLiteral("kl_ok"));

    // A key without a text shows as itself.
    am::setInternationalKey(widget.get(), QStringLiteral("kl_missing"));
    // This also shows that a second key replaces the first one's text: "Gut" must be gone.
    QCOMPARE(shown(widget.get()), QStringLiteral("kl_missing"));
}

void TestLocalizedKey::emptyKeyDropsKeyKeepsText()
{
    QWidget window;
    auto* button = new QPushButton(&window);
    am::setInternationalKey(button, QStringLiteral("kl_ok"));
    // The key is dropped before the title is set. With the key still in place, the re-apply below
    // would put "Gut" over the caller's title.
    am::setInternationalKey(button, QString());
    button->setText(QStringLiteral("Own title"));
    QVERIFY(am::internationalKey(button).isEmpty());

    // Re-applying keys leaves the caller's title alone.
    am::applyInternationalKeys(&window);
    QCOMPARE(button->text(), QStringLiteral("Own title"));
    am::setInternationalKey(nullptr, QStringLiteral("kl_ok")); // no crash
    QVERIFY(am::internationalKey(nullptr).isEmpty());
}

void TestLocalizedKey::toolTipKey()
{
    QLabel label;
    am::setToolTipKey(&label, QStringLiteral("kl_tip"));
    QCOMPARE(label.toolTip(), QStringLiteral("Hinweis"));
    QCOMPARE(am::toolTipKey(&label), QStringLiteral("kl_tip"));
    am::setToolTipKey(&label, QString());
    // An empty tool tip key clears the visible tip as well as the key.
    QVERIFY(label.toolTip().isEmpty());
    QVERIFY(am::toolTipKey(&label).isEmpty());
}

void TestLocalizedKey::reappliesAfterLanguageChange()
{
    QWidget window;
    am::setInternationalKey(&window, QStringLiteral("kl_ok"));
    auto* label = new QLabel(&window);
    am::setInternationalKey(label, QStringLiteral("kl_ok"));
    am::setToolTipKey(label, QStringLiteral("kl_tip"));
    // A key set as a property (as a .ui file does) is shown once keys are applied.
    auto* button = new QPushButton(QStringLiteral("placeholder"), &window);
    // Writing the property directly bypasses setInternationalKey, so the button keeps
    // "placeholder" until applyInternationalKeys finds the key.
    button->setProperty(am::kInternationalKeyProperty, QStringLiteral("kl_tip"));

    TableTranslator french;
    french.texts = {{"kl_ok", QStringLiteral("Bien")}, {"kl_tip", QStringLiteral("Astuce")}};
    // Qt asks the translator installed last first, so "kl_ok" now gives "Bien" although m_table
    // still has "Gut".
    QCoreApplication::installTranslator(&french);
    // One call on the window has to cover the window itself as well as its children.
    am::applyInternationalKeys(&window);
    QCoreApplication::removeTranslator(&french);

    // The French table is already removed here, so these lines read what the widgets stored when
    // the keys were applied.
    QCOMPARE(window.windowTitle(), QStringLiteral("Bien"));
    QCOMPARE(label->text(), QStringLiteral("Bien"));
    QCOMPARE(label->toolTip(), QStringLiteral("Astuce"));
    QCOMPARE(button->text(), QStringLiteral("Astuce"));
}

QTEST_MAIN(TestLocalizedKey)
#include "tst_localizedkey.moc"
