/*
 * Holds three pairs of numbers and a presence flag as a plain value, which KVDeviceStatus embeds
 * by value and includes in its own comparison. The setters are independent: storing a number
 * leaves the flag alone, so whoever fills the pairs also has to call setIsExist.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The device's three firmware versions (base, core, FPGA), each a pair shown as first.second.
class KVDeviceVersion {
public:
    KVDeviceVersion() = default;

    // Whether the status reply carried versions at all.
    bool isExist() const { return m_isExist; }
    void setIsExist(bool exist) { m_isExist = exist; }

    // Each half is a separate integer, so first 1 with second 10 stays distinct from 1 with 1,
    // which one decimal number could not express.
    qint64 baseVersion0() const { return m_baseVersion0; }
    void setBaseVersion0(qint64 v) { m_baseVersion0 = v; }
    qint64 baseVersion1() const { return m_baseVersion1; }
    void setBaseVersion1(qint64 v) { m_baseVersion1 = v; }
    qint64 coreVersion0() const { return m_coreVersion0; }
    void setCoreVersion0(qint64 v) { m_coreVersion0 = v; }
    qint64 coreVersion1() const { return m_coreVersion1; }
    void setCoreVersion1(qint64 v) { m_coreVersion1 = v; }
    qint64 fpgaVersion0() const { return m_fpgaVersion0; }
    void setFpgaVersion0(qint64 v) { m_fpgaVersion0 = v; }
    qint64 fpgaVersion1() const { return m_fpgaVersion1; }
    void setFpgaVersion1(qint64 v) { m_fpgaVersion1 = v; }

    QString description() const;

    // The flag counts too: all-zero pairs marked as existing differ from a default record.
    bool operator==(const KVDeviceVersion&) const = default;

private:
    bool m_isExist = false;
    qint64 m_baseVersion0 = 0;
    qint64 m_baseVersion1 = 0;
    qint64 m_coreVersion0 = 0;
    qint64 m_coreVersion1 = 0;
    qint64 m_fpgaVersion0 = 0;
    qint64 m_fpgaVersion1 = 0;
};
