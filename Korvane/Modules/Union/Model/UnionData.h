#pragma once
// A union: a named grid of rows by columns of display devices that together show one
// picture. Neighbouring cells alternate between top and bottom devices like a
// checkerboard; each device gets the default mask of its kind.
//
// Shared by std::shared_ptr and compared by identity. Not locked: the screens and the
// fan-outs use a union on the GUI thread only (the device records it holds are locked
// themselves).
//
// Grid positions here count from 1 (row 1 is the top row, column 1 the left column). A
// union read from a damaged store may hold fewer or more rows or cells than row x colomn:
// a missing cell counts as empty, cells beyond the counts are ignored.

#include <KVConnectManager/NetworkingDevice.h>

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>

using UnionGrid = QList<QList<std::shared_ptr<NetworkingDevice>>>;

// `row` rows of `colomn` empty cells; a negative count counts as 0.
UnionGrid emptyGrid(qint64 row, qint64 colomn);

class UnionData {
public:
    // Without a grid the union gets emptyGrid(row, colomn). No master, index -1.
    static std::shared_ptr<UnionData> create(const QString& name, qint64 row, qint64 colomn, bool isTop,
                                             const QString& url,
                                             const std::optional<UnionGrid>& devices = {});

    UnionData(const UnionData&) = delete;
    UnionData& operator=(const UnionData&) = delete;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    qint64 row() const { return m_row; }
    void setRow(qint64 row) { m_row = row; }
    qint64 colomn() const { return m_colomn; }
    void setColomn(qint64 colomn) { m_colomn = colomn; }
    bool isTop() const { return m_isTop; }
    void setIsTop(bool isTop) { m_isTop = isTop; }
    const UnionGrid& devices() const { return m_devices; }
    UnionGrid& devices() { return m_devices; }
    void setDevices(const UnionGrid& devices) { m_devices = devices; }
    // The devices row by row, each row from left to right, empty cells left out: the order
    // of every fan-out to the members.
    QList<std::shared_ptr<NetworkingDevice>> allDevices() const;
    const std::shared_ptr<NetworkingDevice>& masterDevice() const { return m_masterDevice; }
    void setMasterDevice(const std::shared_ptr<NetworkingDevice>& device) { m_masterDevice = device; }
    // Position in the store when read from it; -1 otherwise.
    qint64 index() const { return m_index; }
    void setIndex(qint64 index) { m_index = index; }
    // The store file the union was read from or is meant for (a local path).
    const QString& url() const { return m_url; }
    void setUrl(const QString& url) { m_url = url; }

    // The union's block in the store format: the header line, then one line per row,
    // each line ended by a line feed.
    QString storeText() const;

    // The device at (row, column), counted from 1; null for an empty or missing cell.
    std::shared_ptr<NetworkingDevice> deviceAt(qint64 row, qint64 column) const;
    // (row, column) of this very device object, counted from 1; (-1, -1) when the grid does
    // not hold it (also always when a count is below 1).
    std::pair<qint64, qint64> position(const std::shared_ptr<NetworkingDevice>& device) const;
    // Whether the device is a top device; false for a device not in the grid.
    bool isTop(const std::shared_ptr<NetworkingDevice>& device) const;
    // Whether the cell at (row, column), counted from 1, holds a top device position.
    bool isTopPosition(qint64 row, qint64 column) const;
    // The default mask of the device, instruction code -> value, in ascending code order.
    std::map<int, qint16> maskInstructions(const std::shared_ptr<NetworkingDevice>& device) const;

private:
    UnionData() = default;

    QString m_name;
    qint64 m_row = 0;
    qint64 m_colomn = 0;
    bool m_isTop = false;
    UnionGrid m_devices;
    std::shared_ptr<NetworkingDevice> m_masterDevice;
    qint64 m_index = -1;
    QString m_url;
};

// The mask district length of a bottom device beside a neighbour:
// trunc(diameter x 0.5 x 1.414) + 1, limited to 0..32767.
qint16 maskNeighbourDistance(qint64 diameter);
