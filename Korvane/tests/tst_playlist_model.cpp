// The play-list rules that need no window: list texts into rows, the change check, the drop
// rule (also through the table model's drag data), previous and next, building an upload
// batch and summing up its results.

#include "Modules/Playlist/Model/PlayListTableModel.h"
#include "Modules/Playlist/Model/PlaylistRules.h"
#include "Modules/Playlist/Model/UploadBatch.h"

#include <Ambrel/Localized.h>

#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;

namespace {

// Gives the names in row order. Slots that have a local variable called names must call this as
// ::names, since the local one hides it.
QStringList names(const QList<KVQFileInfo>& rows)
{
    QStringList out;
    for (const KVQFileInfo& row : rows)
        out << row.fileName;
    return out;
}

// Builds the map form that checkContentChanged takes as its second argument from items such as
// "a:3". The play count stays text, so "03" keeps its zero. An item without a colon would read
// past the end of parts.
QList<QVariantMap> entries(const QStringList& namesAndTimes)
{
    QList<QVariantMap> out;
    for (const QString& item : namesAndTimes) {
        const QStringList parts = item.split(QLatin1Char(':'));
        out << QVariantMap{{QStringLiteral("name"), parts.at(0)},
                           {QStringLiteral("size"), QStringLiteral("1.0M")},
                           {QStringLiteral("times"), parts.at(1)}};
    }
    return out;
}

// The row form of the same items. The size can be chosen here, while entries fixes it at 1.0M,
// which lets contentChanged set differing sizes against each other.
QList<KVQFileInfo> rows(const QStringList& namesAndTimes, const QString& size = QStringLiteral("1.0M"))
{
    QList<KVQFileInfo> out;
    for (const QString& item : namesAndTimes) {
        const QStringList parts = item.split(QLatin1Char(':'));
        out << KVQFileInfo(parts.at(0), size, parts.at(1));
    }
    return out;
}

} // namespace

// Qt Test calls a _data slot to fill the table and then its partner once per row. The helpers
// above turn short strings into rows and entries, so a table line shows only what matters to its
// case.
class PlaylistModelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before any table is filled. That order is needed: batchSummary_data looks
    // up texts while it builds its rows, and failureReport_data has the English wording written
    // out.
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    // The written form of a row ends in a comma before the line break. That comma is part of the
    // format, as the reader drops a three-field line without it.
    void recordLine()
    {
        const KVQFileInfo info(QStringLiteral("a.mp4"), QStringLiteral("1024"), QStringLiteral("3"));
        QCOMPARE(info.getString(), QStringLiteral("a.mp4,1024,3,\r\n"));
        // Built from name, size and play count alone, a row gets this type by default and a null
        // path, not merely an empty one.
        QCOMPARE(info.fileType, 403);
        QVERIFY(info.filePath.isNull());
    }

    void listTextIntoRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("firstTimes");
        QTest::newRow("crlf") << "a.mp4,1.0M,3,\r\nb.mp4,2.0M,1,\r\n" << QStringList{"a.mp4", "b.mp4"} << "3";
        // The last line has no break after it and must still be read.
        QTest::newRow("lf only") << "a.mp4,1.0M,3,\nb.mp4,2.0M,1," << QStringList{"a.mp4", "b.mp4"} << "3";
        QTest::newRow("space inside a name") << "a b.mp4,1024,3,\r\n" << QStringList{"ab.mp4"} << "3";
        // The play count is the third field, so 2 is taken and the 7 behind it is ignored.
        QTest::newRow("id field") << "a.mp4,1.0M,2,7,\r\n" << QStringList{"a.mp4"} << "2";
        // "a.mp4,1.0M," splits into three pieces, the last one empty, and is skipped, so the first
        // row read is "b.mp4" with its count of 4.
        QTest::newRow("two-part and empty lines")
            << "a.mp4,1.0M,\r\n\r\nb.mp4,1.0M,4,\r\n" << QStringList{"b.mp4"} << "4";
        // This also splits into three pieces, while "a.mp4,1.0M,3," gives four. Only lines with
        // the closing comma become rows.
        QTest::newRow("three parts without trailing comma") << "a.mp4,1.0M,3\r\n" << QStringList{} << "";
        QTest::newRow("empty text") << "" << QStringList{} << "";
    }

    void listTextIntoRows()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QString, firstTimes);
        const QList<KVQFileInfo> read = analyzeListString(text);
        // The leading colons reach the helper, because the fetched column of the same name hides
        // it in this slot.
        QCOMPARE(::names(read), names);
        // Calling first() on an empty list is not allowed, and two rows of the table expect no
        // rows at all.
        if (!read.isEmpty())
            QCOMPARE(read.first().fileTimes, firstTimes);
        // The rows never differ from what the device record reads of the same text.
        KVDeviceFile file;
        // The same text goes through the device record's own reader. If the two readers disagreed,
        // on a dropped line for instance, a list just loaded would at once count as changed.
        file.updateContent(text);
        QVERIFY(!checkContentChanged(read, file.list()));
    }

    // Both directions wrap round: with 5 rows, the one before row 0 is 4 and the one after row 4
    // is 0.
    void previousAndNext_data()
    {
        QTest::addColumn<qint64>("playing");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("previous"); // -1: nothing sent
        QTest::addColumn<int>("next");
        // With nothing playing there is no row to step from. The case needs its own check, since
        // simply adding 1 to -1 would start row 0.
        QTest::newRow("nothing playing") << qint64(-1) << 5 << -1 << -1;
        QTest::newRow("first") << qint64(0) << 5 << 4 << 1;
        QTest::newRow("last") << qint64(4) << 5 << 3 << 0;
        // A playing index beyond the rows is brought back by the remainder: 7 - 1 = 6 gives 1 with
        // 5 rows, and 7 + 1 = 8 gives 3.
        QTest::newRow("past the rows") << qint64(7) << 5 << 1 << 3;
        QTest::newRow("one row") << qint64(0) << 1 << 0 << 0;
        // No rows must be caught before the remainder is taken, as dividing by a count of zero is
        // undefined.
        QTest::newRow("no rows") << qint64(0) << 0 << -1 << -1;
    }

    void previousAndNext()
    {
        QFETCH(qint64, playing);
        QFETCH(int, count);
        QFETCH(int, previous);
        QFETCH(int, next);
        QCOMPARE(previousRow(playing, count).value_or(-1), previous);
        QCOMPARE(nextRow(playing, count).value_or(-1), next);
    }

    // Rows and entries are compared position by position on name and play count, so the same files
    // in another order are a change.
    void contentChanged_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("rowSize");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("changed");
        QTest::newRow("same") << QStringList{"a:1", "b:2"} << "1.0M" << QStringList{"a:1", "b:2"} << false;
        // The play counts are compared as numbers, so a leading zero is not a change.
        QTest::newRow("03 against 3") << QStringList{"a:03"} << "1.0M" << QStringList{"a:3"} << false;
        // The rows carry 9.9M while entries uses 1.0M, and still nothing counts as changed.
        QTest::newRow("sizes ignored") << QStringList{"a:1"} << "9.9M" << QStringList{"a:1"} << false;
        QTest::newRow("count") << QStringList{"a:1"} << "1.0M" << QStringList{"a:1", "b:1"} << true;
        QTest::newRow("order") << QStringList{"b:1", "a:1"} << "1.0M" << QStringList{"a:1", "b:1"} << true;
        QTest::newRow("play count") << QStringList{"a:2"} << "1.0M" << QStringList{"a:1"} << true;
    }

    void contentChanged()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, rowSize);
        QFETCH(QStringList, entries);
        QFETCH(bool, changed);
        // The colons pick the helpers over the fetched columns rows and entries, which have the
        // same names.
        QCOMPARE(checkContentChanged(::rows(rows, rowSize), ::entries(entries)), changed);
    }

    // dropRow names the gap above that row, counted before the dragged row is taken out. A row
    // moved down therefore ends one lower in number than dropRow: A dropped at 3 lands at 2.
    void dropRule_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<QStringList>("result");
        const QStringList unchanged{"A", "B", "C", "D"};
        QTest::newRow("A above D") << 0 << 3 << QStringList{"B", "C", "A", "D"};
        // Moving up needs no such correction, as the rows above the gap keep their numbers: D
        // dropped at 0 lands at 0.
        QTest::newRow("D above A") << 3 << 0 << QStringList{"D", "A", "B", "C"};
        // The gaps directly above and below a row are the place it already has, so for row 1 both
        // 1 and 2 change nothing.
        QTest::newRow("B on row B") << 1 << 1 << unchanged;
        QTest::newRow("B above C") << 1 << 2 << unchanged;
        // 4 equals the number of rows and is a valid gap, the one below the last row. Anything
        // larger is refused, as the next line of the table shows with 9.
        QTest::newRow("A below the last") << 0 << 4 << QStringList{"B", "C", "D", "A"};
        QTest::newRow("outside the rows") << 1 << 9 << unchanged;
    }

    // Through the model's own drag data, as the table hands it over.
    void dropRule()
    {
        QFETCH(int, from);
        QFETCH(int, dropRow);
        QFETCH(QStringList, result);
        PlayListTableModel model;
        model.setRows(rows({"A:1", "B:1", "C:1", "D:1"}));
        QSignalSpy dropped(&model, &PlayListTableModel::rowDropped);
        // mimeData hands a new object to its caller, so the unique_ptr frees it when the slot
        // ends.
        std::unique_ptr<QMimeData> data(model.mimeData({model.index(from)}));
        QVERIFY(data);
        // The empty parent index means a drop between rows at the top level of the table, not onto
        // a cell.
        model.dropMimeData(data.get(), Qt::MoveAction, dropRow, 0, {});
        QCOMPARE(names(model.rows()), result);
        // rowDropped is emitted once for a real move and not at all when the order stays, so a
        // listener does not react to a drop that did nothing.
        QCOMPARE(dropped.size(), result == QStringList({"A", "B", "C", "D"}) ? 0 : 1);
    }

    void dropsFromElsewhereAreRefused()
    {
        // Two models of the same class produce data in the same format, so the format alone cannot
        // tell whose row it is.
        PlayListTableModel model;
        PlayListTableModel other;
        model.setRows(rows({"A:1", "B:1"}));
        other.setRows(rows({"X:1", "Y:1"}));
        std::unique_ptr<QMimeData> foreign(other.mimeData({other.index(0)}));
        // Gap 2 lies below the last row and would be valid for the model's own rows, so the
        // refusal is due to where the data comes from.
        QVERIFY(!model.canDropMimeData(foreign.get(), Qt::MoveAction, 2, 0, {}));
        // dropMimeData must refuse by itself too, as it can be called without canDropMimeData
        // being asked first.
        model.dropMimeData(foreign.get(), Qt::MoveAction, 2, 0, {});
        QCOMPARE(names(model.rows()), QStringList({"A", "B"}));
        // Several rows at once are never dragged.
        QVERIFY(!model.mimeData({model.index(0), model.index(1)}));
        // The right format name with content that is no row must be refused as well, so the
        // content is read and checked.
        QMimeData junk;
        junk.setData(PlayListTableModel::kRowMimeType, "junk");
        QVERIFY(!model.canDropMimeData(&junk, Qt::MoveAction, 0, 0, {}));
    }

    // Pictures and videos are sent under an .mp4 name. A refusal is written as "text key:file
    // name", and uploadBatch turns it into the message shown.
    void uploadBatch_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("onDevice");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("refusals");
        QTest::addColumn<QStringList>("leftOut");
        // "a.png" and "a.jpg" both become "a.mp4", so the second is refused as a duplicate within
        // the batch, and "b.mp4" as a duplicate of a file on the device.
        QTest::newRow("duplicate across extensions")
            << QStringList{"a.png", "a.jpg", "b.mp4"} << QStringList{"b.mp4"} << QStringList{"a.mp4"}
            << QStringList{"kl_file_name_duplicate:a.mp4", "kl_file_name_duplicate:b.mp4"} << QStringList{};
        // "ba.mp4" contains "a.mp4" but is another name, so names must be compared whole and not
        // searched for in a joined text.
        QTest::newRow("whole names only") << QStringList{"a.jpg"} << QStringList{"ba.mp4"} << QStringList{"a.mp4"}
                                          << QStringList{} << QStringList{};
        QTest::newRow("spaces removed") << QStringList{"my clip.avi"} << QStringList{} << QStringList{"myclip.mp4"}
                                        << QStringList{} << QStringList{};
        // An invalid file is reported under its own name, since it never gets an .mp4 one, whereas
        // a duplicate is reported under the name it would have had.
        QTest::newRow("refused type") << QStringList{"notes.txt", "c.gif"} << QStringList{} << QStringList{"c.mp4"}
                                      << QStringList{"kl_invalid_file:notes.txt"} << QStringList{};
        // A .bin file ends the batch: what comes after it is not sent and not reported as refused,
        // but listed in leftOut, without spaces and with its own extension.
        QTest::newRow("firmware in the middle")
            << QStringList{"a.png", "fw.bin", "c.png", "d e.png"} << QStringList{} << QStringList{"a.mp4", "fw.bin"}
            << QStringList{} << QStringList{"c.png", "de.png"};
        QTest::newRow("every file refused") << QStringList{"x.txt", "a.png"} << QStringList{"a.mp4"} << QStringList{}
                                            << QStringList{"kl_invalid_file:x.txt", "kl_file_name_duplicate:a.mp4"}
                                            << QStringList{};
    }

    void uploadBatch()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, onDevice);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, refusals);
        QFETCH(QStringList, leftOut);
        // The files must exist on disk to be accepted. The folder and its contents are deleted
        // when the slot ends.
        QTemporaryDir dir;
        QStringList paths;
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte is enough: a picture's content is not examined while the batch is built, so
            // the name and the file's existence decide here.
            file.write("x");
            paths << file.fileName();
        }
        QStringList shown;
        const UploadBatch batch = buildUploadBatch(paths, onDevice, [&](const QString& text) { shown << text; });
        QStringList sentNames;
        for (const auto& file : batch.files)
            sentNames << file->name();
        QCOMPARE(sentNames, sent);
        QStringList expected;
        for (const QString& refusal : refusals) {
            const QStringList parts = refusal.split(QLatin1Char(':'));
            // The two values go into one arg call, which replaces both places at once, so a
            // percent sign in a file name could not be taken for a placeholder.
            expected << QStringLiteral("%1：%2").arg(am::localized(parts.at(0)), parts.at(1));
        }
        QCOMPARE(shown, expected);
        QCOMPARE(batch.leftOut, leftOut);
        // A missing file is refused, not sent.
        const UploadBatch missing = buildUploadBatch({dir.filePath(QStringLiteral("gone.png"))}, {}, {});
        // The call above passes an empty last argument, so a refusal must also work with no
        // function to report to.
        QVERIFY(missing.files.isEmpty());
    }

    void batchSummary_data()
    {
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<QString>("text");
        QTest::newRow("all sent") << QList<bool>{true, true} << am::localized(QStringLiteral("kl_add_file_success"));
        QTest::newRow("all failed") << QList<bool>{false, false} << am::localized(QStringLiteral("kl_add_file_fail"));
        // The first number is the failed files, the second the whole batch: one of three.
        QTest::newRow("middle failed") << QList<bool>{true, false, true}
                                       << am::localized(QStringLiteral("kl_upload_partly_failed")).arg(1).arg(3);
    }

    void batchSummary()
    {
        QFETCH(QList<bool>, results);
        QFETCH(QString, text);
        // The summary is told the size of the batch beforehand, and record is then called once per
        // file in order.
        UploadSummary summary(int(results.size()));
        for (bool ok : results)
            summary.record(ok);
        QCOMPARE(summary.text(), text);
        // If a text were missing and the lookup gave back its key, both sides above would be equal
        // and the comparison would pass. This check catches that case.
        QVERIFY(!text.startsWith(QStringLiteral("kl_")));
    }

    // The failed files by name with why each failed; past the first five only a count.
    void failureReport_data()
    {
        QTest::addColumn<QList<int>>("codes"); // 200 for a file that was stored
        QTest::addColumn<QString>("report");
        QTest::newRow("none failed") << QList<int>{200, 200} << QString();
        // Files keep their place in the batch as their number: f1 was stored, so the report goes
        // from f0 to f2. Six failed, five are named, and f6 is left for "and 1 more".
        QTest::newRow("reasons") << QList<int>{302, 200, 502, 300, 406, 503, 404}
                                 << QStringLiteral("6 of 7 files failed\n"
                                                   "f0.mp4: the device refused the password\n"
                                                   "f2.mp4: the device did not answer\n"
                                                   "f3.mp4: refused by the device (code 300)\n"
                                                   "f4.mp4: the conversion failed\n"
                                                   "f5.mp4: the connection was lost\n"
                                                   "and 1 more");
        // When nothing was stored, the heading is the plain failure text and not "1 of 1", even
        // for a single file.
        QTest::newRow("one of one")
            << QList<int>{301}
            << QStringLiteral("Adding the file failed\nf0.mp4: refused by the device (code 301)");
        // Seven failed, so f0 to f4 are named and f5 and f6 become "and 2 more". 501 and 505 are
        // different codes told in the same words.
        QTest::newRow("more") << QList<int>{400, 504, 501, 505, 303, 500, 302, 200}
                              << QStringLiteral("7 of 8 files failed\n"
                                                "f0.mp4: the device cannot take this kind of file\n"
                                                "f1.mp4: the device's answer could not be understood\n"
                                                "f2.mp4: the device did not answer\n"
                                                "f3.mp4: the device did not answer\n"
                                                "f4.mp4: the device refused the password\n"
                                                "and 2 more");
    }

    void failureReport()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, report);
        UploadSummary summary(int(codes.size()));
        // The code goes along for stored files too; with the first argument true, 200 must leave
        // no line in the report.
        for (int i = 0; i < codes.size(); ++i)
            summary.record(codes.at(i) == 200, QStringLiteral("f%1.mp4").arg(i), codes.at(i));
        QCOMPARE(summary.failureReport(), report);
    }
};

// The table model and its drag data work with a QCoreApplication alone, so no display is needed.
QTEST_GUILESS_MAIN(PlaylistModelTest)
#include "tst_playlist_model.moc"
