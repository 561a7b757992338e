#pragma once

#include "KVDevice/ReplyParse.h"

#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QVariantMap>

// The device's mask settings (the blanked parts of the round picture and the picture
// offsets), parsed from its mask reply (query 46).
//
// The picture circle has four districts, each a map with the integer entries "angle"
// (relative to the district's centre, -512..512 of a 2048-unit circle) and "distance"
// (360..800). A plain value; the shared record lives in KVDevice.
class KVDeviceMask {
public:
    enum District : qint64 {
        DistrictTop = 1,
        DistrictBottom = 2,
        DistrictLeft = 3,
        DistrictRight = 4,
    };

    // Every district {"angle": 0, "distance": 360}, everything else 0.
    KVDeviceMask();

    // A new record parsed from a mask reply; a refused reply gives the initial values.
    static KVDeviceMask maskWithData(QByteArrayView reply);

    // Parses a mask reply. A refused reply (shorter than 27 bytes, payload length of 22 or
    // less, or not 0x35 0xA4 0x2E) changes nothing.
    ReplyParse configWithData(QByteArrayView reply);

    // Copies "angle" and "distance" from `settings` into the district, when present; other
    // keys are ignored and an absent key keeps the stored value.
    void setDistrict(qint64 district, const QVariantMap& settings);
    // The district's map, or an empty map for a district number that has none.
    QVariantMap settingsAtDistrict(qint64 district) const;

    // The relative angle of a district from the raw angle of the reply (the device's absolute
    // position on its 2048-unit circle); an out-of-range raw angle gives the district's fallback.
    static qint64 angleFromRaw(qint64 district, quint16 raw);
    // The value sent back with a district's angle instruction (38, 40, 42, 44): the inverse of
    // angleFromRaw. The angle is clamped to -512..512 first.
    static qint16 rawFromAngle(qint64 district, qint64 angle);
    // A reply distance kept when 360..800, else 360.
    static qint64 distanceFromRaw(quint16 raw);

    // 0 none, 1 top, 2 bottom, 3 bottom mix.
    qint64 mode() const { return m_mode; }
    void setMode(qint64 v) { m_mode = v; }
    // 0 none, 1 white, 2 black.
    quint64 backgroundMode() const { return m_backgroundMode; }
    void setBackgroundMode(quint64 v) { m_backgroundMode = v; }
    qint64 innerDistance() const { return m_innerDistance; }
    void setInnerDistance(qint64 v) { m_innerDistance = v; }
    qint64 outerDistance() const { return m_outerDistance; }
    void setOuterDistance(qint64 v) { m_outerDistance = v; }
    // Picture offsets, -128..127 (the device's byte minus 128).
    qint64 horizontalDistance() const { return m_horizontalDistance; }
    void setHorizontalDistance(qint64 v) { m_horizontalDistance = v; }
    qint64 verticalDistance() const { return m_verticalDistance; }
    void setVerticalDistance(qint64 v) { m_verticalDistance = v; }
    // District number -> {"angle", "distance"}.
    QMap<qint64, QVariantMap> settings() const { return m_settings; }
    void setSettings(const QMap<qint64, QVariantMap>& v) { m_settings = v; }

    QString description() const;

    bool operator==(const KVDeviceMask&) const = default;

private:
    qint64 m_mode = 0;
    quint64 m_backgroundMode = 0;
    qint64 m_innerDistance = 0;
    qint64 m_outerDistance = 0;
    qint64 m_horizontalDistance = 0;
    qint64 m_verticalDistance = 0;
    QMap<qint64, QVariantMap> m_settings;
};
