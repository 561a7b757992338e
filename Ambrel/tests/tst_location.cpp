/*
 * Checks the streams built on Qt's positioning classes and the geocoding request, without real
 * hardware or a network. Fake sources emit their signals when the test says so, and the fake
 * geocoder holds each completion until the test calls it. The tests subscribe, trigger an event
 * and compare what arrived. They cover the order of receivers, the sharing and end of a proxy, the
 * mapping of region events and the outcomes of a geocoding answer.
 */
#include "Ambrel/Location.h"

#include <QGeoAddress>
#include <QGeoCircle>
#include <QTest>

namespace {

// A position source the test drives by hand.
class FakePositionSource : public QGeoPositionInfoSource {
    Q_OBJECT
public:
    FakePositionSource() : QGeoPositionInfoSource(nullptr) {}
    // The signal is emitted within this call, so receivers connected directly on this thread have
    // run by the time it returns.
    void deliver(const QGeoCoordinate& c)
    {
        emit positionUpdated(QGeoPositionInfo(c, QDateTime::currentDateTimeUtc()));
    }
    void fail(Error e)
    {
        // Stored before the signal goes out, so a receiver that asks error() from its slot sees
        // the new value.
        m_error = e;
        emit errorOccurred(e);
    }

    // These overrides only satisfy the abstract base class. No update starts by itself, so each
    // event in a test comes from deliver or fail.
    QGeoPositionInfo lastKnownPosition(bool = false) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return m_error; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int = 0) override {}

private:
    Error m_error = NoError;
};

class FakeAreaMonitor : public QGeoAreaMonitorSource {
    Q_OBJECT
public:
    FakeAreaMonitor() : QGeoAreaMonitorSource(nullptr) {}
    Error error() const override { return NoError; }
    AreaMonitorFeatures supportedAreaMonitorFeatures() const override { return {}; }
    bool startMonitoring(const QGeoAreaMonitorInfo&) override { return true; }
    bool stopMonitoring(const QGeoAreaMonitorInfo&) override { return true; }
    bool requestUpdate(const QGeoAreaMonitorInfo&, const char*) override { return true; }
    QList<QGeoAreaMonitorInfo> activeMonitors() const override { return {}; }
    QList<QGeoAreaMonitorInfo> activeMonitors(const QGeoShape&) const override { return {}; }
};

// Answers when the test says so.
class FakeGeocoder : public am::Geocoder {
public:
    void reverseGeocodeLocation(const QGeoCoordinate& location, Completion completion) override
    {
        // Both lists grow together, so a completion has the same index as the location it belongs
        // to.
        asked.append(location);
        pending.append(std::move(completion));
    }
    QList<QGeoCoordinate> asked;
    QList<Completion> pending;
};

QGeoLocation place(const QString& city)
{
    QGeoAddress address;
    address.setCity(city);
    QGeoLocation l;
    l.setAddress(address);
    return l;
}

} // namespace

class TestLocation : public QObject {
    Q_OBJECT

private slots:
    void updatesReachEarlierReceiversFirst();
    void oneProxyPerSourceCompletesWithIt();
    void regionEvents();
    void reverseGeocodeAnswers();
};

void TestLocation::updatesReachEarlierReceiversFirst()
{
    auto source = std::make_unique<FakePositionSource>();
    // All four callbacks append here, which turns the order of calls into something the test can
    // compare.
    QStringList order;
    // Connected before the proxy is made: keeps getting every call, and first.
    connect(source.get(), &QGeoPositionInfoSource::positionUpdated, this,
            [&] { order << "earlier receiver"; });
    connect(source.get(), &QGeoPositionInfoSource::errorOccurred, this,
            [&] { order << "earlier receiver error"; });

    // Qt calls slots in the order they were connected. The proxy is made after the two connections
    // above, so its streams must come second.
    auto* proxy = am::LocationManagerDelegateProxy::proxy(source.get());
    QList<QList<QGeoPositionInfo>> updates;
    QList<QGeoPositionInfoSource::Error> errors;
    // Declared after the lists that the callbacks write to, so the bag is destroyed before them.
    am::DisposeBag bag;
    proxy->didUpdateLocations()
        .subscribe([&](const QList<QGeoPositionInfo>& l) {
            order << "stream";
            updates << l;
        })
        .disposed(bag);
    proxy->didFailWithError()
        .subscribe([&](QGeoPositionInfoSource::Error e) {
            order << "stream error";
            errors << e;
        })
        .disposed(bag);

    source->deliver(QGeoCoordinate(48.85, 2.35));
    source->fail(QGeoPositionInfoSource::AccessError);
    source->fail(QGeoPositionInfoSource::AccessError); // once per call
    // One position and two errors reach two receivers each, which gives six entries. The repeated
    // AccessError must not be merged with the first.
    QCOMPARE(order, QStringList({"earlier receiver", "stream", "earlier receiver error", "stream error",
                                 "earlier receiver error", "stream error"}));
    QCOMPARE(updates.size(), 1);
    // The signal carries a single position, and the stream hands it on as a list of one.
    QCOMPARE(updates.first().size(), 1);
    QCOMPARE(updates.first().first().coordinate(), QGeoCoordinate(48.85, 2.35));
    QCOMPARE(errors, QList<QGeoPositionInfoSource::Error>(2, QGeoPositionInfoSource::AccessError));
}

void TestLocation::oneProxyPerSourceCompletesWithIt()
{
    auto source = std::make_unique<FakePositionSource>();
    auto* proxy = am::LocationManagerDelegateProxy::proxy(source.get());
    // Asking again for the same source must give the same proxy, not a second one.
    QCOMPARE(am::LocationManagerDelegateProxy::proxy(source.get()), proxy);
    int completed = 0;
    am::DisposeBag bag;
    proxy->didUpdateLocations().subscribe([](const auto&) {}, {}, [&] { ++completed; }).disposed(bag);
    proxy->didFailWithError().subscribe([](auto) {}, {}, [&] { ++completed; }).disposed(bag);
    // The bag still holds both subscriptions here, so the completions must come from the source
    // being destroyed. One from each stream makes two.
    source.reset();
    QCOMPARE(completed, 2);
    QCOMPARE(am::LocationManagerDelegateProxy::proxy(nullptr), nullptr);
}

void TestLocation::regionEvents()
{
    FakeAreaMonitor monitor;
    QGeoAreaMonitorInfo area(QStringLiteral("shop"));
    area.setArea(QGeoCircle(QGeoCoordinate(1, 1), 100));
    QList<std::pair<am::RegionState, QString>> states;
    QList<QGeoAreaMonitorSource::Error> errors;
    am::DisposeBag bag;
    // Two Qt signals feed this one stream: areaEntered arrives as inside and areaExited as
    // outside.
    am::didDetermineStateForRegion(&monitor)
        .subscribe([&](const auto& e) {
            states.append({e.first, e.second.name()});
        })
        .disposed(bag);
    am::monitoringDidFailForRegionWithError(&monitor)
        .subscribe([&](const auto& e) {
            // Qt's error signal names no area, so the region part must be empty. QVERIFY leaves
            // only the lambda on failure, and the list comparison at the end would then fail too.
            QVERIFY(!e.first);
            errors << e.second;
        })
        .disposed(bag);
    emit monitor.areaEntered(area, QGeoPositionInfo());
    emit monitor.areaExited(area, QGeoPositionInfo());
    emit monitor.errorOccurred(QGeoAreaMonitorSource::AccessError);
    const QList<std::pair<am::RegionState, QString>> expected{{am::RegionState::inside, "shop"},
                                                              {am::RegionState::outside, "shop"}};
    QCOMPARE(states, expected);
    QCOMPARE(errors, QList<QGeoAreaMonitorSource::Error>({QGeoAreaMonitorSource::AccessError}));
}

void TestLocation::reverseGeocodeAnswers()
{
    auto geocoder = std::make_shared<FakeGeocoder>();
    const QGeoCoordinate here(52.52, 13.40);
    const auto request = am::reverseGeocode(geocoder, here);
    QVERIFY(geocoder->asked.isEmpty()); // nothing until subscribed

    // The defaults mean "nothing happened", which is the result expected when an answer has
    // neither places nor an error.
    struct Outcome {
        QStringList cities;
        bool completed = false;
        QString error;
    };
    // Plays one whole request: subscribe, let the caller answer the completion, dispose, and
    // return what the subscriber saw.
    auto run = [&](const std::function<void(am::Geocoder::Completion&)>& answer) {
        Outcome out;
        const am::Disposable d = request.subscribe(
            [&](const QList<QGeoLocation>& l) {
                for (const auto& p : l)
                    out.cities << p.address().city();
            },
            [&](std::exception_ptr e) {
                // An exception_ptr can't be looked into directly, so it is thrown again to reach
                // the message. Another exception type would not be caught here.
                try {
                    std::rethrow_exception(e);
                } catch (const am::GeocodeError& g) {
                    out.error = g.message();
                }
            },
            [&] { out.completed = true; });
        // Subscribing has already called the fake, so the last pending completion belongs to this
        // run. Earlier ones stay in the list.
        answer(geocoder->pending.last());
        // The handlers refer to the local out, so the subscription ends before the function
        // returns, even if no answer came.
        d.dispose();
        return out;
    };
    const auto failed = std::make_exception_ptr(am::GeocodeError(QStringLiteral("offline")));

    Outcome o = run([&](auto& c) { c(QList<QGeoLocation>{place("Berlin")}, nullptr); });
    QCOMPARE(o.cities, QStringList({"Berlin"}));
    QVERIFY(o.completed);
    o = run([&](auto& c) { c(QList<QGeoLocation>{place("Potsdam")}, failed); }); // places win
    QCOMPARE(o.cities, QStringList({"Potsdam"}));
    QVERIFY(o.error.isEmpty());
    // Without places the error is delivered, unlike the case above where both were given.
    o = run([&](auto& c) { c(std::nullopt, failed); });
    QCOMPARE(o.error, QStringLiteral("offline"));
    o = run([&](auto& c) { c(std::nullopt, nullptr); }); // neither: the subscriber keeps waiting
    QVERIFY(o.cities.isEmpty() && o.error.isEmpty() && !o.completed);
    // run was called four times on the same request object, so the geocoder must have been asked
    // four times for the same place.
    QCOMPARE(geocoder->asked, QList<QGeoCoordinate>(4, here)); // one request per subscription
}

QTEST_GUILESS_MAIN(TestLocation)
#include "tst_location.moc"
