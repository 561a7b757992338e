// Every language table of the repository, in every one of the ten interface languages:
// no table without a language, no key missing in a language, no text left empty, equal to
// its key, or (outside English) copied from the English text. The compiled tables in the
// resources must say what the sources say.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <QXmlStreamReader>

namespace {

// Reads the translation sources of the repository into one nested map and checks it for missing
// languages, missing keys and unusable texts, then compares it with the compiled tables linked
// into the test. The map and the list of read errors are filled once in initTestCase and only read
// afterwards. The tests gather their problems in a list and fail at the end, so that one run names
// them together instead of stopping at the first.
const QStringList kLanguages{QStringLiteral("en"),     QStringLiteral("ar"),    QStringLiteral("ja"),
                             QStringLiteral("de"),     QStringLiteral("ru"),    QStringLiteral("es"),
                             QStringLiteral("fr"),     QStringLiteral("pt_PT"), QStringLiteral("zh_Hans"),
                             QStringLiteral("zh_Hant")};

// Texts that are the same in every language: the product's name, the name of the
// wireless standard, and "OK", which the other languages use as it stands. A text of
// digits and signs only (a number, a unit-free value) is allowed as well.
const QStringList kSameInEveryLanguage{QStringLiteral("OK"), QStringLiteral("Korvane"),
                                       QStringLiteral("Wi-Fi")};

// Keys that name settings, not texts: they must never be translated.
const QStringList kNotTexts{QStringLiteral("kl_line_control_password")};

// One translation as read from the source file. A message without a translation element keeps
// these defaults and is later reported as empty.
struct Message {
    QString text;
    bool unfinished = false;
};
// table -> language -> key -> message
using Tables = QMap<QString, QMap<QString, QMap<QString, Message>>>;

QString sourceDir()
{
    // The environment variable wins over the path compiled into __FILE__, so the test can also run
    // where that path does not lead to the sources.
    const QByteArray fromEnvironment = qgetenv("KORVANE_SOURCE_DIR");
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    // This file lives in Korvane/tests/ of the checkout.
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../.."));
}

// Looks at the folders only, never at the file name: "App/tests/x_de.ts" and "build-debug/x_de.ts"
// are skipped, while "App/build_de.ts" is kept.
bool skippedFolder(const QString& relativePath)
{
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    for (const QString& part : parts.mid(0, parts.size() - 1)) {
        if (part == QLatin1String("tests") || part.startsWith(QLatin1String("build")) ||
            part.startsWith(QLatin1Char('.')))
            return true;
    }
    return false;
}

// Returns the messages of one file by id; a repeated id keeps its last message. `error` is written
// only when something fails, and whatever was read up to then is still returned, so the caller has
// to test `error` rather than the map.
QMap<QString, Message> readTable(const QString& path, QString* error)
{
    QMap<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString id;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            // Starting afresh keeps a message without a translation from inheriting the text of
            // the one before it.
            message = Message();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Any type attribute counts, so entries marked vanished or obsolete are reported like
            // unfinished ones.
            message.unfinished = !type.isEmpty();
            // This reads on to the closing tag of the translation. A nested element, such as a
            // plural form, is an error to the reader and is reported after the loop.
            message.text = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (id.isEmpty())
                *error = QStringLiteral("a message without id");
            else
                messages.insert(id, message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Accepts the listed names and texts without a single letter: "100 %" passes, "5 m" does not. The
// pattern is anchored at both ends, so one letter anywhere is enough to refuse a text.
bool sameInEveryLanguage(const QString& text)
{
    static const QRegularExpression digitsAndSigns(QStringLiteral("^[\\d\\s\\p{P}\\p{S}]+$"));
    return kSameInEveryLanguage.contains(text) || digitsAndSigns.match(text).hasMatch();
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTableHasEveryLanguage();
    void everyKeyIsTranslatedInEveryLanguage();
    void compiledTablesSayWhatTheSourcesSay();

private:
    Tables m_tables;
    // Read errors are kept here instead of failing the setup, so that everyTableHasEveryLanguage
    // can report them along with the missing files.
    QStringList m_readErrors;
};

void TranslationsTest::initTestCase()
{
    const QDir root(sourceDir());
    // A wrong root would otherwise show up only as a search that finds few tables or none.
    QVERIFY2(root.exists(QStringLiteral("CMakeLists.txt")),
             qPrintable(QStringLiteral("no source tree at ") + root.path()));
    QDirIterator it(root.path(), {QStringLiteral("*.ts")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        if (skippedFolder(relative))
            continue;
        const QString base = QFileInfo(path).completeBaseName();
        QString language;
        // Language codes can contain an underscore themselves, so the name is matched against the
        // known codes instead of being split. If several codes fit, the longest wins.
        for (const QString& candidate : kLanguages) {
            if (base.endsWith(QLatin1Char('_') + candidate) && candidate.size() > language.size())
                language = candidate;
        }
        if (language.isEmpty()) {
            m_readErrors << relative + QStringLiteral(
                                           ": not named <table>_<language>.ts with one of the ten languages");
            continue;
        }
        // Drops the code and the underscore before it: "korvane_zh_Hans" loses eight characters
        // and leaves "korvane".
        const QString table = base.chopped(language.size() + 1);
        QString error;
        m_tables[table][language] = readTable(path, &error);
        if (!error.isEmpty())
            m_readErrors << relative + QStringLiteral(": ") + error;
    }
    QVERIFY2(m_tables.contains(QStringLiteral("korvane")), "the application's table was not found");
}

void TranslationsTest::everyTableHasEveryLanguage()
{
    QStringList problems = m_readErrors;
    for (auto table = m_tables.cbegin(); table != m_tables.cend(); ++table) {
        for (const QString& language : kLanguages) {
            if (!table->contains(language))
                problems << QStringLiteral("table %1 has no %2 file").arg(table.key(), language);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TranslationsTest::everyKeyIsTranslatedInEveryLanguage()
{
    QStringList problems;
    for (auto table = m_tables.cbegin(); table != m_tables.cend(); ++table) {
        // The keys are gathered over all languages of the table, so a key that exists only in,
        // say, German is reported as missing in English too. Sorting keeps the report in a steady
        // order.
        QStringList keys;
        for (const auto& messages : *table)
            keys += messages.keys();
        keys.removeDuplicates();
        keys.sort();
        // Without an English file this map is empty, and the comparison with the English text is
        // left out for the whole table.
        const QMap<QString, Message> english = table->value(QStringLiteral("en"));
        for (const QString& language : kLanguages) {
            if (!table->contains(language))
                continue; // reported by everyTableHasEveryLanguage
            const QMap<QString, Message>& messages = table->value(language);
            for (const QString& key : std::as_const(keys)) {
                const QString where = QStringLiteral("%1_%2: %3").arg(table.key(), language, key);
                if (kNotTexts.contains(key)) {
                    problems << where + QStringLiteral(" names a setting and must not be translated");
                    continue;
                }
                if (!messages.contains(key)) {
                    problems << where + QStringLiteral(" is missing");
                    continue;
                }
                const Message& message = messages.value(key);
                const QString text = message.text.trimmed();
                // The first reason that applies is the only one reported for a key. The key check
                // catches a text such as "kl_back" standing for itself.
                if (text.isEmpty())
                    problems << where + QStringLiteral(" is empty");
                else if (message.unfinished)
                    problems << where + QStringLiteral(" is marked unfinished");
                else if (text == key)
                    problems << where + QStringLiteral(" is the key itself");
                else if (language != QLatin1String("en") && english.contains(key) &&
                         text == english.value(key).text.trimmed() && !sameInEveryLanguage(text))
                    problems << where + QStringLiteral(" is the English text \"%1\"").arg(text);
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TranslationsTest::compiledTablesSayWhatTheSourcesSay()
{
    // The tables the libraries linked here embed under ":/i18n/"; tables of programs not
    // linked here (tools) are checked in their sources above only.
    QStringList problems;
    int checked = 0;
    for (auto table = m_tables.cbegin(); table != m_tables.cend(); ++table) {
        for (auto language = table->cbegin(); language != table->cend(); ++language) {
            const QString resource = QStringLiteral(":/i18n/%1_%2.qm").arg(table.key(), language.key());
            if (!QFile::exists(resource))
                continue;
            QTranslator translator;
            if (!translator.load(resource)) {
                problems << resource + QStringLiteral(" does not load");
                continue;
            }
            ++checked;
            for (auto message = language->cbegin(); message != language->cend(); ++message) {
                // The tables are looked up by message id, which Qt stores without a context, hence
                // the null first argument. An unknown id gives a null string, which differs from
                // any text that is not empty.
                const QString compiled = translator.translate(nullptr, message.key().toUtf8().constData());
                if (compiled != message->text)
                    problems << QStringLiteral("%1: %2 is \"%3\" in the build")
                                    .arg(resource, message.key(), compiled);
            }
        }
    }
    QVERIFY2(QFile::exists(QStringLiteral(":/i18n/korvane_en.qm")),
             "the application's tables are not embedded");
    // Languages without a resource are passed over silently, so this asks for at least ten loaded
    // tables; otherwise a build that embeds almost nothing would pass.
    QVERIFY(checked >= kLanguages.size());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
