/*
 * Presents Qt's position, area monitoring and geocoding callbacks as observable streams. A proxy
 * object attached to a position source forwards its signals into two subjects; the free functions
 * map area signals to events and wrap a geocoder call in an observable that starts the request in
 * its subscribe function.
 */
#include "Ambrel/Location.h"

namespace am {

// The source becomes the parent, so the proxy is deleted with it. Failures go out as ordinary
// values, not as a stream error, so the stream stays open after one.
LocationManagerDelegateProxy::LocationManagerDelegateProxy(QGeoPositionInfoSource* locationManager)
    : QObject(locationManager)
{
    connect(locationManager, &QGeoPositionInfoSource::positionUpdated, this,
            [this](const QGeoPositionInfo& update) { didUpdateLocationsSubject.onNext({update}); });
    connect(locationManager, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) { didFailWithErrorSubject.onNext(error); });
}

// Ends both streams, so subscribers are told when the proxy goes away.
LocationManagerDelegateProxy::~LocationManagerDelegateProxy()
{
    didUpdateLocationsSubject.onCompleted();
    didFailWithErrorSubject.onCompleted();
}

// Reuses a direct child of this type, so repeated calls for one source give the same proxy. A null
// source gives null.
LocationManagerDelegateProxy* LocationManagerDelegateProxy::proxy(QGeoPositionInfoSource* locationManager)
{
    if (!locationManager)
        return nullptr;
    if (auto* existing =
            locationManager->findChild<LocationManagerDelegateProxy*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new LocationManagerDelegateProxy(locationManager);
}

Observable<std::pair<RegionState, QGeoAreaMonitorInfo>>
didDetermineStateForRegion(QGeoAreaMonitorSource* monitor)
{
    using Event = std::pair<RegionState, QGeoAreaMonitorInfo>;
    // Each event keeps the area and drops the position that came with it.
    auto entered = fromSignal(monitor, &QGeoAreaMonitorSource::areaEntered)
                       .map([](const std::tuple<QGeoAreaMonitorInfo, QGeoPositionInfo>& e) {
                           return Event(RegionState::inside, std::get<0>(e));
                       });
    auto exited = fromSignal(monitor, &QGeoAreaMonitorSource::areaExited)
                      .map([](const std::tuple<QGeoAreaMonitorInfo, QGeoPositionInfo>& e) {
                          return Event(RegionState::outside, std::get<0>(e));
                      });
    return Observable<Event>::merge({entered, exited});
}

Observable<std::pair<std::optional<QGeoAreaMonitorInfo>, QGeoAreaMonitorSource::Error>>
monitoringDidFailForRegionWithError(QGeoAreaMonitorSource* monitor)
{
    using Event = std::pair<std::optional<QGeoAreaMonitorInfo>, QGeoAreaMonitorSource::Error>;
    // The signal carries only the error, so the area is always empty here.
    return fromSignal(monitor, &QGeoAreaMonitorSource::errorOccurred)
        .map([](QGeoAreaMonitorSource::Error error) { return Event(std::nullopt, error); });
}

Observable<QList<QGeoLocation>> reverseGeocode(std::shared_ptr<Geocoder> geocoder,
                                               const QGeoCoordinate& location)
{
    return Observable<QList<QGeoLocation>>::create(
        [geocoder, location](const Observer<QList<QGeoLocation>>& o) {
            if (!geocoder) {
                o.error(std::make_exception_ptr(GeocodeError(QStringLiteral("No geocoding service"))));
                return Disposable();
            }
            geocoder->reverseGeocodeLocation(
                location, [o](std::optional<QList<QGeoLocation>> placemarks, std::exception_ptr error) {
                    // Placemarks win over an error when both are passed, and the stream ends after
                    // its single list.
                    if (placemarks) {
                        o.next(*placemarks);
                        o.completed();
                    } else if (error) {
                        o.error(error);
                    }
                });
            return Disposable();
        });
}

} // namespace am
