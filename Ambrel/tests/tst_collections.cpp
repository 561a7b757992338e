/*
 * Checks an ordered list that holds each value once, and free functions that remove duplicates,
 * delete by index and turn lists into JSON. Most list tests start from a short known list, make
 * one change and compare the whole order, because a value that is already present gets moved or
 * merged and not added twice. Calls that take a position return a bool, and a refused call must
 * leave the list as it was. The insert, set and form data tests read their cases from tables.
 */
#include "Ambrel/ArrayHelpers.h"
#include "Ambrel/UniqueArray.h"

#include <QDateTime>
#include <QTest>

using Letters = am::UniqueElementArray<QString>;

namespace {

QStringList list(const Letters& a)
{
    return a.elements();
}

// Encodes under the keys x and y and so becomes a JSON object, which is the form am_json needs for
// its elements.
struct Point {
    int x = 0;
    int y = 0;
    void encode(am::KeyedEncodingContainer& c) const
    {
        c.encode(x, QStringLiteral("x"));
        c.encode(y, QStringLiteral("y"));
    }
    static Point decode(const am::KeyedDecodingContainer& c)
    {
        return {c.decode<int>(QStringLiteral("x")), c.decode<int>(QStringLiteral("y"))};
    }
};

} // namespace

class TestCollections : public QObject {
    Q_OBJECT

private slots:
    void construction();
    void insert_data();
    void insert();
    void set_data();
    void set();
    void appendMovesToEnd();
    void outOfRangeChangesNothing();
    void swapAndPartition();
    void duplicateRemoval();

    void uniqueAndRemoveAt();
    void jsonObjects();
    void formData_data();
    void formData();
};

void TestCollections::construction()
{
    // The first copy decides the place: the second "a" is dropped and "c" moves up.
    QCOMPARE(list(Letters{"a", "b", "a", "c"}), QStringList({"a", "b", "c"}));
    const QStringList source{"c", "c", "d", "c"};
    QCOMPARE(list(Letters(source.begin() + 1, source.end())), QStringList({"c", "d"})); // from a slice
    const Letters empty{};
    QCOMPARE(empty.startIndex(), 0);
    QCOMPARE(empty.endIndex(), 0);
    QVERIFY(empty.isEmpty());
    QVERIFY(Letters({"a", "b"}) == Letters({"a", "b"}));
    // Order is part of equality, unlike in a set.
    QVERIFY(!(Letters({"a", "b"}) == Letters({"b", "a"})));
}

void TestCollections::insert_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected");
    // The position counts in the list before the older copy leaves. Removing "a" leaves b, c and
    // shifts position 2 to 1, which puts "a" between them.
    QTest::newRow("older copy before") << "a" << 2 << QStringList{"b", "a", "c"};
    // The older copy lies behind the target, so its removal shifts nothing and position 0 stands.
    QTest::newRow("older copy after") << "c" << 0 << QStringList{"c", "a", "b"};
    QTest::newRow("at its own place") << "b" << 1 << QStringList{"a", "b", "c"};
    QTest::newRow("new element") << "d" << 1 << QStringList{"a", "d", "b", "c"};
    QTest::newRow("at the end appends") << "d" << 3 << QStringList{"a", "b", "c", "d"};
    // Position 3 equals the count. Once the old "a" is gone the end is at 2, and that is where it
    // goes.
    QTest::newRow("present, at the end") << "a" << 3 << QStringList{"b", "c", "a"};
}

void TestCollections::insert()
{
    QFETCH(QString, element);
    QFETCH(int, position);
    QFETCH(QStringList, expected);
    Letters a{"a", "b", "c"};
    // True is also expected when the order stays the same, as for "b" at its own place.
    QVERIFY(a.insert(element, position));
    QCOMPARE(list(a), expected);
}

void TestCollections::set_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("expected");
    // "c" takes over position 0 and its old copy at 2 is removed, so the list shrinks from three
    // to two.
    QTest::newRow("copy after it") << 0 << "c" << QStringList{"c", "b"};
    // The removed copy lies in front, so the new "a" ends at index 1 although it was set at 2.
    QTest::newRow("copy before it") << 2 << "a" << QStringList{"b", "a"};
    QTest::newRow("same element") << 1 << "b" << QStringList{"a", "b", "c"};
    QTest::newRow("new element") << 1 << "d" << QStringList{"a", "d", "c"};
}

void TestCollections::set()
{
    QFETCH(int, position);
    QFETCH(QString, element);
    QFETCH(QStringList, expected);
    Letters a{"a", "b", "c"};
    QVERIFY(a.set(position, element));
    QCOMPARE(list(a), expected);
}

void TestCollections::appendMovesToEnd()
{
    Letters a{"a", "b", "c"};
    a.append(QStringLiteral("a"));
    QCOMPARE(list(a), QStringList({"b", "c", "a"}));
    a.append(QStringLiteral("d"));
    QCOMPARE(list(a), QStringList({"b", "c", "a", "d"}));
}

void TestCollections::outOfRangeChangesNothing()
{
    Letters a{"a", "b"};
    // With two elements set accepts 0 and 1, while insert also accepts 2, the end. Hence set is
    // tried with 2 and insert with 3.
    QVERIFY(!a.set(2, QStringLiteral("x")));
    QVERIFY(!a.set(-1, QStringLiteral("x")));
    QVERIFY(!a.insert(QStringLiteral("x"), 3));
    QVERIFY(!a.swapAt(0, 2));
    QCOMPARE(list(a), QStringList({"a", "b"}));
}

void TestCollections::swapAndPartition()
{
    am::UniqueElementArray<int> a{5, 2, 8, 1, 6};
    QVERIFY(a.swapAt(0, 4));
    QCOMPARE(a.elements(), QList<int>({6, 2, 8, 1, 5}));
    // Elements that match go to the back, and the result is the index where they begin. Here 2 and
    // 1 stay in front and 6, 8 and 5 follow, so the split is 2.
    const qsizetype split = a.partition([](int v) { return v > 4; });
    QCOMPARE(split, 2);
    // Checks the side of each element but not the order within a side, which partition may change.
    for (qsizetype i = 0; i < a.count(); ++i)
        QCOMPARE(a[i] > 4, i >= split);
    QCOMPARE(a.count(), 5); // nothing lost on the way
}

void TestCollections::duplicateRemoval()
{
    const QStringList abac{"a", "b", "a", "c"};
    // Drops the earlier copies and keeps the last one, so "a" moves behind "b". The trailing
    // variant keeps the first.
    QCOMPARE(am::removeDuplicateAtLeading(abac), QStringList({"b", "a", "c"}));
    QCOMPARE(am::removeDuplicateAtTrailing(abac), QStringList({"a", "b", "c"}));
    QCOMPARE(am::removeDuplicateAtTrailing(QStringList()), QStringList());
}

void TestCollections::uniqueAndRemoveAt()
{
    const QList<int> numbers{1, 2, 1, 3, 2};
    QCOMPARE(am::unique(numbers), QList<int>({1, 2, 3}));
    QVERIFY(!am::isUnique(numbers));
    QVERIFY(am::isUnique(QList<int>()));

    QStringList letters{"a", "b", "c", "d", "e"};
    // The indexes refer to the list before the call, in any order, and a repeated one counts once:
    // "b" and "d" go. Deleting index 1 first and then 3 in the shortened list would have hit "e".
    am::remove(letters, {3, 1, 3});
    QCOMPARE(letters, QStringList({"a", "c", "e"}));
    am::remove(letters, {7, -1}); // outside the list: ignored
    QCOMPARE(letters, QStringList({"a", "c", "e"}));
}

void TestCollections::jsonObjects()
{
    // An empty list is a success with no objects, which is different from nullopt, the sign of a
    // failure.
    QCOMPARE(am::am_json(QList<Point>()), std::optional<QList<QJsonObject>>(QList<QJsonObject>()));
    const auto objects = am::am_json(QList<Point>{{1, 2}, {3, 4}});
    QVERIFY(objects);
    QCOMPARE(objects->size(), 2);
    QCOMPARE(objects->at(1).value(QStringLiteral("y")).toInt(), 4);
    QVERIFY(!am::am_json(QList<int>{1, 2}));            // numbers are no objects
    QVERIFY(!am::am_json(QList<double>{1.0, qQNaN()})); // no JSON form
}

void TestCollections::formData_data()
{
    QTest::addColumn<QVariantList>("array");
    QTest::addColumn<QByteArray>("expected");
    // The expected text is the JSON array without its outermost brackets.
    QTest::newRow("two texts") << QVariantList{"a", "b"} << QByteArray(R"("a","b")");
    QTest::newRow("brackets inside a text stay") << QVariantList{"[x]", 1} << QByteArray(R"("[x]",1)");
    QTest::newRow("nested list keeps its brackets")
        << QVariantList{QVariantList{1, 2}, 3} << QByteArray("[1,2],3");
    // The "]" inside the text has to survive, so brackets cannot simply be removed wherever they
    // occur.
    QTest::newRow("object") << QVariantList{QVariantMap{{"k", "v]"}}} << QByteArray(R"({"k":"v]"})");
    QTest::newRow("empty") << QVariantList{} << QByteArray();
    // One value without a JSON form empties the whole result; "a" is not kept. An empty result
    // therefore does not tell a failure from an empty list.
    QTest::newRow("a date has no JSON form")
        << QVariantList{"a", QDateTime::currentDateTime()} << QByteArray();
    QTest::newRow("nor does a NaN") << QVariantList{qQNaN()} << QByteArray();
}

void TestCollections::formData()
{
    QFETCH(QVariantList, array);
    QFETCH(QByteArray, expected);
    QCOMPARE(am::am_formData(array), expected);
}

QTEST_GUILESS_MAIN(TestCollections)
#include "tst_collections.moc"
