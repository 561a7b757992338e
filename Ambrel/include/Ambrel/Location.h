#pragma once
// Location events as event streams, over Qt Positioning.
//
//   auto* proxy = am::LocationManagerDelegateProxy::proxy(source); // one per source
//   proxy->didUpdateLocations().subscribe([](const QList<QGeoPositionInfo>& l) { ... });
//
// The proxy listens to the source's signals; receivers connected before it keep getting
// every call first. Elements come synchronously on the thread the source emits on.

#include "Ambrel/Rx.h"

#include <QGeoAreaMonitorInfo>
#include <QGeoAreaMonitorSource>
#include <QGeoCoordinate>
#include <QGeoLocation>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QList>
#include <QObject>

#include <optional>
#include <utility>

namespace am {

class LocationManagerDelegateProxy : public QObject {
    Q_OBJECT
public:
    // The source's proxy, made on first request as a child of the source, so it lives as
    // long as the source. Call on the source's thread.
    static LocationManagerDelegateProxy* proxy(QGeoPositionInfoSource* locationManager);
    // Completes both streams.
    ~LocationManagerDelegateProxy() override;

    // Every position update (one position per update).
    Observable<QList<QGeoPositionInfo>> didUpdateLocations() const
    {
        return didUpdateLocationsSubject.asObservable();
    }
    // Every error the source reports, as an element (the stream does not fail).
    Observable<QGeoPositionInfoSource::Error> didFailWithError() const
    {
        return didFailWithErrorSubject.asObservable();
    }

private:
    explicit LocationManagerDelegateProxy(QGeoPositionInfoSource* locationManager);

    PublishSubject<QList<QGeoPositionInfo>> didUpdateLocationsSubject;
    PublishSubject<QGeoPositionInfoSource::Error> didFailWithErrorSubject;
};

// Whether the device is inside a monitored area.
enum class RegionState { unknown = 0, inside = 1, outside = 2 };

// Entering and leaving the areas of a monitor source: (inside, area) and (outside, area).
Observable<std::pair<RegionState, QGeoAreaMonitorInfo>>
didDetermineStateForRegion(QGeoAreaMonitorSource* monitor);
// Monitoring errors; Qt names no area with them, so the area is always absent.
Observable<std::pair<std::optional<QGeoAreaMonitorInfo>, QGeoAreaMonitorSource::Error>>
monitoringDidFailForRegionWithError(QGeoAreaMonitorSource* monitor);

// A reverse-geocoding service: calls the completion once, from any thread, with the
// places found (possibly together with an error) or with an error alone.
class Geocoder {
public:
    using Completion =
        std::function<void(std::optional<QList<QGeoLocation>> placemarks, std::exception_ptr error)>;
    virtual ~Geocoder() = default;
    virtual void reverseGeocodeLocation(const QGeoCoordinate& location, Completion completion) = 0;
};

// The error a geocoder reports when it fails.
class GeocodeError : public std::exception {
public:
    explicit GeocodeError(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}
    QString message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// One request per subscription: yields the places and completes when there are any
// (even alongside an error), else fails with the error; with neither it yields nothing.
// Disposing does not cancel the request; its answer is then ignored.
Observable<QList<QGeoLocation>> reverseGeocode(std::shared_ptr<Geocoder> geocoder,
                                               const QGeoCoordinate& location);

} // namespace am
