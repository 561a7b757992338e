/*
 * Answers which device sits in a grid cell, which of the two alternating kinds it is, what mask
 * values it gets and how the union reads as store text. The declared counts and the grid really
 * held may disagree, so lookups check both. maskInstructions goes from device to position, from
 * position to kind, and for the bottom kind on to the neighbours.
 */
#include "Modules/Union/Model/UnionData.h"

#include "Modules/Union/Model/UnionLog.h"

#include <KVSocket/KVCodes.h>

#include <cmath>

Q_LOGGING_CATEGORY(lcUnion, "korvane.union")

UnionGrid emptyGrid(qint64 row, qint64 colomn)
{
    UnionGrid grid;
    const qint64 rows = std::max<qint64>(row, 0);
    const qint64 columns = std::max<qint64>(colomn, 0);
    grid.reserve(rows);
    for (qint64 r = 0; r < rows; ++r)
        grid.append(QList<std::shared_ptr<NetworkingDevice>>(columns));
    return grid;
}

std::shared_ptr<UnionData> UnionData::create(const QString& name, qint64 row, qint64 colomn, bool isTop,
                                             const QString& url, const std::optional<UnionGrid>& devices)
{
    std::shared_ptr<UnionData> data(new UnionData);
    data->m_name = name;
    data->m_row = row;
    data->m_colomn = colomn;
    data->m_isTop = isTop;
    data->m_url = url;
    // A given but empty grid stays empty, unlike no grid at all: parseStoreText passes one and
    // appends the rows as it reads them.
    data->m_devices = devices ? *devices : emptyGrid(row, colomn);
    return data;
}

std::shared_ptr<NetworkingDevice> UnionData::deviceAt(qint64 row, qint64 column) const
{
    if (row < 1 || column < 1 || row > m_row || column > m_colomn || row > m_devices.size())
        return nullptr;
    const auto& cells = m_devices.at(row - 1);
    return column <= cells.size() ? cells.at(column - 1) : nullptr;
}

QList<std::shared_ptr<NetworkingDevice>> UnionData::allDevices() const
{
    QList<std::shared_ptr<NetworkingDevice>> all;
    for (qint64 r = 1; r <= std::min<qint64>(m_row, m_devices.size()); ++r) {
        // Empty cells inside the row are skipped; past the row's last cell the loop ends, so an
        // oversized column count costs one extra step per row.
        for (qint64 c = 1; c <= m_colomn; ++c) {
            if (auto device = deviceAt(r, c))
                all.append(device);
            else if (c > m_devices.at(r - 1).size())
                break;
        }
    }
    return all;
}

QString UnionData::storeText() const
{
    QString text = m_name + QLatin1Char(',') + QString::number(m_row) + QLatin1Char(',') +
                   QString::number(m_colomn) + QLatin1Char(',') + QLatin1Char(m_isTop ? '1' : '0');
    if (m_masterDevice)
        text += QLatin1Char(',') + m_masterDevice->name();
    text += QLatin1Char('\n');
    // Writes row x colomn cells whatever the grid holds; a missing one becomes a lone comma, so a
    // 1 x 2 union with only its first cell set gives "name,ip#,".
    for (qint64 r = 1; r <= m_row; ++r) {
        for (qint64 c = 1; c <= m_colomn; ++c) {
            if (c > 1)
                text += QLatin1Char('#');
            if (auto device = deviceAt(r, c))
                text += device->name() + QLatin1Char(',') + device->ip();
            else
                text += QLatin1Char(',');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

std::pair<qint64, qint64> UnionData::position(const std::shared_ptr<NetworkingDevice>& device) const
{
    // Empty cells are null too, so a null device would otherwise match the first of them.
    if (!device || m_row < 1 || m_colomn < 1)
        return {-1, -1};
    for (qint64 r = 1; r <= std::min<qint64>(m_row, m_devices.size()); ++r) {
        const auto& cells = m_devices.at(r - 1);
        for (qint64 c = 1; c <= std::min<qint64>(m_colomn, cells.size()); ++c) {
            if (cells.at(c - 1) == device)
                return {r, c};
        }
    }
    return {-1, -1};
}

bool UnionData::isTopPosition(qint64 row, qint64 column) const
{
    // Rejects the (-1, -1) of an unknown device, whose parity would otherwise make it count like
    // cell (1, 1).
    if (row < 1 || column < 1)
        return false;
    // The lowest bit of row ^ column is 1 when just one of them is odd. With m_isTop true, (1, 1)
    // gives 0 and is top; (1, 2) gives 3, so bit 1, and is bottom.
    return m_isTop != bool((row ^ column) & 1);
}

bool UnionData::isTop(const std::shared_ptr<NetworkingDevice>& device) const
{
    const auto [r, c] = position(device);
    return isTopPosition(r, c);
}

qint16 maskNeighbourDistance(qint64 diameter)
{
    // 720 gives trunc(509.04) + 1 = 510. The limits apply before the cast, because converting an
    // out-of-range double to qint16 is undefined.
    const double d = std::trunc(double(diameter) * 0.5 * 1.414) + 1;
    if (!(d >= 0))
        return 0;
    return qint16(std::min(d, 32767.0));
}

std::map<int, qint16> UnionData::maskInstructions(const std::shared_ptr<NetworkingDevice>& device) const
{
    const QString name = device ? device->name() : QString();
    if (isTop(device)) {
        qCDebug(lcUnion).noquote() << "Device is top:" + name;
        return {{insSetMaskMode, 1}, {insSetMaskInnerDistance, 333}, {insSetMaskOuterDistance, 30}};
    }
    const auto [r, c] = position(device);
    qCDebug(lcUnion).noquote() << "Device is bottom:" + name;
    // Neighbours follow from the counts alone, so an empty cell beside the device counts as one.
    // In a 2 x 2 union, a bottom device of diameter 720 at (1, 2) gets 510 left and below, 1023
    // right and above.
    const qint16 d = maskNeighbourDistance(device ? device->diameter() : 0);
    constexpr qint16 none = 1023;
    // A device outside the grid is at (-1, -1): neighbours only to the right and below.
    const qint16 right = c < m_colomn ? d : none;
    const qint16 top = r > 1 ? d : none;
    const qint16 left = c > 1 ? d : none;
    const qint16 bottom = r < m_row ? d : none;
    return {{insSetMaskMode, 2},           {insSetMaskInnerDistance, 333},    {insSetMaskOuterDistance, 30},
            {insSetMaskRightAngle, 0},     {insSetMaskRightDistance, right},  {insSetMaskTopAngle, 512},
            {insSetMaskTopDistance, top},  {insSetMaskLeftAngle, 1024},       {insSetMaskLeftDistance, left},
            {insSetMaskBottomAngle, 1536}, {insSetMaskBottomDistance, bottom}};
}
