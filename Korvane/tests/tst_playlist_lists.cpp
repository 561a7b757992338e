// The rules of the multiple-lists screen, the editor and the video list: the readers of the
// names, list and video-list replies, the index shift after a delete, the list delete's value
// (never the default list), the one classification of a failed request's code and its
// message and upload reason, the file a delete by position erased, the list-name check
// and rule, the editor's configuration precedence, fileNameParts and the picker's selection.

#include "Modules/Playlist/Model/MultyListRules.h"
#include "Modules/Playlist/Model/UploadBatch.h"
#include "Util/FailureText.h"
#include "Util/Utils.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVCodes.h>
#include <KVSocket/KVWire.h>

#include <QtTest>

using namespace korvane;

// addColumn and QFETCH carry values through Qt's meta-type system, so the enum is declared to it
// for the kind column of failureTexts_data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(KVFailureKind)

namespace {

// Flattens a row to one string, such as "a.mp4|1.0M|3", so that a single QCOMPARE of two string
// lists checks name, size, play count and order together, and a mismatch prints readable rows.
QStringList names(const QList<KVQFileInfo>& rows)
{
    QStringList out;
    for (const KVQFileInfo& row : rows)
        out << row.fileName + QLatin1Char('|') + row.fileSize + QLatin1Char('|') + row.fileTimes;
    return out;
}

} // namespace

// Qt Test runs the private slots: a slot ending in _data fills a table, and the slot of the same
// name without the ending then runs once per row, fetching the columns by name with QFETCH.
// Renaming a column or slot therefore means changing both halves. initTestCase runs before the
// others, and if its check fails the tests are skipped.
class PlaylistListsTest : public QObject {
    Q_OBJECT

private slots:
    // The texts that carry a name are checked with it in place.
    void initTestCase() { QVERIFY(am::installLanguageTables(QStringLiteral("en"))); }

    // Both kinds of line break must give the same names, and a missing break after the last name
    // must not lose that name.
    void namesReply_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        const QStringList two{"playlist.txt", "a.txt"};
        QTest::newRow("crlf") << "playlist.txt\r\na.txt\r\n" << two;
        QTest::newRow("lf alone") << "playlist.txt\na.txt" << two;
        QTest::newRow("trailing empty lines") << "playlist.txt\r\na.txt\r\n\r\n\n" << two;
        // Spaces are removed inside a name as well as around it: "play list.txt" is read as
        // "playlist.txt" and " a.txt " as "a.txt".
        QTest::newRow("spaces") << "play list.txt\r\n a.txt \r\n" << two;
        QTest::newRow("empty") << "" << QStringList{};
        // A line holding just a space is empty once the space is removed, so it is skipped and
        // does not become a list with an empty name.
        QTest::newRow("only breaks and spaces") << " \r\n \n" << QStringList{};
    }

    void namesReply()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QCOMPARE(readListNames(text), names);
    }

    // A delete moves up the lists that stood behind it, so an index kept from before has to
    // follow. The numbers are wrapped in qint64 because Qt Test aborts when a streamed value's
    // type differs from its column's type.
    void indexShift_data()
    {
        QTest::addColumn<qint64>("deleted");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("shifted");
        QTest::newRow("before the mark") << qint64(1) << qint64(3) << qint64(2);
        // Deleting the marked list itself leaves the number as it was: 3 stays 3, and only a
        // delete at a lower position lowers it.
        QTest::newRow("the mark") << qint64(3) << qint64(3) << qint64(3);
        QTest::newRow("after the mark") << qint64(4) << qint64(3) << qint64(3);
        // kNoListIndex marks the absence of a list and is no position, so it must pass through
        // unchanged even though a list at 1 was deleted.
        QTest::newRow("no list") << qint64(1) << kNoListIndex << kNoListIndex;
    }

    void indexShift()
    {
        QFETCH(qint64, deleted);
        QFETCH(qint64, index);
        QFETCH(qint64, shifted);
        QCOMPARE(shiftedListIndex(deleted, index), shifted);
    }

    // The value sent is the position of the name in the names reply: "b.txt" is third in the usual
    // list, which gives 2.
    void listDeleteValues_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value"); // -1: nothing is sent
        const QStringList usual{"playlist.txt", "a.txt", "b.txt"};
        QTest::newRow("a list") << usual << "b.txt" << 2;
        QTest::newRow("the default list") << usual << "playlist.txt" << -1;
        // The default list is refused by its name wherever it stands. Here it is at position 1, so
        // a check of the position alone would let it through.
        QTest::newRow("the default list elsewhere")
            << QStringList{"a.txt", "playlist.txt"} << "playlist.txt" << -1;
        // Position 0 is refused whatever name is found there, which is the other half of
        // protecting the default list. Both conditions are needed.
        QTest::newRow("index 0") << QStringList{"a.txt", "b.txt"} << "a.txt" << -1;
        QTest::newRow("gone") << usual << "c.txt" << -1;
        QTest::newRow("no names") << QStringList{} << "a.txt" << -1;
        // With the default list at 0, the loop puts "1.txt" at position 1 and so on, so the number
        // in a name equals its position up to 32768.
        QStringList many{"playlist.txt"};
        for (int i = 1; i <= 32768; ++i)
            many << QStringLiteral("%1.txt").arg(i);
        // The value is a qint16, whose largest number is 32767. The next position must yield no
        // value, because narrowing 32768 to 16 bits would turn it into a negative number.
        QTest::newRow("largest index") << many << "32767.txt" << 32767;
        QTest::newRow("beyond the instruction") << many << "32768.txt" << -1;
    }

    void listDeleteValues()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, name);
        QFETCH(int, value);
        const std::optional<qint16> got = listDeleteValue(names, name);
        // A position is never negative, so -1 can stand for the empty optional without hiding a
        // real value.
        QCOMPARE(got ? int(*got) : -1, value);
    }

    // One classification of a failed request's code; each report words it its own way: the
    // screens' message and an upload's reason. A refusal is never told as a lost connection.
    void failureTexts_data()
    {
        // Several codes share a kind, so the table holds more than one code for refused,
        // passwordRefused and noAnswer. The expected texts are given as keys and looked up in
        // failureTexts, which keeps the rows independent of the wording.
        QTest::addColumn<int>("code");
        QTest::addColumn<KVFailureKind>("kind");
        QTest::addColumn<QString>("screenKey");
        QTest::addColumn<QString>("uploadKey");
        // Code 0 has a kind of its own and must not fall in with 500, which is told as a missing
        // answer.
        QTest::newRow("nothing sent") << 0 << KVFailureKind::notConnected << "kl_conn_fail_tip"
                                      << "kl_upload_reason_not_connected";
        QTest::newRow("refused") << 300 << KVFailureKind::refused << "kl_device_refused_code"
                                 << "kl_upload_reason_refused";
        QTest::newRow("unsupported") << 301 << KVFailureKind::refused << "kl_device_refused_code"
                                     << "kl_upload_reason_refused";
        // 299 has no kind of its own and still counts as a refusal, with its number kept in the
        // message so that the user can report it.
        QTest::newRow("another device code") << 299 << KVFailureKind::refused << "kl_device_refused_code"
                                             << "kl_upload_reason_refused";
        // 302 and 303 lie next to the refusals 300 and 301 but are taken out of them, since the
        // message has to point at the password. A classification by range must test these two
        // first.
        QTest::newRow("password") << 302 << KVFailureKind::passwordRefused << "kl_password_refused"
                                  << "kl_upload_reason_password";
        QTest::newRow("device not proven") << 303 << KVFailureKind::passwordRefused << "kl_password_refused"
                                           << "kl_upload_reason_password";
        QTest::newRow("bad request") << 400 << KVFailureKind::badRequest << "kl_request_not_sent"
                                     << "kl_upload_reason_unsupported";
        QTest::newRow("unreadable") << 404 << KVFailureKind::fileUnreadable << "kl_request_file_unreadable"
                                    << "kl_upload_reason_unreadable";
        QTest::newRow("conversion") << 406 << KVFailureKind::conversionFailed << "kl_transcode_failed"
                                    << "kl_upload_reason_conversion";
        QTest::newRow("no connection") << 500 << KVFailureKind::noAnswer << "kl_request_no_answer"
                                       << "kl_upload_reason_no_answer";
        QTest::newRow("connect time-out") << 501 << KVFailureKind::noAnswer << "kl_request_no_answer"
                                          << "kl_upload_reason_no_answer";
        QTest::newRow("reply time-out") << 502 << KVFailureKind::noAnswer << "kl_request_no_answer"
                                        << "kl_upload_reason_no_answer";
        // A connection that closed (503) is kept apart from the time-outs around it: 501, 502 and
        // 505 are all told as no answer.
        QTest::newRow("closed") << 503 << KVFailureKind::connectionLost << "kl_request_connection_lost"
                                << "kl_upload_reason_connection_lost";
        QTest::newRow("garbled") << 504 << KVFailureKind::badAnswer << "kl_request_bad_answer"
                                 << "kl_upload_reason_protocol";
        QTest::newRow("write time-out") << 505 << KVFailureKind::noAnswer << "kl_request_no_answer"
                                        << "kl_upload_reason_no_answer";
        QTest::newRow("no device chosen") << 508 << KVFailureKind::noDevice << "kl_no_device_connected"
                                          << "kl_upload_reason_no_device";
    }

    // Another device answers at the address (506): the device that answers is named (as
    // plain outside text) with the step that works, search again; unnamed when not known.
    void otherDeviceAnswersIsNamed()
    {
        // The name holds markup on purpose. The expected text inserts it with arg alone, so a
        // function that stripped or escaped the tags would fail the comparison.
        const QString other = QStringLiteral("Korvane_<b>x</b>_SIM0002");
        QCOMPARE(requestFailureText(socketCodeWrongDevice, other),
                 am::localized(QStringLiteral("kl_named_device_answers")).arg(other));
        // Without the second argument there is no name to insert, and a different text is chosen
        // instead of one with a gap in it.
        QCOMPARE(requestFailureText(socketCodeWrongDevice),
                 am::localized(QStringLiteral("kl_other_device_answers")));
        QCOMPARE(uploadFailureReason(socketCodeWrongDevice, other),
                 am::localized(QStringLiteral("kl_upload_reason_other_device")).arg(other));
        // The name must also survive the way through record into the report of a whole batch. One
        // file succeeds and one fails, so the report is about a part of the batch.
        UploadSummary summary(2);
        summary.record(true, QStringLiteral("a.mp4"));
        summary.record(false, QStringLiteral("b.mp4"), socketCodeWrongDevice, other);
        QVERIFY(summary.failureReport().contains(other));
        // Utils::connectFailureText must word this case exactly as the screens do, so a change to
        // one of the two has to reach the other.
        QCOMPARE(Utils::connectFailureText(socketCodeWrongDevice, other),
                 requestFailureText(socketCodeWrongDevice, other));
    }

    void failureTexts()
    {
        QFETCH(int, code);
        QFETCH(KVFailureKind, kind);
        QFETCH(QString, screenKey);
        QFETCH(QString, uploadKey);
        QCOMPARE(classifySocketCode(code), kind);
        // Only the refused texts have a place for the number. Calling arg on a text without a
        // placeholder would make Qt print a warning, so the code is inserted for that kind alone.
        const bool withCode = kind == KVFailureKind::refused;
        QCOMPARE(requestFailureText(code),
                 withCode ? am::localized(screenKey).arg(code) : am::localized(screenKey));
        QCOMPARE(uploadFailureReason(code),
                 withCode ? am::localized(uploadKey).arg(code) : am::localized(uploadKey));
    }

    // Which file a delete by position erased, from the device's files before and after it.
    void erasedFiles_data()
    {
        // The three outcomes need distinct marks: "-" for an empty optional, an empty string for
        // an empty list of names, and otherwise the erased names joined by commas. The confirmed
        // file is "b" throughout.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("erased"); // "-": the confirmed file went
        QTest::newRow("the confirmed file") << QStringList{"a", "b", "c"} << QStringList{"a", "c"} << "-";
        // "b" is still there after the delete while "c" is missing, so the position had come to
        // mean another file, and that file's name must be reported.
        QTest::newRow("another in its place") << QStringList{"c", "a", "b"} << QStringList{"a", "b"} << "c";
        // Nothing is missing, so the result is an empty list. It must not be confused with the
        // empty optional, which means that the confirmed file is gone.
        QTest::newRow("nothing went") << QStringList{"a", "b"} << QStringList{"a", "b"} << "";
        QTest::newRow("the only file") << QStringList{"b"} << QStringList{} << "-";
        QTest::newRow("two others") << QStringList{"b", "x", "y"} << QStringList{"b"} << "x,y";
    }

    void erasedFiles()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QString, erased);
        // The built rows share one size and one play count, so the erased file can be told by its
        // name only.
        const auto rows = [](const QStringList& names) {
            QList<KVQFileInfo> out;
            for (const QString& name : names)
                out << KVQFileInfo(name, QStringLiteral("1.0M"), QStringLiteral("1"));
            return out;
        };
        const std::optional<QStringList> got = erasedInPlaceOf(QStringLiteral("b"), rows(before), rows(after));
        QCOMPARE(got ? got->join(u',') : QStringLiteral("-"), erased);
    }

    // An empty refusal means the name is accepted. The name being edited is "b.txt" and the other
    // lists are "playlist.txt" and "a.txt", as nameCheck passes them.
    void nameCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("skipOrigin");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("free") << "new.txt" << true << "";
        // Nothing is left before the ending, and the answer is "-" and not a text key. A caller
        // that looks the refusal up as a key has to handle this value first.
        QTest::newRow("only .txt") << ".txt" << true << "-";
        QTest::newRow("twice .txt") << ".txt.txt" << true << "-";
        // "b.txt" is not among the other names passed in, so this refusal comes from the origin
        // name itself. With skipOrigin set, the same name is accepted in the next row.
        QTest::newRow("own name") << "b.txt" << false << "kl_file_name_duplicate";
        QTest::newRow("own name skipped") << "b.txt" << true << "";
        QTest::newRow("existing") << "a.txt" << true << "kl_file_name_duplicate";
        // A space has its own message, tested apart from the shared one for the comma,
        // parenthesis, ampersand, apostrophe, grave and semicolon.
        QTest::newRow("space") << "a b.txt" << true << "kl_path_nospace_tip";
        QTest::newRow("comma") << "a,b.txt" << true << "kl_spec_chars_tip";
        QTest::newRow("parenthesis") << "a(1).txt" << true << "kl_spec_chars_tip";
        QTest::newRow("ampersand") << "a&b.txt" << true << "kl_spec_chars_tip";
        QTest::newRow("apostrophe") << "a'b.txt" << true << "kl_spec_chars_tip";
        QTest::newRow("grave") << "a`b.txt" << true << "kl_spec_chars_tip";
        QTest::newRow("semicolon") << "a;b.txt" << true << "kl_spec_chars_tip";
        QTest::newRow("hyphen underscore dot") << "a-b_c.d.txt" << true << "";
        QTest::newRow("slash") << "../x.txt" << true << "kl_list_name_rule";
        QTest::newRow("bar") << "a|b.txt" << true << "kl_list_name_rule";
        QTest::newRow("crlf") << "a\r\nb.txt" << true << "kl_list_name_rule";
        // Taken apart, this is ".." followed by ".txt", so there is text before the ending, but it
        // starts with a dot and is refused like ".hidden.txt".
        QTest::newRow("dots") << "...txt" << true << "kl_list_name_rule";
        QTest::newRow("leading dot") << ".hidden.txt" << true << "kl_list_name_rule";
        QTest::newRow("no .txt") << "list" << true << "kl_list_name_rule";
        QTest::newRow("64 code points") << QString(64, QLatin1Char('a')) + ".txt" << true << "";
        // The limit of 64 counts the part before ".txt". This name has 69 bytes, far below the
        // byte limit, so it is the code point limit that refuses it.
        QTest::newRow("65 code points") << QString(65, QLatin1Char('a')) + ".txt" << true << "kl_list_name_rule";
        QTest::newRow("Chinese") << "节目单.txt" << true << "";
        QTest::newRow("Arabic") << "قائمة.txt" << true << "";
        QTest::newRow("accented, decomposed") << QStringLiteral("cafe\u0301.txt") << true << "";
        // A combining mark is accepted after a letter, as in the row above, but not as the first
        // character, where it has nothing to combine with.
        QTest::newRow("lone mark") << QStringLiteral("\u0301a.txt") << true << "kl_list_name_rule";
        // 50 four-byte letters (CJK extension B): 50 code points, 204 bytes with ".txt".
        const char32_t ext[] = {0x20000};
        // One such letter takes two UTF-16 units, so QString::size() would count 2 for it. The
        // rule has to count code points and UTF-8 bytes instead.
        const QString wide = QString::fromUcs4(ext, 1);
        QTest::newRow("over 200 bytes") << wide.repeated(50) + ".txt" << true << "kl_list_name_rule";
        // 49 letters of four bytes and the four bytes of ".txt" make exactly 200, which is still
        // accepted. The letters are 98 UTF-16 units, so counting units against the limit of 64
        // would wrongly refuse the name.
        QTest::newRow("at 200 bytes") << wide.repeated(49) + ".txt" << true << "";
    }

    void nameCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, skipOrigin);
        QFETCH(QString, refusal);
        QCOMPARE(checkListName(name, QStringLiteral("b.txt"), {"playlist.txt", "a.txt"}, skipOrigin), refusal);
        // The simulator takes exactly the names the rule takes.
        if (refusal.isEmpty())
            QVERIFY(kv::wire::isValidListName(name));
    }

    // The order is index, then list, then appendList, and with none of them set the rows are kept.
    // Rows is stored as int, which needs no meta-type declaration.
    void configPrecedence_data()
    {
        QTest::addColumn<bool>("index");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("append");
        QTest::addColumn<int>("rows");
        QTest::newRow("nothing") << false << false << false << int(EditorConfig::Rows::keep);
        // All three are set here, so the row shows that the index wins over both lists.
        QTest::newRow("index and list") << true << true << true << int(EditorConfig::Rows::fetch);
        QTest::newRow("list and append") << false << true << true << int(EditorConfig::Rows::replace);
        QTest::newRow("append") << false << false << true << int(EditorConfig::Rows::append);
    }

    void configPrecedence()
    {
        QFETCH(bool, index);
        QFETCH(bool, list);
        QFETCH(bool, append);
        QFETCH(int, rows);
        EditorConfig config;
        if (index)
            config.index = 2;
        // An empty list is enough to choose replace, and likewise append below: rows() goes by
        // whether a list was given, not by whether it holds anything.
        if (list)
            config.list = QList<KVQFileInfo>();
        if (append)
            config.appendList = QList<KVQFileInfo>();
        QCOMPARE(int(config.rows()), rows);
    }

    void readers()
    {
        // "b c.mp4" loses its space, the empty line is skipped, "d.mp4,1.0M" is dropped for lack
        // of a play count, and the fourth field of "e.mp4" is ignored.
        QCOMPARE(names(readEditorList(QStringLiteral("a.mp4,1.0M,3,\r\nb c.mp4,2.0M,1,\r\n\r\nd.mp4,1.0M\r\n"
                                                     "e.mp4,1.0M,2,7,\r\n"))),
                 QStringList({"a.mp4|1.0M|3", "bc.mp4|2.0M|1", "e.mp4|1.0M|2"}));
        QVERIFY(readEditorList(QString()).isEmpty());
        // Video lines are separated by semicolons and carry no play count, so the rows get 1; the
        // "x" in the third field is not taken for one. "bad;1.0M" is dropped because the semicolon
        // after its size is missing.
        QCOMPARE(names(readVideoList(QStringLiteral("a.mp4;1.0M;\r\nb c.mp4;2.0M;x;\r\nbad;1.0M\r\n\r\n"))),
                 QStringList({"a.mp4|1.0M|1", "bc.mp4|2.0M|1"}));
    }

    void nameParts_data()
    {
        // The folder is cut off, spaces are removed and the rest is split at the last dot, so
        // "a.b.c.mp4" gives "a.b.c" and "mp4".
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("parts");
        // Without a dot the result has one element, so a caller must check the size before it
        // reads the extension.
        QTest::newRow("no dot") << "/tmp/clip" << QStringList{"clip"};
        QTest::newRow("one dot") << "/tmp/clip.mov" << QStringList{"clip", "mov"};
        QTest::newRow("several dots") << "/tmp/a.b.c.mp4" << QStringList{"a.b.c", "mp4"};
        QTest::newRow("spaces") << "/Movies/my clip.mov" << QStringList{"myclip", "mov"};
        QTest::newRow("a path") << "relative/dir/x.png" << QStringList{"x", "png"};
        // A path with no file name gives an empty list, not a list with an empty string, so even
        // the first element may be missing.
        QTest::newRow("nothing") << "/" << QStringList{};
    }

    void nameParts()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, parts);
        QCOMPARE(fileNameParts(path), parts);
    }

    // The last argument of setTicked and setAll is the number of rows, against which row numbers
    // are checked.
    void pickerSelection()
    {
        VideoSelection selection;
        selection.setTicked(2, true, 4);
        selection.setTicked(0, true, 4);
        selection.setTicked(2, true, 4); // once
        selection.setTicked(9, true, 4); // outside
        // The rows come back in the order they were ticked, 2 before 0, and not sorted. The
        // repeated tick of 2 and the tick of row 9 among 4 rows left no trace.
        QCOMPARE(selection.rows(), QList<int>({2, 0}));
        selection.setTicked(2, false, 4);
        QCOMPARE(selection.rows(), QList<int>({0}));
        selection.setAll(true, 3);
        // Row 0 was ticked already and still appears once, with the rows now in ascending order.
        QCOMPARE(selection.rows(), QList<int>({0, 1, 2}));
        // Removing row 1 drops its tick and moves the later ones up: of 0, 1 and 2, the old 2
        // becomes 1, which leaves 0 and 1.
        selection.rowRemoved(1);
        QCOMPARE(selection.rows(), QList<int>({0, 1}));
        selection.setAll(false, 3);
        QVERIFY(selection.rows().isEmpty());
    }
};

// Creates a QCoreApplication and no GUI application, so the test runs without a display and must
// not create widgets. The .moc file is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(PlaylistListsTest)
#include "tst_playlist_lists.moc"
