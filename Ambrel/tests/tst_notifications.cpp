/*
 * Checks a notification centre, a value wrapper that posts its changes, and containers that tie
 * observer tokens to an owner object. Most tests register observers, post by name and compare what
 * the callbacks recorded. The first four use a local centre, while the container tests use the
 * shared default centre and therefore have to take their observers out again. One test delivers to
 * another thread and checks that an observer ends with its context object.
 */
#include "Ambrel/Notifications.h"

#include <QTest>
#include <QThread>

#include <atomic>

class TestNotifications : public QObject {
    Q_OBJECT

private slots:
    void wrapperDeliversFromAndTo();
    void absentValueIsNull();
    void observerFiltersAndRemoval();
    void contextThreadAndLifetime();
    void containerKeepsAndClearsTokens();
    void replacedContainerRemovesDroppedTokens();
};

// QCOMPARE needs the equality operator to compare users taken out of a QVariant.
struct User {
    QString name;
    friend bool operator==(const User&, const User&) = default;
};

void TestNotifications::wrapperDeliversFromAndTo()
{
    am::NotificationCenter center;
    QList<am::Notification> seen;
    // A null sender and a null context mean that the observer accepts posts from anyone and is
    // called directly.
    center.addObserver(u"userDidChangeNotification"_qs, nullptr, nullptr,
                       [&](const am::Notification& n) { seen << n; });
    am::NotificationWrapper<QString> user(u"userDidChangeNotification"_qs, u"anna"_qs, center);
    QVERIFY(seen.isEmpty()); // making it posts nothing

    user.setWrappedValue(u"bert"_qs);
    user.setWrappedValue(u"bert"_qs); // the same value posts again
    // modify changes the stored value through a reference and still posts once. The three posts
    // are anna to bert, bert to bert, and bert to "bert!".
    user.modify([](QString& s) { s += u"!"_qs; });
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[0].userInfo.value(u"from"_qs), QVariant(u"anna"_qs));
    QCOMPARE(seen[0].userInfo.value(u"to"_qs), QVariant(u"bert"_qs));
    QCOMPARE(seen[1].userInfo.value(u"from"_qs), seen[1].userInfo.value(u"to"_qs));
    QCOMPARE(seen[2].userInfo.value(u"to"_qs), QVariant(u"bert!"_qs));
    QCOMPARE(seen[0].object, nullptr);
    QCOMPARE(user.wrappedValue(), u"bert!"_qs);
}

void TestNotifications::absentValueIsNull()
{
    am::NotificationCenter center;
    QVariantMap info;
    center.addObserver(u"userDidChangeNotification"_qs, nullptr, nullptr,
                       [&](const am::Notification& n) { info = n.userInfo; });
    am::NotificationWrapper<std::optional<User>> user(u"userDidChangeNotification"_qs, std::nullopt, center);
    user.setWrappedValue(User{u"anna"_qs});
    QVERIFY(info.value(u"from"_qs).isNull());
    QCOMPARE(info.value(u"to"_qs).value<User>(), User{u"anna"_qs});
    user.setWrappedValue(std::nullopt);
    QCOMPARE(info.value(u"from"_qs).value<User>(), User{u"anna"_qs});
    // value() also returns a null variant for a missing key, so contains is needed to prove that
    // "to" was really sent.
    QVERIFY(info.contains(u"to"_qs));
    QVERIFY(info.value(u"to"_qs).isNull());
    QCOMPARE(info.value(u"to"_qs).metaType(), QMetaType::fromType<std::nullptr_t>());
}

void TestNotifications::observerFiltersAndRemoval()
{
    am::NotificationCenter center;
    QObject sender;
    QStringList seen;
    // This observer filters by name alone. The next one has an empty name and a sender, so it
    // takes any name but only from that sender.
    auto byName = center.addObserver(u"LocalUnionDataUpdated"_qs, nullptr, nullptr,
                                     [&](const am::Notification& n) { seen << u"name:"_qs + n.name; });
    center.addObserver(QString(), &sender, nullptr,
                       [&](const am::Notification& n) { seen << u"sender:"_qs + n.name; });
    // An observer that removes another during delivery: the removed one is not called.
    am::ObserverToken late;
    // This observer has to be registered before late so that it runs first. It captures the token
    // by reference because late gets its value only afterwards.
    center.addObserver(u"x"_qs, nullptr, nullptr,
                       [&](const am::Notification&) { center.removeObserver(late); });
    late =
        center.addObserver(u"x"_qs, nullptr, nullptr, [&](const am::Notification&) { seen << u"late"_qs; });

    // The first post has no sender and reaches byName only. The second matches only the sender
    // filter, and the third runs the remover, so two entries remain.
    center.post(u"LocalUnionDataUpdated"_qs);
    center.post(u"other"_qs, &sender);
    center.post(u"x"_qs);
    QCOMPARE(seen, (QStringList{u"name:LocalUnionDataUpdated"_qs, u"sender:other"_qs}));
    QVERIFY(!late->isActive());

    center.removeObserver(byName);
    center.removeObserver(byName); // twice is fine
    center.post(u"LocalUnionDataUpdated"_qs);
    QCOMPARE(seen.size(), 2);
}

void TestNotifications::contextThreadAndLifetime()
{
    am::NotificationCenter center;
    QThread thread;
    // An object with a parent can't be moved to another thread, so the context is made without
    // one.
    auto* context = new QObject;
    context->moveToThread(&thread);
    thread.start();
    // Written on the worker thread and read here, hence atomic.
    std::atomic<QThread*> ranOn{nullptr};
    const auto token = center.addObserver(u"n"_qs, nullptr, context,
                                          [&](const am::Notification&) { ranOn = QThread::currentThread(); });
    center.post(u"n"_qs);
    // The callback runs later in the other thread's event loop, so the test polls until the value
    // appears.
    QTRY_COMPARE(ranOn.load(), &thread);

    // The context is deleted on the thread it lives in. The blocking call waits for that, so the
    // token can be checked right after it.
    QMetaObject::invokeMethod(
        context, [context] { delete context; }, Qt::BlockingQueuedConnection);
    QVERIFY(!token->isActive()); // gone with its context
    thread.quit();
    // A QThread must not be destroyed while it runs, so the test waits for its end before leaving
    // the scope.
    QVERIFY(thread.wait(10000));
}

void TestNotifications::containerKeepsAndClearsTokens()
{
    auto& center = am::NotificationCenter::defaultCenter();
    QObject owner;
    int calls = 0;
    am::clearObserver(&owner); // nothing there: no effect, no failure
    QVERIFY(!am::observerContainer(&owner));

    QList<am::ObserverToken> tokens;
    for (int i = 0; i < 3; ++i) {
        tokens << center.addObserver(u"kept"_qs, nullptr, nullptr, [&](const am::Notification&) { ++calls; });
        // stored adds to the owner's container in call order, which is why the container can be
        // compared with the whole list.
        am::stored(tokens.last(), &owner);
    }
    QCOMPARE(am::observerContainer(&owner), std::optional<QList<am::ObserverToken>>(tokens));
    center.post(u"kept"_qs);
    QCOMPARE(calls, 3);

    // After this the container still lists three tokens, but none of them is called any more.
    am::am_dealloc(&owner); // removes from the centre, keeps the container
    center.post(u"kept"_qs);
    QCOMPARE(calls, 3);
    QCOMPARE(am::observerContainer(&owner)->size(), 3);

    const auto again =
        center.addObserver(u"kept"_qs, nullptr, nullptr, [&](const am::Notification&) { ++calls; });
    // The container now mixes three removed tokens with a live one. clearObserver has to cope with
    // both, and calls stays at 3.
    am::stored(again, &owner);
    am::clearObserver(&owner);
    center.post(u"kept"_qs);
    QCOMPARE(calls, 3);
    QVERIFY(!am::observerContainer(&owner));
}

void TestNotifications::replacedContainerRemovesDroppedTokens()
{
    auto& center = am::NotificationCenter::defaultCenter();
    QObject owner;
    QStringList seen;
    const auto a =
        center.addObserver(u"r"_qs, nullptr, nullptr, [&](const am::Notification&) { seen << u"a"_qs; });
    const auto b =
        center.addObserver(u"r"_qs, nullptr, nullptr, [&](const am::Notification&) { seen << u"b"_qs; });
    am::stored(a, &owner);
    am::stored(b, &owner);
    // The new container drops a: nobody could remove a any more, so it leaves the centre.
    am::setObserverContainer(&owner, QList<am::ObserverToken>{b});
    center.post(u"r"_qs);
    QCOMPARE(seen, QStringList{u"b"_qs});
    QVERIFY(!a->isActive());
    QVERIFY(b->isActive());
    // The default centre outlives this test and b's callback refers to the local list, so b has to
    // leave before the list is gone.
    am::clearObserver(&owner);
}

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
