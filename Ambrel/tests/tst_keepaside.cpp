/*
 * Checks that keepAside moves a damaged file to the first free name beside it and returns the new
 * path. Each data row gets its own temporary directory, seeded with the copies that are already
 * there. The test then compares the returned path, the moved content and the untouched earlier
 * copies, and a missing file must give an empty path.
 */
#include "Ambrel/KeepAside.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    // QVERIFY returns from this helper only, so after a failed open the calling test still runs
    // on, already marked as failed.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QByteArray readText(const QString& path)
{
    QFile f(path);
    // The marker makes a missing file differ from an empty one in a comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestKeepAside : public QObject {
    Q_OBJECT

private slots:
    void earlierCopiesSurvive_data()
    {
        QTest::addColumn<QStringList>("alreadyKept");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << QStringList{} << QStringLiteral("s.json.unreadable");
        QTest::newRow("second") << QStringList{QStringLiteral("s.json.unreadable")}
                                << QStringLiteral("s.json.unreadable.1");
        QTest::newRow("third") << QStringList{QStringLiteral("s.json.unreadable"), QStringLiteral("s.json.unreadable.1")}
                               << QStringLiteral("s.json.unreadable.2");
        // A gap is filled rather than skipped past; nothing is overwritten either way.
        QTest::newRow("gap") << QStringList{QStringLiteral("s.json.unreadable"), QStringLiteral("s.json.unreadable.2")}
                             << QStringLiteral("s.json.unreadable.1");
    }
    void earlierCopiesSurvive()
    {
        QFETCH(QStringList, alreadyKept);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir d(dir.path());
        // Each earlier copy holds its own name as content, so the last loop notices if one was
        // overwritten or swapped.
        for (const QString& name : alreadyKept)
            writeText(d.filePath(name), name.toUtf8());
        writeText(d.filePath(QStringLiteral("s.json")), "damaged");

        QCOMPARE(am::keepAside(d.filePath(QStringLiteral("s.json"))), d.filePath(expected));
        QVERIFY(!QFile::exists(d.filePath(QStringLiteral("s.json"))));
        QCOMPARE(readText(d.filePath(expected)), QByteArray("damaged"));
        for (const QString& name : alreadyKept)
            QCOMPARE(readText(d.filePath(name)), name.toUtf8());
    }

    void nothingToKeep()
    {
        QTemporaryDir dir;
        QVERIFY(am::keepAside(QDir(dir.path()).filePath(QStringLiteral("none.json"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeepAside)
#include "tst_keepaside.moc"
